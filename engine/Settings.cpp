/*
 * Checks settings before start-up and builds the font's path. check tests a table of names, values
 * and bounds in order and fails on the first value outside its range. Then it checks the font name
 * and the title, in that order. fontPath places the font file under the data folder through
 * dataPath.
 */
#include "Settings.h"

#include "DataPath.h"

namespace ql {

namespace {

// For example, outside("rows", 0, 1, 1000) gives "the setting rows is 0: it must be from 1 to
// 1000".
std::string outside(const char* name, long long value, long long lowest, long long highest) {
    return std::string("the setting ") + name + " is " + std::to_string(value) + ": it must be from " +
           std::to_string(lowest) + " to " + std::to_string(highest);
}

} // namespace

StartResult Settings::check() const {
    struct Range {
        const char* name;
        int value;
        int lowest;
        int highest;
    };
    // The window bounds use columns and rows: with columns at 80, windowWidth must be at least 80.
    // A bad grid side comes earlier in the table, so it is reported first.
    const Range ranges[] = {
        {"frameTime", frameTime, 1, MAX_FRAME_TIME},
        {"columns", columns, 1, MAX_GRID_SIDE},
        {"rows", rows, 1, MAX_GRID_SIDE},
        // A cell narrower than a pixel would give a character size of 0.
        {"windowWidth", windowWidth, columns, MAX_WINDOW_SIDE},
        {"windowHeight", windowHeight, rows, MAX_WINDOW_SIDE},
    };
    for (const Range& range : ranges)
        if (range.value < range.lowest || range.value > range.highest)
            return StartResult::failure(outside(range.name, range.value, range.lowest, range.highest));
    if (fontFile.empty())
        return StartResult::failure("the setting fontFile is empty: it must name a font file");
    // The window system takes the title as one line.
    if (title.find('\n') != std::string::npos || title.find('\r') != std::string::npos)
        return StartResult::failure("the setting title holds a line break: it must be one line");
    return StartResult::success();
}

std::string Settings::fontPath() const {
    return dataPath(dataFolder, fontFile);
}

} // namespace ql
