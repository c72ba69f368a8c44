#include "DisplayManager.h"

#include "CellGrid.h"
#include "Color.h"
#include "FileCheck.h"
#include "GlyphBatch.h"
#include "LogManager.h"
#include "WindowFit.h"
#include "WindowSystemConnection.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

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

// Whether drawFrame's loop would draw at least one of the frame's cells.
bool drawsAnyCell(const Frame& frame, char transparency) {
    if (frame.width <= 0 || frame.height <= 0) return false;
    const size_t count =
        std::min(frame.cells.size(), static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
    if (transparency == 0) return count > 0;
    for (size_t i = 0; i < count; ++i)
        if (frame.cells[i] != transparency) return true;
    return false;
}

// One line saying why the font at path did not load.
std::string fontFailure(const std::string& path) {
    const std::string start = "cannot load the font " + path + ": ";
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return start + std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return start + "it is a folder, not a font file";
    if (!S_ISREG(status.st_mode)) return start + "it is not a regular file";
    if (!isReadableFile(path)) return start + "it cannot be read";
    return start + "it is not a font the font library can read";
}

} // namespace

DisplayManager& DisplayManager::getInstance() {
    static DisplayManager instance;
    return instance;
}

DisplayManager::DisplayManager()
    : windowSystem(std::make_unique<WindowSystemConnection>()), batch(std::make_unique<GlyphBatch>()) {
    setType("DisplayManager");
    if (const char* chosen = std::getenv("QUILLON_DRAW")) {
        if (std::strcmp(chosen, "cells") == 0) cellDrawing = CellDrawing::PER_CELL;
        if (std::strcmp(chosen, "batched") == 0) cellDrawing = CellDrawing::BATCHED;
    }
}

DisplayManager::~DisplayManager() = default;

const std::string& DisplayManager::getWindowFailure() const { return windowSystem->getFailure(); }

int DisplayManager::startUp() {
    if (window) return 0;
    // Without a window system there is no window; the rest of start-up carries on.
    if (!windowSystem->open()) {
        LogManager::getInstance().writeLog("%s", windowSystem->getFailure().c_str());
        return -1;
    }
    openWindow();
    if (!loadFont()) {
        // Without the font, cells draw as specks or not at all: the log says
        // why and the manager stays stopped.
        LogManager::getInstance().writeLog("cannot load the font %s", fontPath.c_str());
        return -1;
    }
    // A font loaded anew has empty glyph pages.
    batchPrimed = false;
    started = true;
    return 0;
}

StartResult DisplayManager::startUpChecked() {
    if (window && started) return StartResult::success();
    // The font first: a program that cannot draw should not flash a window.
    if (!loadFont()) {
        const std::string reason = fontFailure(fontPath);
        LogManager::getInstance().writeLog("%s", reason.c_str());
        shutDown();
        return StartResult::failure(reason);
    }
    if (!window) {
        if (!windowSystem->open()) {
            LogManager::getInstance().writeLog("%s", windowSystem->getFailure().c_str());
            return StartResult::failure(windowSystem->getFailure());
        }
        openWindow();
    }
    batchPrimed = false;
    started = true;
    return StartResult::success();
}

StartResult DisplayManager::configure(const Settings& settings) {
    if (window) return StartResult::failure("the display's settings cannot change while its window is open");
    const StartResult checked = settings.check();
    if (!checked) return checked;
    title = settings.title;
    fontPath = settings.fontPath();
    windowWidth = settings.windowWidth;
    windowHeight = settings.windowHeight;
    columns = settings.columns;
    rows = settings.rows;
    return checked;
}

void DisplayManager::openWindow() {
    const sf::VideoMode screen = sf::VideoMode::getDesktopMode();
    const WindowPlacement place = fitWindow(windowWidth, windowHeight, static_cast<int>(screen.width),
                                            static_cast<int>(screen.height));
    const sf::String shownTitle = sf::String::fromUtf8(title.begin(), title.end());
    if (!window) window = std::make_unique<sf::RenderWindow>();
    if (fullScreen)
        window->create(screen, shownTitle, sf::Style::Fullscreen, sf::ContextSettings());
    else
        window->create(sf::VideoMode(static_cast<unsigned>(place.width), static_cast<unsigned>(place.height), 32),
                       shownTitle, WINDOW_STYLE, sf::ContextSettings());
    // Whole on the screen: the window system may otherwise put it partly
    // below the screen's edge.
    if (!fullScreen) window->setPosition(sf::Vector2i(place.left, place.top));
    window->setVerticalSyncEnabled(true);
    window->setMouseCursorVisible(false);
    window->setKeyRepeatEnabled(keyRepeat);
    showPicture();
    // The window holds SFML's own connection now, so ours can go without
    // leaving the server clientless.
    windowSystem->close();
}

void DisplayManager::showPicture() {
    // The picture's own pixels, whatever the window's size; a window of the
    // picture's size gets exactly its default view.
    sf::View view(sf::FloatRect(0.0f, 0.0f, static_cast<float>(windowWidth), static_cast<float>(windowHeight)));
    if (fullScreen) {
        const sf::Vector2u size = window->getSize();
        const ScreenShare share =
            letterbox(windowWidth, windowHeight, static_cast<int>(size.x), static_cast<int>(size.y));
        view.setViewport(sf::FloatRect(share.left, share.top, share.width, share.height));
    }
    window->setView(view);
}

