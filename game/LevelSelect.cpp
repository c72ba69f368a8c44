/*
 * A full-screen ghost object that lists the registered levels with the player's best results from
 * the store and lets the player move a choice among the levels reached. On Enter or Escape's
 * release it queues its own deletion and hands control to the LevelParser or the title. It turns
 * the parser's Escape-quits off when constructed and back on at either exit. The `closed` flag
 * stops drawing and key handling between queueing the deletion and the world removing the object.
 */
#include "LevelSelect.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "FramePacer.h"
#include "Keys.h"
#include "LevelParser.h"
#include "LevelTeachings.h"
#include "ProgressStore.h"
#include "StartupResources.h"
#include "TitleMenu.h"
#include "WorldManager.h"

namespace {

// Positions in grid cells. The list takes rows 3 to 18 (FIRST_LIST_ROW plus 16 rows), which leaves
// row 19 for the "v" mark and row 20 for the teaching.
constexpr int HEADING_ROW = 0;
constexpr int COLUMNS_ROW = 2;
constexpr int FIRST_LIST_ROW = 3;
constexpr int TEACHING_ROW = 20;
constexpr int KEYS_ROW = 22;
constexpr int NAME_COLUMN = 7;
constexpr int DEATHS_COLUMN = 37;
constexpr int TIME_COLUMN = 53;

// Left-aligned text from (x, y), one cell a character; spaces are left black.
void drawText(int x, int y, const std::string& text, int color) {
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ')
            display.drawCell(ql::Vector(static_cast<float>(x) + static_cast<float>(i), static_cast<float>(y)),
                             text[i], color);
}

bool isUp(int key) {
    return key == ql::key::W || key == ql::key::UP;
}

bool isDown(int key) {
    return key == ql::key::S || key == ql::key::DOWN;
}

} // namespace

// The box spans the whole grid. Escape is taken from the parser here so that pressing it while the
// list is open does not end the program.
LevelSelect::LevelSelect(const ProgressStore& store) : store(store) {
    setType("LevelSelect");
    setSolidity(ql::GHOST);
    setBox(
        ql::Box(ql::Vector(0, 0), static_cast<float>(ql::GRID_COLUMNS), static_cast<float>(ql::GRID_ROWS)));
    choice = lastChoosable();
    LevelParser::getInstance().setEscapeQuits(false);
}

// Clamps the furthest level reached into 0..levelCount-1. For example, -1 (nothing reached) gives
// 0, and 30 with 24 levels gives 23. With no levels, last is -1.
int LevelSelect::lastChoosable() const {
    const int last = LevelParser::getInstance().levelCount - 1;
    const int furthest = store.progress().furthest();
    return furthest < 0 ? 0 : (furthest > last ? last : furthest);
}

int LevelSelect::firstShown() const {
    const int count = LevelParser::getInstance().levelCount;
    // Centres the choice, then stops the window at the list's end. With 24 levels and choice 20:
    // 20 - 8 = 12, capped at 24 - 16 = 8. With choice 3: -5, raised to 0.
    int first = choice - VISIBLE_ROWS / 2;
    if (first > count - VISIBLE_ROWS) first = count - VISIBLE_ROWS;
    return first < 0 ? 0 : first;
}

