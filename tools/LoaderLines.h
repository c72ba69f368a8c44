#ifndef LOADER_LINES_H
#define LOADER_LINES_H

#include <string>
#include <vector>

/// A file read line by line exactly as the game's loaders read it with
/// getline, with line numbers: a carriage return before the line feed is
/// dropped, every read past the end gives an empty line, and the stream
/// stops being good when a read meets the end. So a file whose last line
/// ends with a line feed gives one more, empty, read before it is done.
class LoaderLines {
public:
    explicit LoaderLines(const std::string& bytes);

    /// The next line; its number (from 1) goes to number. Past the end:
    /// empty, numbered one past the last line.
    std::string read(int& number);
    /// What the loader's stream.good() would say now.
    bool good() const { return isGood; }
    /// True once a read has gone past the last line.
    bool pastEnd() const { return next > lines.size(); }
    int lineCount() const { return static_cast<int>(lines.size()); }
    bool endsWithLineFeed() const { return finalFeed; }

private:
    std::vector<std::string> lines;
    bool finalFeed = false;
    size_t next = 0;
    bool isGood = true;
};

#endif
