#include "RecordFields.h"

#include "LogManager.h"
#include "ResourceManager.h"
#include "TagReaders.h"

RecordFields::RecordFields(std::istream& stream, RecordReader reader)
    : stream(stream),
      kind(LevelGrammar::readBy(reader)) {}

const char* RecordFields::next(LevelTag::Kind wanted) {
    // Only a reader that disagrees with its grammar row gets a word here.
    const char* outOfStep = "Record reader out of step with the level grammar";
    if (!kind || index >= kind->tags.size()) {
        ql::LogManager::getInstance().writeLog("%s", outOfStep);
        return "";
    }
    const LevelTag& tag = kind->tags[index];
    if (tag.kind != wanted) ql::LogManager::getInstance().writeLog("%s", outOfStep);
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
    if (!kind || index >= kind->tags.size() || !kind->tags[index].isList()) return false;
    return LevelGrammar::listGoesOn(kind->tags[index], read, stream.good());
}

const char* RecordFields::endToken() const {
    return kind ? kind->endToken : "";
}
