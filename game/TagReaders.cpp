/*
 * Reads single tag lines from level files: vectors as two integers, reals through a hand-written
 * decimal scanner. Each reader takes one line from the stream and, when the tag is absent, logs a
 * fixed message and returns an error value.
 */
#include "TagReaders.h"

#include "LineReader.h"
#include "LogManager.h"

#include <cctype>
#include <cstdlib>

namespace {

bool isDigitAt(const std::string& text, size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

} // namespace

bool tagVector(const std::string& line, const std::string& tag, ql::Vector& vector) {
    std::string value;
    if (!ql::tagValue(line, tag, value)) return false;
    // parseInt stops at the comma by itself; y starts after the line's first comma.
    const int x = ql::parseInt(value);
    const size_t comma = line.find(',');
    // y is taken from the whole line, so for "pos 12,7" x is 12 from the value and y is 7 from
    // past the comma.
    const int y = comma == std::string::npos ? 0 : ql::parseInt(line.substr(comma + 1));
    vector = ql::Vector(static_cast<float>(x), static_cast<float>(y));
    return true;
}

ql::Vector readVectorTag(std::istream& stream, const std::string& tag) {
    std::string line;
    ql::readLine(stream, line);
    ql::Vector vector;
    if (!tagVector(line, tag, vector)) {
        ql::LogManager::getInstance().writeLog("%s", VECTOR_TAG_REJECTED);
        return ql::Vector(0, 0);
    }
    return vector;
}

float parseReal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (isDigitAt(text, i)) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigitAt(text, i)) ++i, digits = true;
    }
    if (!digits) return 0.0f;
    // An exponent counts only when at least one digit follows its optional sign.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (isDigitAt(text, j)) {
            while (isDigitAt(text, j)) ++j;
            // Without a digit after it, the "e" is left out: "2e" and "2e+" both parse as 2.
            i = j;
        }
    }
    // Only the decimal prefix reaches strtof, so hex, "inf" and "nan" never count.
    const std::string number = text.substr(start, i - start);
    // The prefix starts at the sign, after the blanks: "-1.5x" becomes "-1.5" and gives -1.5.
    return std::strtof(number.c_str(), nullptr);
}

float readRealTag(std::istream& stream, const std::string& tag) {
    std::string line, value;
    ql::readLine(stream, line);
    if (!ql::tagValue(line, tag, value)) {
        ql::LogManager::getInstance().writeLog("%s", REAL_TAG_REJECTED);
        return -1.0f;
    }
    return parseReal(value);
}
