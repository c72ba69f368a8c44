/*
 * Reads the fixed level-file header: skips 24 lines, then checks the 25th against the end marker.
 */
#include "LevelFormat.h"

#include "LineReader.h"

#include <string>

void LevelFormat::skipHeader(std::istream& stream) {
    std::string line;
    // Each line is discarded unread.
    for (int i = 0; i < HEADER_LINES; ++i) ql::readLine(stream, line);
}

bool LevelFormat::readEndOfHeader(std::istream& stream) {
    std::string line;
    ql::readLine(stream, line);
    return line == END_OF_HEADER;
}

bool LevelFormat::readHeader(std::istream& stream) {
    skipHeader(stream);
    return readEndOfHeader(stream);
}