void DisplayManager::setKeyRepeat(bool repeat) {
    keyRepeat = repeat;
    if (window) window->setKeyRepeatEnabled(repeat);
}

void DisplayManager::toggleFullScreen() {
    if (!window) return;
    batch->clear();
    fullScreen = !fullScreen;
    openWindow();
    batchPrimed = false;
}

Vector DisplayManager::windowPixelToPicture(int x, int y) const {
    if (!window) return Vector(static_cast<float>(x), static_cast<float>(y));
    const sf::Vector2f mapped = window->mapPixelToCoords(sf::Vector2i(x, y));
    return Vector(mapped.x, mapped.y);
}

bool DisplayManager::loadFont() {
    // A font path that is a directory or a FIFO would hang the font library.
    return isReadableFile(fontPath) && font.loadFromFile(fontPath);
}

void DisplayManager::shutDown() {
    batch->clear();
    fullScreen = false;
    keyRepeat = true;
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

    const float x = position.x * cellWidth();
    const float y = position.y * cellHeight();
    if (cellDrawing == CellDrawing::BATCHED)
        batchCell(x, y, character);
    else
        drawCellText(x, y, character);
    return 0;
}

// The one text serving every cell; its fill colour always equals currentColor.
void DisplayManager::drawCellText(float x, float y, char character) {
    if (!cellText) cellText = std::make_unique<sf::Text>(sf::String(), font, 30);
    cellText->setString(sf::String(std::string(1, character)));
    cellText->setStyle(sf::Text::Bold);
    cellText->setCharacterSize(characterSize());
    cellText->setFillColor(*sfmlColor(currentColor));
    cellText->setPosition(x, y);
    window->draw(*cellText);
}

void DisplayManager::batchCell(float x, float y, char character) {
    const unsigned size = characterSize();
    // A text's layout fetches these two glyphs before its own; fetching them
    // first here too gives the font's texture the same arrangement.
    if (!batchPrimed) {
        font.getGlyph(U'x', size, true);
        font.getGlyph(U' ', size, true);
        batchPrimed = true;
    }
    // A text lays out no quad for a space.
    if (character == ' ') return;
    // Other bytes than printable ASCII, and glyphs reaching past the window's
    // edge, are drawn as texts, in their place in the frame's order.
    const bool printable = character >= '!' && character <= '~';
    if (printable) {
        const sf::Glyph& glyph = font.getGlyph(static_cast<sf::Uint32>(character), size, true);
        if (batch->add(glyph, size, x, y, *sfmlColor(currentColor), *window)) return;
    }
    flushCells();
    drawCellText(x, y, character);
}

int DisplayManager::drawFrame(const Vector& position, const Frame& frame, bool centered, int color,
                              char transparency) {
    if (frame.cells.empty()) return -1;
    // With nowhere to draw, all a frame leaves behind is the colour its cells
    // would have set.
    if (!drawsCells()) {
        if (sfmlColor(color) && drawsAnyCell(frame, transparency)) currentColor = color;
        return 0;
    }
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
    if (!drawsCells()) {
        if (!text.empty()) currentColor = YELLOW;
        return 0;
    }
    const float start = position.x - static_cast<float>(static_cast<int>(text.size()) / 2);
    for (size_t i = 0; i < text.size(); ++i)
        drawCell(Vector(start + static_cast<float>(i), position.y), text[i], YELLOW);
    return 0;
}

int DisplayManager::drawText(const Vector& position, const std::string& text, TextAlign align, int color) {
    if (!sfmlColor(color)) return -1;
    const int length = static_cast<int>(text.size());
    float start = position.x;
    if (align == TextAlign::CENTRE) start -= static_cast<float>(length / 2);
    if (align == TextAlign::RIGHT) start -= static_cast<float>(length - 1);
    // A character belongs to the cell nearest its position, as the recorder counts.
    const float row = std::floor(position.y + 0.5f);
    if (!(row >= 0.0f && row < static_cast<float>(rows))) return 0;
    int drawn = 0;
    for (int i = 0; i < length; ++i) {
        const float x = start + static_cast<float>(i);
        const float column = std::floor(x + 0.5f);
        if (!(column >= 0.0f && column < static_cast<float>(columns))) continue;
        drawCell(Vector(x, position.y), text[static_cast<size_t>(i)], color);
        ++drawn;
    }
    return drawn;
}

void DisplayManager::flushCells() {
    if (window && !batch->empty()) batch->draw(*window, font.getTexture(characterSize()));
}

void DisplayManager::setCellDrawing(CellDrawing drawing) {
    flushCells();
    cellDrawing = drawing;
}

void DisplayManager::presentFrame() {
    if (!window) return;
    flushCells();
    window->display();
    window->clear(sf::Color(0, 0, 0, 255));
}

} // namespace ql
