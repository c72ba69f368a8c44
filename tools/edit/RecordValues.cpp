/*
 * Converts record tag values to and from the integers, cells and reals the editor works with.
 * Parsing is lenient: strtol-style readers stop at the first non-digit, integers are clamped to
 * int's range, and reals are held as whole hundredths. The keyword helpers look the kind up in
 * LevelGrammar and give nullptr or false for an unknown keyword.
 */
#include "RecordValues.h"

#include "Editor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string RecordValues::cellText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

bool RecordValues::parseCell(const std::string* value, int& x, int& y) {
    if (!value) return false;
    // strtol reads only the leading digits, so "12,7" gives x 12 and then y 7 from after the
    // comma, while "12" gives y 0.
    x = static_cast<int>(std::strtol(value->c_str(), nullptr, 10));
    const size_t comma = value->find(',');
    y = comma == std::string::npos ? 0
                                   : static_cast<int>(std::strtol(value->c_str() + comma + 1, nullptr, 10));
    return true;
}

int RecordValues::intOf(const LevelRecord& record, const char* tag) {
    const std::string* value = Editor::valueOf(record, tag);
    // Read wide, then clamped: "99999999999" becomes INT_MAX instead of wrapping.
    return value ? clamped(std::strtoll(value->c_str(), nullptr, 10)) : 0;
}

int RecordValues::hundredthsOf(const LevelRecord& record, const char* tag) {
    const std::string* value = Editor::valueOf(record, tag);
    if (!value) return 0;
    // In doubles, 0.29 * 100 is 28.999999999999996, so lround gives 29 where a plain cast would
    // give 28.
    const double hundredths = std::strtod(value->c_str(), nullptr) * 100.0;
    // Held in range before rounding: lround of a value past long's range is undefined.
    if (std::isnan(hundredths)) return 0;
    if (hundredths >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (hundredths <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::lround(hundredths));
}

int RecordValues::clamped(long long value) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

bool RecordValues::add(int a, int b, int& sum) {
    const long long wide = static_cast<long long>(a) + b;
    if (wide < INT_MIN || wide > INT_MAX) return false;
    sum = static_cast<int>(wide);
    return true;
}

std::string RecordValues::realText(int hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", hundredths / 100.0);
    std::string result = text;
    while (result.size() > 1 && result.back() == '0' && result[result.size() - 2] != '.') result.pop_back();
    return result;
}

const char* RecordValues::mainNumber(const std::string& keyword) {
    const LevelRecordKind* kind = LevelGrammar::find(keyword);
    return kind && *kind->amountTag ? kind->amountTag : nullptr;
}

const char* RecordValues::lengthTag(const std::string& keyword) {
    const LevelRecordKind* kind = LevelGrammar::find(keyword);
    const bool runs =
        kind && (kind->extent == LevelRecordKind::ROW || kind->extent == LevelRecordKind::COLUMN);
    return runs ? kind->sizeTag : nullptr;
}

bool RecordValues::runsAlongRow(const std::string& keyword) {
    const LevelRecordKind* kind = LevelGrammar::find(keyword);
    return kind && kind->extent == LevelRecordKind::ROW;
}
