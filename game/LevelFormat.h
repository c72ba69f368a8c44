#ifndef LEVEL_FORMAT_H
#define LEVEL_FORMAT_H

#include <istream>

/// How a level file begins, as the loader reads it: 24 lines of free text
/// (the level's picture, never interpreted, so any of them may read "eol"),
/// then "eol" on line 25; the body ("spawn", "fin", the records) follows.
/// The loader and the level tools both find the body through this class.
class LevelFormat {
public:
    static constexpr int HEADER_LINES = 24;
    static constexpr const char* END_OF_HEADER = "eol";

    /// Reads the 24 header lines, whatever they hold.
    static void skipHeader(std::istream& stream);
    /// Reads one line; true when it is "eol" (a carriage return before its
    /// line feed dropped). The stream is then at the "spawn" line.
    static bool readEndOfHeader(std::istream& stream);
    /// Both: true when line 25 is "eol".
    static bool readHeader(std::istream& stream);
};

#endif
