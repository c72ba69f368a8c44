#include "LevelGrammar.h"

#include "Button.h"
#include "LevelParser.h"
#include "TagReaders.h"

namespace {

constexpr LevelTag::Kind INTEGER = LevelTag::INTEGER;
constexpr LevelTag::Kind REAL = LevelTag::REAL;
constexpr LevelTag::Kind TEXT = LevelTag::TEXT;
constexpr LevelTag::Kind VECTOR = LevelTag::VECTOR;

} // namespace

const LevelTag LevelGrammar::SPAWN = {"spawn", VECTOR};
const LevelTag LevelGrammar::FIN = {"fin", VECTOR};

const std::vector<LevelRecordKind>& LevelGrammar::records() {
    // Keyword lines are matched in this order. End tokens and tags may be
    // shared: "button" and "belt" both end with "eob" and both read "bpos".
    static const std::vector<LevelRecordKind> RECORDS = {
        {"button",
         {{"bpos", VECTOR}, {"btime", INTEGER}, {"btrigs", INTEGER}, {"ptrig", VECTOR, Button::MAX_TRIGGERS}},
         "eob",
         &LevelParser::readButton},
        {"spike", {{"sdir", INTEGER}, {"spos", VECTOR}}, "eos", &LevelParser::readSpike},
        {"cube", {{"cpos", VECTOR}}, "eoc", &LevelParser::readCube},
        {"horizontal", {{"hlength", INTEGER}, {"hpos", VECTOR}}, "eoh", &LevelParser::readHorizontalWall},
        {"vertical", {{"vlength", INTEGER}, {"vpos", VECTOR}}, "eov", &LevelParser::readVerticalWall},
        {"moving",
         {{"mlength", INTEGER}, {"minvis", INTEGER}, {"mtriggers", INTEGER}, {"mpos", VECTOR}},
         "eom",
         &LevelParser::readMovingWall},
        {"movingp",
         {{"mlength", INTEGER}, {"minvis", INTEGER}, {"mtriggers", INTEGER}, {"mpos", VECTOR}},
         "eom",
         &LevelParser::readMovingPlatform},
        {"spring", {{"sinten", REAL}, {"spos", VECTOR}}, "eosp", &LevelParser::readSpring},
        {"belt", {{"binten", REAL}, {"bpos", VECTOR}}, "eob", &LevelParser::readBelt},
        {"gun", {{"gdir", INTEGER}, {"gpos", VECTOR}}, "eog", &LevelParser::readGunEnemy},
        {"words", {{"Wwords", TEXT}, {"wpos", VECTOR}}, "eog", &LevelParser::readDisplayWords},
        {"twoway",
         {{"twpos", VECTOR}, {"twrpos", VECTOR}, {"twlpos", VECTOR}},
         "eotw",
         &LevelParser::readTwoWayEnemy},
    };
    return RECORDS;
}

const LevelRecordKind* LevelGrammar::find(const std::string& line) {
    for (const LevelRecordKind& kind : records())
        if (line == kind.keyword) return &kind;
    return nullptr;
}

const LevelRecordKind* LevelGrammar::readBy(RecordReader reader) {
    for (const LevelRecordKind& kind : records())
        if (kind.reader == reader) return &kind;
    return nullptr;
}

const char* LevelGrammar::rejection(LevelTag::Kind kind) {
    switch (kind) {
    case VECTOR: return VECTOR_TAG_REJECTED;
    case REAL: return REAL_TAG_REJECTED;
    case INTEGER:
    case TEXT: break;
    }
    // The resource manager's integer and text readers, shared with sprite files.
    return "NOT RIGHT TAG";
}
