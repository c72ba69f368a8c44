#ifndef LEVEL_TEXT_LINES_H
#define LEVEL_TEXT_LINES_H

#include <string>

/// A file's bytes read line by line exactly as the loader's stream reads
/// them (ql::readLine), keeping what the loader drops so the bytes can be
/// written back: each line's end ("\n", "\r\n", or "" for a last line
/// without one). A carriage return counts as part of the line end only just
/// before a line feed. good() says what the loader's stream.good() would.
class LevelTextLines {
public:
    explicit LevelTextLines(const std::string& bytes) : bytes(bytes) {}

    /// The next line and its end; false (both empty) once past the end, as
    /// every read past the end is an empty line to the loader.
    bool read(std::string& text, std::string& end);
    bool good() const { return stillGood; }
    /// Lines read so far (the number of the last line read).
    int lineNumber() const { return count; }

    /// The first line end in bytes; "\n" when there is none.
    static std::string firstLineEnd(const std::string& bytes);

private:
    const std::string& bytes;
    size_t position = 0;
    bool stillGood = true;
    int count = 0;
};

#endif
