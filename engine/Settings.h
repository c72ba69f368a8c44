#ifndef QL_SETTINGS_H
#define QL_SETTINGS_H

#include "FramePacer.h"
#include "Grid.h"
#include "LogManager.h"
#include "StartResult.h"

#include <string>

namespace ql {

/// The name the display reads its font from unless a game names another.
constexpr const char* FONT_FILE_NAME = "ql-font.ttf";
/// The window's title unless a game names another.
constexpr const char* WINDOW_TITLE = "Quillon";

/// Limits a settings value must keep to; check() refuses anything outside.
constexpr int MAX_FRAME_TIME = 1000;   // ms: one frame a second
constexpr int MAX_GRID_SIDE = 1000;    // cells
constexpr int MAX_WINDOW_SIDE = 16384; // pixels

/// What a game can choose before start-up. Each value starts as the engine's
/// own, so a game that sets nothing gets exactly the engine it always had.
/// Pass it to GameManager::startUp(const Settings&).
struct Settings {
    std::string title = WINDOW_TITLE;
    /// The font every cell is drawn with, a TrueType or OpenType file. A
    /// relative path is read from the data folder.
    std::string fontFile = FONT_FILE_NAME;
    /// Where the log is written, relative to the working directory; empty
    /// writes no log.
    std::string logFile = LOG_FILE_NAME;
    /// Where relative font, sprite and sound paths are read from; empty is
    /// the working directory.
    std::string dataFolder;
    /// Milliseconds one frame lasts (the loop's pace), 1..MAX_FRAME_TIME.
    int frameTime = FRAME_TIME;
    /// The grid of character cells, 1..MAX_GRID_SIDE each.
    int columns = GRID_COLUMNS;
    int rows = GRID_ROWS;
    /// The window's inside, in pixels: at least one pixel per cell, at most
    /// MAX_WINDOW_SIDE.
    int windowWidth = WINDOW_WIDTH;
    int windowHeight = WINDOW_HEIGHT;

    /// ok, or failed naming the first value out of range and its limits.
    StartResult check() const;
    /// fontFile as the display opens it: under dataFolder when relative.
    std::string fontPath() const;
};

} // namespace ql

#endif
