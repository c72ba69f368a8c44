#ifndef QL_DISPLAY_MANAGER_H
#define QL_DISPLAY_MANAGER_H

#include "Color.h"
#include "Frame.h"
#include "Grid.h"
#include "Manager.h"
#include "Settings.h"
#include "StartResult.h"
#include "TextAlign.h"
#include "Vector.h"

#include <SFML/Graphics.hpp>

#include <memory>
#include <string>

namespace ql {

class CellGrid;
class GlyphBatch;
class WindowSystemConnection;

/// How cells reach the window. BATCHED collects a frame's cells and draws
/// them in one call when the frame is presented, with the same pixels as
/// PER_CELL, which draws one text per cell at once (the fallback, and the
/// reference the batched pixels are compared with).
enum class CellDrawing { BATCHED, PER_CELL };

/// Owns the one window and draws coloured characters on its grid (80 × 24
/// cells in 1024 × 768 pixels unless configured otherwise). Positions are in
/// cells and are not rounded: a cell's pixel position is (x × 12.8, y × 32).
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
    /// Like startUp, but loads the font before opening the window and says
    /// what failed: ok when started (or a window already exists); failed,
    /// with a reason naming the font path or the window system's answer,
    /// when either fails. On failure no window is left open.
    StartResult startUpChecked();
    /// Takes the title, font path and sizes of settings (checked first) for
    /// the next start-up; a window open now keeps its own. Refused, with
    /// nothing changed, when a value is out of range.
    StartResult configure(const Settings& settings);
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
    /// Draws the text on one row, starting at position.x (LEFT), centred on
    /// it as drawString does (CENTRE) or ending in its cell (RIGHT), in a
    /// Color. Characters whose cell lies off the grid are left out. The
    /// number of characters drawn, or -1 (nothing drawn) for a colour
    /// outside 0..7.
    int drawText(const Vector& position, const std::string& text, TextAlign align, int color);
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
    /// Whether a drawn cell lands anywhere (a window or a recorder). When not,
    /// drawing a cell only leaves its colour behind, so callers with many
    /// cells to draw may draw just one.
    bool drawsCells() const { return window || recorder; }

    /// Switches the open window between a window and the whole screen. Full
    /// screen, the picture is scaled to fit with black bars; in a window it
    /// is whole and centred, scaled down only when the screen is smaller.
    /// Drawing coordinates stay the picture's own either way. Nothing
    /// happens without a window.
    void toggleFullScreen();
    bool isFullScreen() const { return fullScreen; }
    /// Whether a held key repeats its press events (the window system's
    /// default: yes). Kept across toggleFullScreen, which makes a new window.
    void setKeyRepeat(bool repeat);
    /// A window pixel (as mouse events give it) in the picture's own pixels,
    /// which differ from the window's when the picture is scaled.
    Vector windowPixelToPicture(int x, int y) const;

private:
    DisplayManager();

    sf::Font font;
    // Open from before the window is made until the window stands. It and the
    // batch are held by pointer: their headers are the engine's own, not installed.
    std::unique_ptr<WindowSystemConnection> windowSystem;
    std::unique_ptr<sf::RenderWindow> window;
    std::string title = WINDOW_TITLE;
    std::string fontPath = FONT_FILE_NAME;
    int windowWidth = WINDOW_WIDTH;
    int windowHeight = WINDOW_HEIGHT;
    int columns = GRID_COLUMNS;
    int rows = GRID_ROWS;

    void openWindow();
    // The view that draws the whole picture into the window as it is now.
    void showPicture();
    bool fullScreen = false;
    bool keyRepeat = true;
    bool loadFont();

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
