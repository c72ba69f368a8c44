/*
 * Checks a tag line's value against a strict grammar with its own scanners (integerAt, realAt) and
 * sets that beside what the loader's parsers give (ql::parseInt, parseReal, the vector's two
 * parseInt reads). Each message quotes the whole line and ends with ": the loader reads" and the
 * value the loader gets. Text tags and lines without the tag give an empty result.
 */
#include "NumberCheck.h"

#include "LineReader.h"
#include "TagReaders.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}

bool digit(const std::string& text, size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

size_t skipBlanks(const std::string& text, size_t i) {
    while (i < text.size() && blank(text[i])) ++i;
    return i;
}

// An integer from i: sign and digits; where it ends goes to i. False without digits.
bool integerAt(const std::string& text, size_t& i) {
    // A sign with no digits after it returns false, with i left just past the sign.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digits = i;
    while (digit(text, i)) ++i;
    return i > digits;
}

// A real from i: sign, digits with an optional point, an optional exponent.
bool realAt(const std::string& text, size_t& i) {
    // "5.", ".5" and "5" are accepted, while a lone point is not.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (digit(text, i)) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (digit(text, i)) ++i, digits = true;
    }
    if (!digits) return false;
    // The exponent is taken only when digits follow it: in "1e" the number ends before "e", which
    // rest then reports.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (digit(text, j)) {
            while (digit(text, j)) ++j;
            i = j;
        }
    }
    return true;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// What is wrong with the text from the end of a number on; empty when only blanks follow.
std::string rest(const std::string& text, size_t end) {
    // Only blanks after the number is no problem; anything else is quoted from the number's end
    // on.
    if (skipBlanks(text, end) == text.size()) return "";
    return " has " + quoted(text.substr(end)) + " after the number";
}

std::string realText(float value) {
    char text[32];
    // %g gives at most six significant digits, and "inf" for an overflowed value.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

std::string NumberCheck::problem(const LevelTag& tag, const std::string& line) {
    std::string value;
    if (tag.kind == LevelTag::TEXT || !ql::tagValue(line, tag.tag, value)) return "";
    const std::string what = quoted(line);
    // Leading blanks are skipped before every scan.
    size_t i = skipBlanks(value, 0);
    switch (tag.kind) {
    case LevelTag::INTEGER: {
        const std::string reads = ": the loader reads " + std::to_string(ql::parseInt(value));
        const size_t start = i;
        // For "hlength 8O" the scan stops at "O", giving a report that the value has "O" after the
        // number, with the loader reading 8.
        if (!integerAt(value, i)) return what + " is not a number" + reads;
        if (!rest(value, i).empty()) return what + rest(value, i) + reads;
        errno = 0;
        // Reads from start, sign included; anything outside int is out of range, including values
        // too big for long long (ERANGE).
        const long long number = std::strtoll(value.c_str() + start, nullptr, 10);
        if (errno == ERANGE || number > INT_MAX || number < INT_MIN) return what + " is out of range" + reads;
        return "";
    }
    case LevelTag::REAL: {
        const float read = parseReal(value);
        const std::string reads = ": the loader reads " + realText(read);
        if (!realAt(value, i)) return what + " is not a number" + reads;
        if (!rest(value, i).empty()) return what + rest(value, i) + reads;
        // Only an overflow to infinity is reported; a value too small to hold passes.
        if (std::isinf(read)) return what + " is out of range" + reads;
        return "";
    }
    case LevelTag::VECTOR: {
        // The loader's x and y (tagVector) before they become floats.
        const int readX = ql::parseInt(value);
        const size_t comma = line.find(',');
        const int readY = comma == std::string::npos ? 0 : ql::parseInt(line.substr(comma + 1));
        const std::string reads = ": the loader reads " + std::to_string(readX) + "," + std::to_string(readY);
        const size_t xStart = i;
        if (!integerAt(value, i)) return what + " does not start with a number" + reads;
        const int x = ql::parseInt(value.substr(xStart));
        i = skipBlanks(value, i);
        // For "spawn 5" this reports that there is no ",y", with the loader reading 5,0.
        if (i >= value.size()) return what + " has no \",y\"" + reads;
        if (value[i] != ',') return what + rest(value, i) + reads;
        i = skipBlanks(value, i + 1);
        const size_t yStart = i;
        if (!integerAt(value, i)) return what + " has no number after its comma" + reads;
        if (!rest(value, i).empty()) return what + rest(value, i) + reads;
        // The loader's y follows the line's first comma: a comma as separator moves it.
        const int y = ql::parseInt(value.substr(yStart));
        // The value passed the strict scan, but the numbers the loader takes are still compared
        // with the scanned ones, and any difference is reported.
        if (readX != x || readY != y)
            return what + " is not read as " + std::to_string(x) + "," + std::to_string(y) + reads;
        return "";
    }
    case LevelTag::TEXT: break;
    }
    return "";
}
