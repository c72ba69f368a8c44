/*
 * Renders a CellGrid as text: rows takes each row's rowText, plain joins the rows with line feeds,
 * and colored walks each cell's colour and character, writing a colour code only when the colour
 * changes.
 */
#include "PictureText.h"

#include "Color.h"

std::vector<std::string> PictureText::rows(const ql::CellGrid& grid) {
    std::vector<std::string> result;
    for (int row = 0; row < ql::GRID_ROWS; ++row) result.push_back(grid.rowText(row));
    return result;
}

std::string PictureText::trimmed(const std::string& row) {
    // A row of only blanks becomes empty.
    const size_t end = row.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : row.substr(0, end + 1);
}

std::string PictureText::plain(const ql::CellGrid& grid) {
    std::string text;
    for (const std::string& row : rows(grid)) text += row + "\n";
    return text;
}

std::string PictureText::colored(const ql::CellGrid& grid) {
    std::string text;
    for (int row = 0; row < ql::GRID_ROWS; ++row) {
        // Starts at -1, so an undrawn cell at column 0 writes no code; the previous row's reset
        // already cleared the colour.
        int current = -1;
        for (int column = 0; column < ql::GRID_COLUMNS; ++column) {
            const int color = grid.colorAt(column, row);
            if (color != current) {
                // Black cells are shown dark grey so they stay visible on a
                // black terminal; undrawn cells get the terminal's default.
                if (color < ql::BLACK || color > ql::WHITE)
                    text += "\033[0m";
                else if (color == ql::BLACK)
                    text += "\033[90m";
                else
                    text += "\033[" + std::to_string(30 + color) + "m";
                current = color;
            }
            text += grid.charAt(column, row);
        }
        // The reset at each row's end keeps a colour from running into the next row or past the
        // output.
        text += "\033[0m\n";
    }
    return text;
}
