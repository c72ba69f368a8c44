#ifndef TAG_READERS_H
#define TAG_READERS_H

#include "Vector.h"

#include <istream>
#include <string>

/// Tag-line readers used only by level files. Each reads exactly one line,
/// whatever it holds; the character after the tag is a separator, skipped
/// unread.

/// What readVectorTag logs for a line without its tag.
constexpr const char* VECTOR_TAG_REJECTED = "Error parsing sprite file...not right tag.";
/// What readRealTag logs for a line without its tag.
constexpr const char* REAL_TAG_REJECTED = "NOT RIGHT TAG";

/// "tag x,y": x converted from the text past the separator, y from the text
/// after the line's first comma (0 without a comma), both atoi-style integers
/// returned as floats, in cells. A line that does not start with the tag or
/// holds nothing after it logs "Error parsing sprite file...not right tag."
/// and gives (0, 0).
ql::Vector readVectorTag(std::istream& stream, const std::string& tag);

/// The vector conversion of readVectorTag on a line already read, without a
/// word: false when the line does not carry the tag.
bool tagVector(const std::string& line, const std::string& tag, ql::Vector& vector);

/// "tag value": the longest decimal real prefix of the text past the
/// separator (blanks skipped, sign, digits, point, exponent; none gives 0) as
/// a 32-bit float. A line without the tag logs "NOT RIGHT TAG" and gives -1.
float readRealTag(std::istream& stream, const std::string& tag);

/// The real conversion on its own: longest decimal prefix, 0 when none.
float parseReal(const std::string& text);

#endif
