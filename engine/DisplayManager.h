#ifndef QL_DISPLAY_MANAGER_H
#define QL_DISPLAY_MANAGER_H

#include "Color.h"
#include "Frame.h"
#include "Grid.h"
#include "Manager.h"
#include "Vector.h"

#include <SFML/Graphics.hpp>

#include <memory>
#include <string>

namespace ql {

class CellGrid;
class GlyphBatch;
class WindowSystemConnection;

/// Name of the font file, in the working directory.
constexpr const char* FONT_FILE_NAME = "ql-font.ttf";

/// How cells reach the window. BATCHED collects a frame's cells and draws
/// them in one call when the frame is presented, with the same pixels as
/// PER_CELL, which draws one text per cell at once (the fallback, and the
/// reference the batched pixels are compared with).
enum class CellDrawing { BATCHED, PER_CELL };

/// Owns the one window and draws coloured characters on its 80 × 24 grid.
/// Positions are in cells and are not rounded: a cell's pixel position is
/// (x × 12.8, y × 32).
class DisplayManager : public Manager {
public:
    /// The one display manager, made on first use and destroyed at exit.
    static DisplayManager& getInstance();
    ~DisplayManager() override;

    /// Opens the 1024 × 768 window and loads the font. 0 on success or when a
    /// window already exists; -1 when the font cannot be loaded (the window
    /// then stays open and the manager not started) or when no window system
    /// answers (no window; the cause is logged and kept in getWindowFailure).
    int startUp() override;
    /// Closes and destroys the window.
    void shutDown() override;

    /// The window, null before startUp. Batched cells reach it only at
    /// flushCells or presentFrame: flush before drawing into it directly or
    /// reading it back, or the cells land over what is drawn after them.
    sf::RenderWindow* getWindow() const { return window.get(); }
    /// The cells' font (empty until startUp loads it).
    const sf::Font& getFont() const { return font; }
    /// Why startUp could not open a window, as one line; empty otherwise.
    const std::string& getWindowFailure() const;
    /// The window's width in pixels (1024), with or without a window.
    int getWindowWidth() const { return windowWidth; }
    /// The window's height in pixels (768).
    int getWindowHeight() const { return windowHeight; }
    /// Columns of the grid (80).
    int getColumns() const { return columns; }
    /// Rows of the grid (24).
    int getRows() const { return rows; }
    /// A cell's width in pixels: window width / columns (12.8).
    float cellWidth() const;
    /// A cell's height in pixels: window height / rows (32).
    float cellHeight() const;
    /// Character size used for every cell: 2 × the smaller cell side, truncated.
    unsigned characterSize() const;

    /// Draws one character in a Color (0..7; other values keep the previous
    /// cell's colour). 0 when drawn, -1 without a window.
    int drawCell(const Vector& position, char character, int color);
    /// Draws a frame, centred on the position or with its top-left there,
    /// leaving out characters equal to transparency when it is not 0.
    /// -1 for a frame with no characters.
    int drawFrame(const Vector& position, const Frame& frame, bool centered, int color, char transparency);
    /// Draws the text in YELLOW, centred on position.x. Always 0.
    int drawString(const Vector& position, std::string text);
    /// Shows the frame drawn and clears the window to opaque black.
    void presentFrame();
    /// Draws the cells collected so far into the window now (presentFrame
    /// does it first); nothing to do when drawing per cell.
    void flushCells();

    /// BATCHED unless the environment's QUILLON_DRAW was "cells" at
    /// construction. Cells collected but not drawn yet are drawn first.
    void setCellDrawing(CellDrawing drawing);
    /// How cells reach the window now (setCellDrawing).
    CellDrawing getCellDrawing() const { return cellDrawing; }

    /// Attaches a grid that records every cell drawn from now on (null
    /// detaches). Recording works with or without a window.
    void setRecorder(CellGrid* grid) { recorder = grid; }
    /// The attached recorder (not owned), or null.
    CellGrid* getRecorder() const { return recorder; }

private:
    DisplayManager();

    sf::Font font;
    // Open from before the window is made until the window stands. It and the
    // batch are held by pointer: their headers are the engine's own, not installed.
    std::unique_ptr<WindowSystemConnection> windowSystem;
    std::unique_ptr<sf::RenderWindow> window;
    const int windowWidth = WINDOW_WIDTH;
    const int windowHeight = WINDOW_HEIGHT;
    const int columns = GRID_COLUMNS;
    const int rows = GRID_ROWS;

    void drawCellText(float x, float y, char character);
    void batchCell(float x, float y, char character);

    std::unique_ptr<sf::Text> cellText;
    CellDrawing cellDrawing = CellDrawing::BATCHED;
    std::unique_ptr<GlyphBatch> batch;
    // Whether the batch has fetched the glyphs a text's first layout fetches.
    bool batchPrimed = false;
    // The colour the cell text carries, mirrored for the recorder.
    int currentColor = WHITE;
    CellGrid* recorder = nullptr;
};

} // namespace ql

#endif
