// The LevelParser's record readers: each reads one record of its kind with
// the loader, the kind's builder making the object.
#include "LevelParser.h"

#include "LevelGrammar.h"
#include "LevelLoader.h"

// Looks the keyword up in the LevelGrammar. An unknown keyword reads nothing and leaves the stream
// where it was. For a known kind, the loader hands each object it builds to keep, which adds it to
// levelObjects so that clearLevel can queue it for deletion later.
void LevelParser::readRecord(std::istream& stream, const char* keyword) {
    if (const LevelRecordKind* kind = LevelGrammar::find(keyword))
        LevelLoader::readRecord(stream, *kind, [this](ql::Object* object) { keep(object); });
}

// Each keyword must match the grammar's registered keyword exactly. A keyword the grammar does not
// know makes its reader do nothing, with no error.
void LevelParser::readButton(std::istream& stream) {
    readRecord(stream, "button");
}

void LevelParser::readSpike(std::istream& stream) {
    readRecord(stream, "spike");
}

void LevelParser::readCube(std::istream& stream) {
    readRecord(stream, "cube");
}

void LevelParser::readHorizontalWall(std::istream& stream) {
    readRecord(stream, "horizontal");
}

void LevelParser::readVerticalWall(std::istream& stream) {
    readRecord(stream, "vertical");
}

void LevelParser::readMovingWall(std::istream& stream) {
    readRecord(stream, "moving");
}

void LevelParser::readMovingPlatform(std::istream& stream) {
    // "movingp" is a keyword of its own, not a variant of "moving", so the two readers build
    // different kinds.
    readRecord(stream, "movingp");
}

void LevelParser::readSpring(std::istream& stream) {
    readRecord(stream, "spring");
}

void LevelParser::readBelt(std::istream& stream) {
    readRecord(stream, "belt");
}

void LevelParser::readGunEnemy(std::istream& stream) {
    readRecord(stream, "gun");
}

void LevelParser::readDisplayWords(std::istream& stream) {
    readRecord(stream, "words");
}

void LevelParser::readTwoWayEnemy(std::istream& stream) {
    readRecord(stream, "twoway");
}
