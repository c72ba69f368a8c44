#ifndef EDITOR_PALETTE_H
#define EDITOR_PALETTE_H

#include "Grid.h"

#include <string>
#include <vector>

/// The palette of what the editor places: every registered record kind, in
/// the grammar's order (a kind registered later appears without a word
/// here), then the spawn and the exit. Where it stands on the screen is
/// decided here too, so that a click lands on the entry drawn there.
class EditorPalette {
public:
    struct Entry {
        std::string what; ///< a record keyword, "spawn" or "exit": what PLACE takes
        std::string name; ///< what people call it
        char letter = 0;  ///< the key that places it; 0 for none
        char glyph = ' '; ///< a sample of what it draws
        int color = 7;    ///< the sample's colour (WHITE)
    };

    static std::vector<Entry> entries();

    /// The box: a title row, then one row per entry, below the status line's
    /// rows when it stands at the top.
    static constexpr int LEFT = 48;
    static constexpr int TOP = 4;
    static constexpr int WIDTH = 31;
    /// Entries the screen has rows for below the title.
    static constexpr int ROOM = ql::GRID_ROWS - TOP - 1;
    static constexpr const char* TITLE = "palette: click or Enter picks";

    /// The row entry index is drawn on.
    static int rowOf(int index) { return TOP + 1 + index; }
    /// The entry drawn at this cell; -1 when none is.
    static int entryAt(int column, int row);
};

#endif
