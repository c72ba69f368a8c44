#ifndef QL_CELL_GRID_H
#define QL_CELL_GRID_H

#include "Grid.h"
#include "Vector.h"

#include <string>
#include <vector>

namespace ql {

/// A record of what was drawn: one character and colour for each cell of a
/// grid (80 × 24 unless made with another size, which should match the
/// display's). The display writes into it when one is attached, so tests and
/// tools can read a frame as text. Cells never drawn hold a space and -1.
///
/// The window draws glyphs over each other without clearing the cell, and a
/// space draws nothing there, so a cell that got two glyphs shows both at
/// once while charAt holds only the last thing drawn. Each cell therefore
/// also keeps every glyph it got since the last clear (glyphsAt); a cell
/// with more than one is overdrawn, and the picture there is not charAt.
class CellGrid {
public:
    explicit CellGrid(int columns = GRID_COLUMNS, int rows = GRID_ROWS);

    /// Forgets every cell: each holds a space and colour -1 again.
    void clear();
    /// Records a character at the cell nearest to a position in cells; a
    /// position off the grid is not recorded.
    void record(const Vector& position, char character, int color);

    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    /// The last character drawn in the cell (a space for none or off the grid).
    char charAt(int column, int row) const;
    /// The Color last recorded at a cell; -1 for a cell never drawn or off the grid.
    int colorAt(int column, int row) const;
    /// Every glyph drawn in the cell since the last clear, oldest first;
    /// spaces, which the window does not draw, are left out.
    std::string glyphsAt(int column, int row) const;
    /// True when the cell got more than one glyph: the window shows them
    /// on top of each other.
    bool isOverdrawn(int column, int row) const;
    /// How many cells are overdrawn (0: the window shows exactly toString()).
    int overdrawnCount() const;
    /// One row as text, trailing blanks kept.
    std::string rowText(int row) const;
    /// All rows joined with newlines.
    std::string toString() const;

private:
    bool inside(int column, int row) const {
        return column >= 0 && column < columns && row >= 0 && row < rows;
    }
    size_t index(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
    }

    int columns;
    int rows;
    std::vector<char> characters;
    std::vector<int> colors;
    std::vector<std::string> glyphs;
};

} // namespace ql

#endif
