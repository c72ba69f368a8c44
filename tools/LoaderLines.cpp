#include "LoaderLines.h"

LoaderLines::LoaderLines(const std::string& bytes) {
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    finalFeed = !bytes.empty() && bytes.back() == '\n';
    // A carriage return ends a line only just before a line feed.
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool fed = i + 1 < lines.size() || finalFeed;
        if (fed && !lines[i].empty() && lines[i].back() == '\r') lines[i].pop_back();
    }
}

std::string LoaderLines::read(int& number) {
    if (!isGood || next >= lines.size()) {
        isGood = false;
        next = lines.size() + 1;
        number = static_cast<int>(lines.size()) + 1;
        return std::string();
    }
    number = static_cast<int>(++next);
    // getline meets the end while reading a last line that has no line feed.
    if (next == lines.size() && !finalFeed) isGood = false;
    return lines[next - 1];
}
