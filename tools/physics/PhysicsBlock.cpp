/*
 * Finds the text between the BEGIN and END marker lines of a page, returns it or splices in a new
 * block, and lists where two blocks differ line by line. extract and replace both go through
 * locate, so they accept and reject exactly the same pages with the same problem text. The marker
 * lines themselves are never part of the block.
 */
#include "PhysicsBlock.h"

#include <sstream>
#include <vector>

namespace PhysicsBlock {

namespace {

/// Where the block starts (just after BEGIN's line) and ends (the start of
/// END's line).
bool locate(const std::string& page, size_t& start, size_t& end, std::string& problem) {
    // Each marker must appear exactly once. The BEGIN line is skipped to its line feed, and the
    // block ends at the start of the line that holds END.
    const size_t begin = page.find(BEGIN);
    const size_t finish = page.find(END);
    if (begin == std::string::npos || finish == std::string::npos) {
        problem = std::string("no ") + (begin == std::string::npos ? BEGIN : END) + " line";
        return false;
    }
    // Searching again from one past each first match finds any second copy.
    if (page.find(BEGIN, begin + 1) != std::string::npos || page.find(END, finish + 1) != std::string::npos) {
        problem = "the markers appear more than once";
        return false;
    }
    start = page.find('\n', begin);
    // Catches END placed before BEGIN, on BEGIN's own line, or a BEGIN line with no line feed
    // after it.
    if (start == std::string::npos || finish < start) {
        problem = std::string(END) + " comes before " + BEGIN + " has ended its line";
        return false;
    }
    ++start;
    end = page.rfind('\n', finish);
    // Example: for "BEGIN\nx\nEND", start points at x and the last line feed before END follows x,
    // so the block is "x\n". When END's line comes right after BEGIN's, end equals start and the
    // block is empty.
    end = end == std::string::npos || end < start ? start : end + 1;
    return true;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) out.push_back(line);
    return out;
}

} // namespace

bool extract(const std::string& page, std::string& block, std::string& problem) {
    size_t start, end;
    if (!locate(page, start, end, problem)) return false;
    block = page.substr(start, end - start);
    return true;
}

bool replace(const std::string& page, const std::string& block, std::string& updated, std::string& problem) {
    size_t start, end;
    if (!locate(page, start, end, problem)) return false;
    // The block is inserted as given, so it needs its own final line feed to keep END on a line of
    // its own.
    updated = page.substr(0, start) + block + page.substr(end);
    return true;
}

std::string difference(const std::string& onPage, const std::string& measured) {
    const std::vector<std::string> page = lines(onPage);
    const std::vector<std::string> game = lines(measured);
    constexpr int SHOWN = 12; // enough to see what changed, short enough to read
    std::string out;
    int shown = 0, more = 0;
    // Lines are compared by position, not aligned. One inserted line therefore makes every later
    // line differ; a line only one side has is shown as "(no line)".
    const size_t count = page.size() > game.size() ? page.size() : game.size();
    for (size_t i = 0; i < count; ++i) {
        const std::string* was = i < page.size() ? &page[i] : nullptr;
        const std::string* now = i < game.size() ? &game[i] : nullptr;
        if (was && now && *was == *now) continue;
        // After twelve differing lines the rest are only counted.
        if (shown == SHOWN) {
            ++more;
            continue;
        }
        ++shown;
        out += "line " + std::to_string(i + 1) + " of the block\n";
        out += "  page: " + (was ? *was : std::string("(no line)")) + "\n";
        out += "  game: " + (now ? *now : std::string("(no line)")) + "\n";
    }
    if (more > 0) out += "and " + std::to_string(more) + " more lines\n";
    return out;
}

} // namespace PhysicsBlock
