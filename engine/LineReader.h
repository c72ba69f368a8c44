#ifndef QL_LINE_READER_H
#define QL_LINE_READER_H

#include <istream>
#include <string>

namespace ql {

/// Reads one line: up to a line feed, with a carriage return just before it
/// dropped. At the end of the stream, or on a failed stream, the line is
/// empty and the result false.
bool readLine(std::istream& stream, std::string& line);

/// The value of a tag line: the text one character (the separator) past the
/// tag. False when the line does not begin with the tag or holds nothing after it.
bool tagValue(const std::string& line, const std::string& tag, std::string& value);

/// A decimal integer as C's atoi reads it: blanks skipped, optional sign,
/// digits up to the first other character; 0 without digits. Saturates
/// instead of overflowing.
int parseInt(const std::string& text);

} // namespace ql

#endif