std::string LevelSelect::seconds(int frames) {
    // Tenths, rounded to nearest, in integers: the same text on every build.
    const long long tenths = (static_cast<long long>(frames) * ql::FRAME_TIME + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

void LevelSelect::play() {
    // Set first so that later events in this frame and any draw before the deletion are ignored.
    closed = true;
    LevelParser& parser = LevelParser::getInstance();
    parser.setEscapeQuits(true);
    ql::WorldManager::getInstance().queueDelete(this);
    // As Enter on the title does: the jump sound is loaded when play starts.
    StartupResources::loadJumpSound();
    parser.playFrom(choice);
}

void LevelSelect::backToTitle() {
    closed = true;
    // The sequence has already let this release pass (it comes first in the world).
    LevelParser::getInstance().setEscapeQuits(true);
    ql::WorldManager::getInstance().queueDelete(this);
    TitleMenu::putUp(&store);
}

int LevelSelect::eventHandler(const ql::Event* event) {
    // Once closed, even a keyboard event goes unhandled.
    if (closed || !event->hasType(ql::EventKeyboard::TYPE)) return 0;
    const auto* keyboard = static_cast<const ql::EventKeyboard*>(event);
    // The press is also reported as handled, so nothing else acts on it. Only the release leaves
    // the screen.
    if (keyboard->key == ql::key::ESCAPE) {
        if (keyboard->action == ql::KEY_RELEASE) backToTitle();
        return 1;
    }
    // Releases of any key other than Escape are not handled.
    if (keyboard->action != ql::KEY_PRESS) return 0;
    // At a limit the move condition is false and the chain falls through, so Up on the first level
    // returns 0. Levels past lastChoosable cannot be chosen.
    if (isUp(keyboard->key) && choice > 0)
        --choice;
    else if (isDown(keyboard->key) && choice < lastChoosable())
        ++choice;
    else if (keyboard->key == ql::key::ENTER)
        play();
    else
        return 0;
    return 1;
}

void LevelSelect::draw() {
    if (closed) return;
    const LevelParser& parser = LevelParser::getInstance();
    const Progress& progress = store.progress();
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    const float middle = static_cast<float>(ql::GRID_COLUMNS / 2);
    display.drawString(ql::Vector(middle, HEADING_ROW), "CHOOSE A LEVEL");
    drawText(2, COLUMNS_ROW, "#", ql::CYAN);
    drawText(NAME_COLUMN, COLUMNS_ROW, "level", ql::CYAN);
    drawText(DEATHS_COLUMN, COLUMNS_ROW, "fewest deaths", ql::CYAN);
    drawText(TIME_COLUMN, COLUMNS_ROW, "best time", ql::CYAN);

    const int first = firstShown();
    const int last = lastChoosable();
    // With fewer than 16 levels, only that many rows are drawn.
    for (int row = 0; row < VISIBLE_ROWS && first + row < parser.levelCount; ++row) {
        const int level = first + row;
        const int y = FIRST_LIST_ROW + row;
        // Yellow marks the choice, white the other levels reached, and magenta the levels not yet
        // reached.
        const int color = level == choice ? ql::YELLOW : (level <= last ? ql::WHITE : ql::MAGENTA);
        if (level == choice) drawText(0, y, ">", color);
        // Right-aligned in three columns.
        const std::string number = std::to_string(level + 1);
        // Numbers end at column 3: "7" is drawn at column 3 and "24" at columns 2 and 3.
        drawText(4 - static_cast<int>(number.size()), y, number, color);
        drawText(NAME_COLUMN, y, LevelTeachings::name(parser.levels[level]), color);
        const Progress::Best& best = progress.best(level);
        if (best.finished) {
            drawText(DEATHS_COLUMN, y, std::to_string(best.deaths), color);
            drawText(TIME_COLUMN, y, seconds(best.frames), color);
        } else {
            drawText(DEATHS_COLUMN, y, level <= last ? "not finished yet" : "not reached yet", color);
        }
    }
    // Marks for levels scrolled out of view.
    if (first > 0) drawText(1, FIRST_LIST_ROW - 1, "^", ql::CYAN);
    if (first + VISIBLE_ROWS < parser.levelCount) drawText(1, FIRST_LIST_ROW + VISIBLE_ROWS, "v", ql::CYAN);

    // Empty for a path that is not one of the game's own levels, in which case no teaching line is
    // drawn.
    const char* teaching = LevelTeachings::of(parser.levels[choice]);
    if (*teaching) display.drawString(ql::Vector(middle, TEACHING_ROW), std::string("teaches: ") + teaching);
    display.drawString(ql::Vector(middle, KEYS_ROW),
                       "W/S or Up/Down choose   Enter plays   Escape: the title");
}
