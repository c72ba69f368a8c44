#include "RecordValues.h"

#include "LineReader.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

// Values typed in the settings panel, checked against what the loader's
// readers make of them (LineReader's parseInt, TagReaders' parseReal and
// vector reading), so that what is written is exactly what was typed.

namespace {

bool digitsFrom(const std::string& text, size_t& i) {
    const size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > start;
}

// A whole number, sign and digits and nothing else, within int's range.
// "far" is set when it is a whole number past that range.
bool wholeNumber(const std::string& text, long long& value, bool& far) {
    far = false;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digitsFrom(text, i) || i != text.size()) return false;
    errno = 0;
    value = std::strtoll(text.c_str(), nullptr, 10);
    far = errno == ERANGE || value < INT_MIN || value > INT_MAX;
    return !far;
}

// A decimal real: sign, digits, point, digits, exponent; nothing after it.
bool decimal(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = digitsFrom(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits = digitsFrom(text, i) || digits;
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digitsFrom(text, i)) return false;
    }
    return i == text.size();
}

const std::string RANGE = " .. ";

std::string intRange() {
    return std::to_string(INT_MIN) + RANGE + std::to_string(INT_MAX);
}

std::string formatRefusal(const LevelTag& tag, const std::string& text) {
    long long value = 0;
    bool far = false;
    switch (tag.kind) {
    case LevelTag::INTEGER:
        if (wholeNumber(text, value, far)) return "";
        return far ? "past the file's whole numbers, " + intRange()
                   : "not a whole number (the game would read " + std::to_string(ql::parseInt(text)) + ")";
    case LevelTag::REAL: {
        if (!decimal(text)) return "not a decimal number such as 0.5 or -1.0";
        const float real = std::strtof(text.c_str(), nullptr);
        return std::isfinite(real) ? "" : "too large for the game's numbers";
    }
    case LevelTag::VECTOR: {
        const size_t comma = text.find(',');
        long long y = 0;
        bool farX = false, farY = false;
        if (comma == std::string::npos || !wholeNumber(text.substr(0, comma), value, farX) ||
            !wholeNumber(text.substr(comma + 1), y, farY))
            return farX || farY ? "past the file's whole numbers, " + intRange()
                                : "not a cell: column,row such as 40,12";
        return "";
    }
    case LevelTag::TEXT:
        for (char c : text)
            if (c < 32 || c > 126) return "only plain printable characters, on one line";
        return "";
    }
    return "";
}

} // namespace

std::string RecordValues::refusal(const LevelRecordKind* kind, const LevelRecord* record, const LevelTag& tag,
                                  const std::string& text) {
    const std::string format = formatRefusal(tag, text);
    if (!format.empty()) return format;
    if (!kind) return "";
    if (lengthTag(kind->keyword) && std::string(kind->sizeTag) == tag.tag && ql::parseInt(text) < 1)
        return "a length is at least one cell";
    // A value that leaves the object with no sprite to show (a spike
    // pointing nowhere, a gun facing neither way).
    const LevelRecordKind::SpriteChoice& choice = kind->spriteChoice;
    const bool chooses = choice.tag && std::string(choice.tag) == tag.tag;
    if (record && kind->spriteOf && (chooses || !kind->spriteFor(*record).empty())) {
        LevelRecord changed = *record;
        changed.set(tag.tag, written(tag, text));
        if (kind->spriteFor(changed).empty())
            return chooses ? std::string("no such ") + choice.what + ": " + choice.choices
                           : std::string("the game would draw no sprite for this ") + kind->name;
    }
    return "";
}

std::string RecordValues::written(const LevelTag& tag, const std::string& text) {
    if (tag.kind == LevelTag::INTEGER) return std::to_string(ql::parseInt(text));
    if (tag.kind == LevelTag::VECTOR) {
        const size_t comma = text.find(',');
        return cellText(ql::parseInt(text), ql::parseInt(text.substr(comma + 1)));
    }
    return text;
}
