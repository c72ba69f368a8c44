#include "LineReader.h"

#include <cctype>
#include <climits>

namespace ql {

bool readLine(std::istream& stream, std::string& line) {
    line.clear();
    if (!std::getline(stream, line)) {
        line.clear();
        return false;
    }
    // Only a carriage return just before a line feed ends the line; at the end
    // of a file with no line feed after it, it is part of the last line.
    if (!stream.eof() && !line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool tagValue(const std::string& line, const std::string& tag, std::string& value) {
    if (line.size() <= tag.size() || line.compare(0, tag.size(), tag) != 0) return false;
    value = line.substr(tag.size() + 1);
    return true;
}

int parseInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace ql
