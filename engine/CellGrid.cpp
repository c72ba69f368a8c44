/*
 * Stores the last character and colour drawn in each cell in parallel vectors of columns × rows
 * entries, laid out row by row, plus each cell's history of non-space glyphs. record writes all
 * three, the readers return a space, -1 or an empty string off the grid, and clear resets every
 * cell between frames.
 */
#include "CellGrid.h"

#include <algorithm>

namespace ql {

// Negative sizes are clamped to 0, giving an empty grid where every lookup falls outside.
CellGrid::CellGrid(int columns, int rows) : columns(std::max(0, columns)), rows(std::max(0, rows)) {
    const size_t cells = static_cast<size_t>(this->columns) * static_cast<size_t>(this->rows);
    characters.resize(cells);
    colors.resize(cells);
    glyphs.resize(cells);
    clear();
}

void CellGrid::clear() {
    std::fill(characters.begin(), characters.end(), ' ');
    std::fill(colors.begin(), colors.end(), -1);
    for (std::string& cell : glyphs) cell.clear();
}

void CellGrid::record(const Vector& position, char character, int color) {
    // The glyph starts at the position's pixel; it covers the nearest cell
    // most: floor(x + 0.5). Below 0 is off the grid, and from 0 up the cast
    // truncates as floor does; NaN fails both tests.
    const float column = position.x + 0.5f;
    const float row = position.y + 0.5f;
    if (!(column >= 0.0f && column < static_cast<float>(columns) && row >= 0.0f &&
          row < static_cast<float>(rows)))
        return;
    // For position (3.4, 1.6), column 3.9 and row 2.1 truncate to cell (3, 2); x = -0.6 gives -0.1
    // and is rejected.
    const size_t at = index(static_cast<int>(column), static_cast<int>(row));
    characters[at] = character;
    colors[at] = color;
    // A space still sets charAt and the colour but is not kept as a glyph, so a space over a
    // letter leaves the cell not overdrawn.
    if (character != ' ') glyphs[at] += character;
}

char CellGrid::charAt(int column, int row) const {
    return inside(column, row) ? characters[index(column, row)] : ' ';
}

int CellGrid::colorAt(int column, int row) const {
    return inside(column, row) ? colors[index(column, row)] : -1;
}

std::string CellGrid::glyphsAt(int column, int row) const {
    return inside(column, row) ? glyphs[index(column, row)] : std::string();
}

bool CellGrid::isOverdrawn(int column, int row) const {
    return inside(column, row) && glyphs[index(column, row)].size() > 1;
}

int CellGrid::overdrawnCount() const {
    return static_cast<int>(
        std::count_if(glyphs.begin(), glyphs.end(), [](const std::string& cell) { return cell.size() > 1; }));
}

std::string CellGrid::rowText(int row) const {
    if (row < 0 || row >= rows) return std::string();
    return std::string(characters.begin() + static_cast<long>(index(0, row)),
                       characters.begin() + static_cast<long>(index(0, row) + static_cast<size_t>(columns)));
}

std::string CellGrid::toString() const {
    std::string text;
    for (int r = 0; r < rows; ++r) {
        text += rowText(r);
        text += '\n';
    }
    return text;
}

} // namespace ql
