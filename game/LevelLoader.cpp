/*
 * Turns a level stream into a start position pair and a sequence of built objects: the header and
 * two vector lines come first, then records are handed by keyword to their kind's builder.
 */
#include "LevelLoader.h"

#include "LevelFormat.h"
#include "LevelGrammar.h"
#include "LineReader.h"
#include "LogManager.h"
#include "RecordFields.h"
#include "TagReaders.h"

#include <string>

bool LevelLoader::readStart(std::istream& stream, Start& start) {
    if (!LevelFormat::readHeader(stream)) {
        ql::LogManager::getInstance().writeLog("%s", LevelGrammar::NO_END_LEVEL);
        return false;
    }
    // The spawn line must come first, then fin; each is read by its own tag.
    start.spawn = readVectorTag(stream, LevelGrammar::SPAWN.tag);
    start.exit = readVectorTag(stream, LevelGrammar::FIN.tag);
    return true;
}

void LevelLoader::readRecords(std::istream& stream, const Keep& keep) {
    ql::LogManager& log = ql::LogManager::getInstance();
    std::string line;
    // The end is noticed only once a read has met it, so a final line feed
    // gives one more (empty) keyword line.
    while (stream.good()) {
        ql::readLine(stream, line);
        // An unknown line is skipped on its own, and the next line is tried as a keyword.
        const LevelRecordKind* kind = LevelGrammar::find(line);
        if (!kind) {
            log.writeLog("%s", LevelGrammar::UNKNOWN_LINE);
            continue;
        }
        readRecord(stream, *kind, keep);
    }
}

void LevelLoader::readRecord(std::istream& stream, const LevelRecordKind& kind, const Keep& keep) {
    RecordFields fields(stream, kind);
    ql::Object* object = kind.build(fields);
    std::string line;
    ql::readLine(stream, line);
    keep(object);
    // Only the fixed message is logged; which record failed is not named.
    if (line != kind.endToken) ql::LogManager::getInstance().writeLog("%s", LevelGrammar::NO_END_RECORD);
}
