#include "LevelPreview.h"

#include "Grid.h"
#include "LevelFormat.h"
#include "PictureText.h"
#include "RegularFile.h"

#include <sstream>

// The header holds the picture, one line per row of the screen.
static_assert(LevelFormat::HEADER_LINES == ql::GRID_ROWS, "a level's header is one screen high");

namespace {

// The line starting at start, without its line feed or a carriage return before it.
std::string lineAt(const std::string& bytes, size_t start, size_t& next) {
    size_t end = bytes.find('\n', start);
    next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

} // namespace

bool LevelPreview::findBody(const std::string& bytes, size_t& bodyStart, int& headerLines) {
    // The loader's rule: 24 lines of free text, whatever they hold, then "eol".
    std::istringstream stream(bytes);
    LevelFormat::skipHeader(stream);
    const std::streampos afterHeader = stream.tellg();
    if (afterHeader != std::streampos(-1) && LevelFormat::readEndOfHeader(stream)) {
        bodyStart = static_cast<size_t>(afterHeader);
        headerLines = LevelFormat::HEADER_LINES;
        return true;
    }
    // Not a level the loader plays. A header that is merely short is found
    // by its last "eol" line: what follows it within the first 24 lines is
    // body ("spawn", "fin", records), which never reads "eol".
    bool found = false;
    size_t start = 0;
    for (int line = 0; line < LevelFormat::HEADER_LINES && start < bytes.size(); ++line) {
        size_t next;
        if (lineAt(bytes, start, next) == LevelFormat::END_OF_HEADER) {
            bodyStart = start;
            headerLines = line;
            found = true;
        }
        start = next;
    }
    return found;
}

int LevelPreview::picture(Session& session, const std::string& path, std::vector<std::string>& rows) {
    std::string bytes, reason;
    if (!RegularFile::read(path, bytes, reason)) return -1;
    return pictureOf(session, bytes, rows);
}

int LevelPreview::pictureOf(Session& session, const std::string& bytes, std::vector<std::string>& rows) {
    size_t bodyStart;
    int headerLines;
    if (!findBody(bytes, bodyStart, headerLines)) return -1;
    if (headerLines == LevelFormat::HEADER_LINES) {
        session.previewText(bytes);
    } else {
        // The loader insists on 24 header lines: load the body behind as many.
        session.previewText(std::string(LevelFormat::HEADER_LINES, '\n') + bytes.substr(bodyStart));
    }
    rows = PictureText::rows(session.picture());
    return 0;
}

std::string LevelPreview::withHeader(const std::string& bytes, size_t bodyStart,
                                     const std::vector<std::string>& rows) {
    size_t next;
    lineAt(bytes, bodyStart, next);
    const bool crlf = next >= 2 && bytes[next - 1] == '\n' && bytes[next - 2] == '\r';
    std::string header;
    for (const std::string& row : rows) header += PictureText::trimmed(row) + (crlf ? "\r\n" : "\n");
    return header + bytes.substr(bodyStart);
}

int LevelPreview::headerDifference(const std::string& bytes, const std::vector<std::string>& rows) {
    size_t start = 0;
    for (int line = 0; line < LevelFormat::HEADER_LINES; ++line) {
        size_t next = start;
        const std::string text = start < bytes.size() ? lineAt(bytes, start, next) : std::string();
        const std::string wanted =
            line < static_cast<int>(rows.size()) ? PictureText::trimmed(rows[line]) : "";
        // A file that ends inside its header differs at its end.
        if (text != wanted || start >= bytes.size()) return line + 1;
        start = next;
    }
    return 0;
}
