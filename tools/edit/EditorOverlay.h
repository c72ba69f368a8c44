#ifndef EDITOR_OVERLAY_H
#define EDITOR_OVERLAY_H

#include "Editor.h"
#include "LintMarks.h"

#include <string>
#include <vector>

/// Draws the editor over the level's picture, after the world's draw pass
/// and before the frame is shown, through the display as the game draws:
/// the cursor, the selection, the walls a selected button switches, a
/// two-way enemy's limits, invisible moving walls, the status line and,
/// when asked, the help or a question in a box. What it draws is recorded
/// in the display's cell grid too (blanked cells as spaces), so headless
/// runs and tests can read the editor's screen.
class EditorOverlay {
public:
    /// Colours of the marks.
    static constexpr int CURSOR = 6;   // CYAN
    static constexpr int SELECTED = 2; // GREEN
    static constexpr int SWITCHED = 5; // MAGENTA
    static constexpr int HIDDEN = 4;   // BLUE: where an invisible wall will appear
    static constexpr int PROBLEM = 1;  // RED: a record the lint finds fault with
    static constexpr int NOTE = 3;     // YELLOW: one it only has a note on
    static constexpr const char* HELP_TITLE = "quillon-edit keys (F1 closes)";

    /// box: lines drawn in a box in the middle (a question), or empty.
    static void draw(const Editor& editor, const std::string& status, bool help,
                     const std::vector<std::string>& box);

    /// The lint's marks on the map: the cells of each record (or the spawn,
    /// the exit) its problems are blamed on drawn again in PROBLEM's colour
    /// (NOTE's for notes alone), and a "!" at its place when it draws
    /// nothing there. Drawn first: the selection's colour wins.
    static void drawLintMarks(const Editor& editor, const std::vector<LintMarks::Mark>& marks);

    /// The help's lines, two columns of the key map, as drawn.
    static std::vector<std::string> helpLines();
    /// A question's lines as its box shows them: wrapped at blanks to the
    /// box's width, and when they are too many for the screen, the first
    /// ones, a "..." line and the last two (the answers) kept.
    static std::vector<std::string> boxLines(const std::vector<std::string>& lines);
    /// The status line's rows: the whole text, wrapped at blanks to the
    /// screen's width (a long lint message, a long typed text), at most
    /// STATUS_ROWS rows, the last ending "..." when even they do not hold it.
    static std::vector<std::string> statusLines(const std::string& status);

    static constexpr int BOX_WIDTH = 74;
    static constexpr int BOX_HEIGHT = 20;
    static constexpr int STATUS_ROWS = 4;

private:
    static void blank(int column, int row, int width, int height);
    static void text(int column, int row, const std::string& text, int color);
    static void recolor(const CellArea& box, int color, char onEmpty);
    static void drawCursor(int column, int row);
    static void drawPalette(const Editor& editor);
    static void drawSettings(const Editor& editor);
};

#endif
