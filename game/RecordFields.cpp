/*
 * Hands a record builder its tag names in the order the record's kind lists them, reading each tag
 * line from the shared stream with the reader for its value kind. The index moves on after each
 * ordinary tag; a list tag stays current, so repeated vector() calls reuse it until listGoesOn
 * says the list has ended.
 */
#include "RecordFields.h"

#include "LogManager.h"
#include "ResourceManager.h"
#include "TagReaders.h"

RecordFields::RecordFields(std::istream& stream, const LevelRecordKind& kind)
    : stream(stream),
      kind(kind) {}

const char* RecordFields::next(LevelTag::Kind wanted) {
    // Only a builder that disagrees with its kind's tags gets a word here.
    const char* outOfStep = "Record reader out of step with the level grammar";
    if (index >= kind.tags.size()) {
        ql::LogManager::getInstance().writeLog("%s", outOfStep);
        return "";
    }
    const LevelTag& tag = kind.tags[index];
    if (tag.kind != wanted) ql::LogManager::getInstance().writeLog("%s", outOfStep);
    // Staying on a list tag is what lets every trigger line of a button be read under the same
    // tag.
    if (!tag.isList()) ++index;
    return tag.tag;
}

int RecordFields::integer() {
    return ql::ResourceManager::readIntTag(stream, next(LevelTag::INTEGER));
}

float RecordFields::real() {
    return readRealTag(stream, next(LevelTag::REAL));
}

std::string RecordFields::text() {
    return ql::ResourceManager::readStringTag(stream, next(LevelTag::TEXT));
}

ql::Vector RecordFields::vector() {
    return readVectorTag(stream, next(LevelTag::VECTOR));
}

bool RecordFields::listGoesOn(int read) const {
    if (index >= kind.tags.size() || !kind.tags[index].isList()) return false;
    return kind.tags[index].listGoesOn(read, stream.good());
}

const char* RecordFields::endToken() const {
    return kind.endToken;
}
