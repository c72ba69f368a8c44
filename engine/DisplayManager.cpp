#include "DisplayManager.h"

#include "CellGrid.h"
#include "Color.h"
#include "FileCheck.h"
#include "LogManager.h"

#include <algorithm>

namespace ql {

namespace {

// SFML window style 5: title bar and close button, no resize handle.
constexpr sf::Uint32 WINDOW_STYLE = sf::Style::Titlebar | sf::Style::Close;

const sf::Color* sfmlColor(int color) {
    static const sf::Color table[] = {sf::Color::Black,  sf::Color::Red,  sf::Color::Green,
                                      sf::Color::Yellow, sf::Color::Blue, sf::Color::Magenta,
                                      sf::Color::Cyan,   sf::Color::White};
    if (color < BLACK || color > WHITE) return nullptr;
    return &table[color];
}

} // namespace

DisplayManager& DisplayManager::getInstance() {
    static DisplayManager instance;
    return instance;
}

DisplayManager::DisplayManager() {
    setType("DisplayManager");
}

DisplayManager::~DisplayManager() = default;

int DisplayManager::startUp() {
    if (window) return 0;
    // Without a window system there is no window; the rest of start-up carries on.
    if (!windowSystem.open()) {
        LogManager::getInstance().writeLog("%s", windowSystem.getFailure().c_str());
        return -1;
    }
    window = std::make_unique<sf::RenderWindow>(
        sf::VideoMode(static_cast<unsigned>(windowWidth), static_cast<unsigned>(windowHeight), 32), "Quillon",
        WINDOW_STYLE, sf::ContextSettings());
    window->setVerticalSyncEnabled(true);
    window->setMouseCursorVisible(false);
    // The window holds SFML's own connection now, so ours can go without
    // leaving the server clientless.
    windowSystem.close();
    // A font path that is a directory or a FIFO would hang the font library.
    if (!isReadableFile(FONT_FILE_NAME) || !font.loadFromFile(FONT_FILE_NAME)) {
        // Without the font the window stays black: the log says why.
        LogManager::getInstance().writeLog("cannot load the font %s", FONT_FILE_NAME);
        return -1;
    }
    started = true;
    return 0;
}

void DisplayManager::shutDown() {
    if (window) {
        window->close();
        window.reset();
    }
    started = false;
}

float DisplayManager::cellWidth() const {
    return static_cast<float>(windowWidth) / static_cast<float>(columns);
}

float DisplayManager::cellHeight() const {
    return static_cast<float>(windowHeight) / static_cast<float>(rows);
}

unsigned DisplayManager::characterSize() const {
    const float smaller = std::min(cellWidth(), cellHeight());
    return static_cast<unsigned>(2 * smaller);
}

int DisplayManager::drawCell(const Vector& position, char character, int color) {
    if (sfmlColor(color)) currentColor = color;
    if (recorder) recorder->record(position, character, currentColor);
    if (!window) return -1;

    if (!cellText) cellText = std::make_unique<sf::Text>(sf::String(), font, 30);
    cellText->setString(sf::String(std::string(1, character)));
    cellText->setStyle(sf::Text::Bold);
    cellText->setCharacterSize(characterSize());
    if (const sf::Color* fill = sfmlColor(color)) cellText->setFillColor(*fill);
    cellText->setPosition(position.x * cellWidth(), position.y * cellHeight());
    window->draw(*cellText);
    return 0;
}

int DisplayManager::drawFrame(const Vector& position, const Frame& frame, bool centered, int color,
                              char transparency) {
    if (frame.cells.empty()) return -1;
    const int xOffset = centered ? frame.width / 2 : 0;
    const int yOffset = centered ? frame.height / 2 : 0;
    for (int r = 0; r < frame.height; ++r) {
        for (int c = 0; c < frame.width; ++c) {
            const size_t index = static_cast<size_t>(r * frame.width + c);
            if (index >= frame.cells.size()) return 0;
            const char character = frame.cells[index];
            if (transparency != 0 && character == transparency) continue;
            drawCell(Vector(position.x - static_cast<float>(xOffset) + static_cast<float>(c),
                            position.y - static_cast<float>(yOffset) + static_cast<float>(r)),
                     character, color);
        }
    }
    return 0;
}

int DisplayManager::drawString(const Vector& position, std::string text) {
    const float start = position.x - static_cast<float>(static_cast<int>(text.size()) / 2);
    for (size_t i = 0; i < text.size(); ++i)
        drawCell(Vector(start + static_cast<float>(i), position.y), text[i], YELLOW);
    return 0;
}

void DisplayManager::presentFrame() {
    if (!window) return;
    window->display();
    window->clear(sf::Color(0, 0, 0, 255));
}

} // namespace ql
