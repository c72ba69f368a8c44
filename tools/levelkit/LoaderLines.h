#ifndef LOADER_LINES_H
#define LOADER_LINES_H

#include <sstream>
#include <string>

/// A file's bytes read line by line with the game's own line reading
/// (ql::readLine over a stream, as the loaders read their files), counting
/// lines: a carriage return before the line feed is dropped, every read past
/// the end gives an empty line, and the stream stops being good when a read
/// meets the end. So a file whose last line ends with a line feed gives one
/// more, empty, read before it is done.
class LoaderLines {
public:
    explicit LoaderLines(const std::string& bytes);

    /// The next line; its number (from 1) goes to number. Past the end:
    /// empty, numbered one past the last line.
    std::string read(int& number);
    /// What the loader's stream.good() would say now.
    bool good() const { return stream.good(); }
    /// True once a read has gone past the last line.
    bool pastEnd() const { return past; }
    /// True when the next read will go past the last line.
    bool atEnd() const { return !stream.good() || stream.rdbuf()->in_avail() <= 0; }
    /// Lines read so far, the last line once a read has gone past it.
    int lineCount() const { return count; }
    bool endsWithLineFeed() const { return finalFeed; }

private:
    std::istringstream stream;
    bool finalFeed;
    int count = 0;
    bool past = false;
};

#endif
