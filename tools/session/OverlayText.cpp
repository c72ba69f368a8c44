#include "OverlayText.h"

#include "DisplayManager.h"
#include "Grid.h"

void OverlayText::drawRow(ql::DisplayManager& display, int row, const std::string& text, int color) {
    // A cell drawn over another shows both glyphs: the row is painted black
    // first, so the line reads whatever the game drew under it.
    if (sf::RenderWindow* window = display.getWindow()) {
        // The cells drawn so far go under the ground, not over it.
        display.flushCells();
        sf::RectangleShape ground(
            sf::Vector2f(static_cast<float>(display.getWindowWidth()), display.cellHeight()));
        ground.setPosition(0.0f, static_cast<float>(row) * display.cellHeight());
        ground.setFillColor(sf::Color::Black);
        window->draw(ground);
    }
    for (int column = 0; column < ql::GRID_COLUMNS; ++column) {
        const char character =
            column < static_cast<int>(text.size()) ? text[static_cast<size_t>(column)] : ' ';
        display.drawCell(ql::Vector(static_cast<float>(column), static_cast<float>(row)), character, color);
    }
}
