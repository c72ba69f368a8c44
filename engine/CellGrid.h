#ifndef QL_CELL_GRID_H
#define QL_CELL_GRID_H

#include "Grid.h"
#include "Vector.h"

#include <string>

namespace ql {

/// A record of what was drawn: one character and colour for each cell of the
/// grid (Grid.h). The display writes into it when one is attached, so tests
/// and tools can read a frame as text. Cells never drawn hold a space and -1.
class CellGrid {
public:
    CellGrid() { clear(); }

    /// Forgets every cell: each holds a space and colour -1 again.
    void clear();
    /// Records a character at the cell nearest to a position in cells; a
    /// position off the grid is not recorded.
    void record(const Vector& position, char character, int color);

    /// The character last recorded at a cell; a space for a cell never drawn or off the grid.
    char charAt(int column, int row) const;
    /// The Color last recorded at a cell; -1 for a cell never drawn or off the grid.
    int colorAt(int column, int row) const;
    /// One row as text, trailing blanks kept.
    std::string rowText(int row) const;
    /// All rows joined with newlines.
    std::string toString() const;

private:
    char characters[GRID_ROWS][GRID_COLUMNS];
    int colors[GRID_ROWS][GRID_COLUMNS];
};

} // namespace ql

#endif
