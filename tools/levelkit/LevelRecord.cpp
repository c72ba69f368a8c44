/*
 * Implements LevelRecord's field lookups, edits and value conversions. Lookups scan the fields in
 * order and return the first match. set and setList place a new field by its index in the kind's
 * grammar row, so the record keeps the loader's tag order. make builds a record from a grammar
 * row, or a raw record that is not understood for an unknown keyword. lineOf reuses a field's
 * original line whenever that line still reads as the same tag and value.
 */
#include "LevelRecord.h"

#include "LineReader.h"
#include "TagReaders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The tag's place in the record's grammar row; past the end when the row has no such tag.
size_t grammarIndex(const LevelRecordKind* kind, const std::string& tag) {
    // With no grammar row every tag ranks 0, so no field ranks above the place and set appends at
    // the end.
    if (!kind) return 0;
    for (size_t i = 0; i < kind->tags.size(); ++i)
        if (tag == kind->tags[i].tag) return i;
    // A tag the row does not name ranks after every known tag, so a field added for it goes last.
    return kind->tags.size();
}

// A line break inside a value would split its line in two.
std::string oneLine(std::string value) {
    std::replace(value.begin(), value.end(), '\n', ' ');
    std::replace(value.begin(), value.end(), '\r', ' ');
    return value;
}

} // namespace

const LevelField* LevelRecord::field(const std::string& tag) const {
    for (const LevelField& one : fields)
        if (one.tag == tag) return &one;
    return nullptr;
}

const std::string* LevelRecord::value(const std::string& tag) const {
    const LevelField* found = field(tag);
    return found ? &found->value : nullptr;
}

std::vector<std::string> LevelRecord::values(const std::string& tag) const {
    std::vector<std::string> all;
    for (const LevelField& field : fields)
        if (field.tag == tag) all.push_back(field.value);
    return all;
}

void LevelRecord::set(const std::string& tag, const std::string& text) {
    const std::string clean = oneLine(text);
    // Only the first field with the tag is replaced; later duplicates keep their values.
    for (LevelField& field : fields)
        if (field.tag == tag) {
            field.value = clean;
            return;
        }
    // Before the first field that the grammar puts after this tag.
    const size_t place = grammarIndex(kind(), tag);
    // For example, with row tags a, b, c ranked 0, 1, 2, setting b on fields [a, c] inserts before
    // c, because 2 > 1.
    auto at = std::find_if(fields.begin(), fields.end(),
                           [&](const LevelField& field) { return grammarIndex(kind(), field.tag) > place; });
    fields.insert(at, LevelField{tag, clean, ""});
}

void LevelRecord::setList(const std::string& countTag, const std::string& listTag,
                          const std::vector<std::string>& list) {
    set(countTag, std::to_string(list.size()));
    // The old list entries are removed before the new ones go in, so calling setList twice leaves
    // one list, not two.
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [&](const LevelField& field) { return field.tag == listTag; }),
                 fields.end());
    const size_t place = grammarIndex(kind(), listTag);
    auto at = std::find_if(fields.begin(), fields.end(),
                           [&](const LevelField& field) { return grammarIndex(kind(), field.tag) > place; });
    std::vector<LevelField> added;
    // Added fields have an empty line, so lineOf writes each one as "tag value".
    for (const std::string& value : list) added.push_back({listTag, oneLine(value), ""});
    fields.insert(at, added.begin(), added.end());
}

LevelRecord LevelRecord::make(const std::string& keyword) {
    LevelRecord record;
    record.keyword = keyword;
    const LevelRecordKind* kind = record.kind();
    if (kind) {
        for (const LevelTag& tag : kind->tags)
            if (!tag.isList()) record.fields.push_back({tag.tag, tag.initial, ""});
        record.endToken = kind->endToken;
    } else {
        record.understood = false;
        record.rawLines = {keyword};
        record.rawEnds = {""};
        record.note = "\"" + keyword + "\" is not a record keyword: the loader skips the line";
    }
    return record;
}

int LevelRecord::integer(const std::string& tag) const {
    const std::string* text = value(tag);
    return text ? ql::parseInt(*text) : -1;
}

float LevelRecord::real(const std::string& tag) const {
    const std::string* text = value(tag);
    return text ? parseReal(*text) : -1.0f;
}

ql::Vector LevelRecord::vector(const std::string& tag) const {
    const LevelField* found = field(tag);
    ql::Vector read(0, 0);
    // The loader takes y after the line's first comma: read the line as written.
    if (found) tagVector(lineOf(*found), tag, read);
    return read;
}

std::string LevelRecord::positionTag() const {
    const LevelRecordKind* row = kind();
    return row ? row->positionTag() : "";
}

std::string LevelRecord::vectorText(const ql::Vector& vector) {
    // lround rounds halves away from zero, so (2.5, -2.5) is written "3,-3".
    return std::to_string(std::lround(vector.x)) + "," + std::to_string(std::lround(vector.y));
}

std::string LevelRecord::realText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    // Enough digits to read back the same float.
    if (parseReal(text) != value) std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    std::string written = text;
    // For example, 5.0f prints as "5" and becomes "5.0". "1e+10" is left alone because of its 'e',
    // and "inf" and "nan" are left alone because of their 'n'.
    if (written.find_first_of(".eEn") == std::string::npos) written += ".0";
    return written;
}

std::string LevelRecord::lineOf(const LevelField& field) {
    std::string read;
    // A stored line whose reread value no longer matches is dropped and rebuilt with a single
    // space after the tag.
    if (!field.line.empty() && ql::tagValue(field.line, field.tag, read) && read == field.value)
        return field.line;
    return field.tag + " " + field.value;
}
