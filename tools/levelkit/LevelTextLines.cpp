/*
 * Splits bytes into lines while keeping each line's end, so the texts joined with their ends give
 * back the bytes. read moves position past each line feed and counts lines. stillGood turns false
 * on a last line without a feed or on any read past the end. firstLineEnd looks only at the first
 * line feed.
 */
#include "LevelTextLines.h"

bool LevelTextLines::read(std::string& text, std::string& end) {
    text.clear();
    end.clear();
    if (!stillGood || position >= bytes.size()) {
        stillGood = false;
        return false;
    }
    const size_t feed = bytes.find('\n', position);
    if (feed == std::string::npos) {
        // The last line meets the end of the file: the stream is no longer good.
        text = bytes.substr(position);
        position = bytes.size();
        stillGood = false;
    } else {
        text = bytes.substr(position, feed - position);
        end = "\n";
        position = feed + 1;
        // A carriage return is stripped only right before a line feed; one at the very end of a
        // last line without a feed stays in its text.
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
            end = "\r\n";
        }
    }
    ++count;
    return true;
}

std::string LevelTextLines::firstLineEnd(const std::string& bytes) {
    const size_t feed = bytes.find('\n');
    return feed != std::string::npos && feed > 0 && bytes[feed - 1] == '\r' ? "\r\n" : "\n";
}
