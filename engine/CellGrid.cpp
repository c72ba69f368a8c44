#include "CellGrid.h"

#include <cmath>

namespace ql {

void CellGrid::clear() {
    for (int r = 0; r < GRID_ROWS; ++r)
        for (int c = 0; c < GRID_COLUMNS; ++c) {
            characters[r][c] = ' ';
            colors[r][c] = -1;
        }
}

void CellGrid::record(const Vector& position, char character, int color) {
    // The glyph starts at the position's pixel; it covers the nearest cell
    // most: floor(x + 0.5). Below 0 is off the grid, and from 0 up the cast
    // truncates as floor does; NaN fails both tests.
    const float column = position.x + 0.5f;
    const float row = position.y + 0.5f;
    if (!(column >= 0.0f && column < static_cast<float>(GRID_COLUMNS) && row >= 0.0f &&
          row < static_cast<float>(GRID_ROWS)))
        return;
    characters[static_cast<int>(row)][static_cast<int>(column)] = character;
    colors[static_cast<int>(row)][static_cast<int>(column)] = color;
}

char CellGrid::charAt(int column, int row) const {
    if (column < 0 || column >= GRID_COLUMNS || row < 0 || row >= GRID_ROWS) return ' ';
    return characters[row][column];
}

int CellGrid::colorAt(int column, int row) const {
    if (column < 0 || column >= GRID_COLUMNS || row < 0 || row >= GRID_ROWS) return -1;
    return colors[row][column];
}

std::string CellGrid::rowText(int row) const {
    if (row < 0 || row >= GRID_ROWS) return std::string();
    return std::string(characters[row], GRID_COLUMNS);
}

std::string CellGrid::toString() const {
    std::string text;
    for (int r = 0; r < GRID_ROWS; ++r) {
        text += rowText(r);
        text += '\n';
    }
    return text;
}

} // namespace ql
