#include "TitleMenu.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "LevelParser.h"
#include "LevelSelect.h"
#include "LevelTeachings.h"
#include "ProgressStore.h"
#include "Splash.h"
#include "StartupResources.h"
#include "WorldManager.h"

namespace {

constexpr float CONTINUE_ROW = 20;
constexpr float SELECT_ROW = 21;

} // namespace

void TitleMenu::putUp(const ProgressStore* store) {
    auto* title = new ql::Splash; // deletes itself on Enter
    if (store && !store->progress().isEmpty()) new TitleMenu(title, *store);
}

TitleMenu::TitleMenu(ql::Splash* title, const ProgressStore& store) : title(title), store(store) {
    setType("TitleMenu");
    // Drawn over the whole screen, in nobody's way.
    setSolidity(ql::GHOST);
    setBox(
        ql::Box(ql::Vector(0, 0), static_cast<float>(ql::GRID_COLUMNS), static_cast<float>(ql::GRID_ROWS)));
}

int TitleMenu::continueLevel() const {
    const int last = LevelParser::getInstance().levelCount - 1;
    const int furthest = store.progress().furthest();
    return furthest < 0 ? 0 : (furthest > last ? last : furthest);
}

void TitleMenu::leave() {
    // The Splash heard this key before this object did (it is earlier in
    // the world), so it may go at once; nothing else holds it.
    delete title;
    title = nullptr;
    ql::WorldManager::getInstance().queueDelete(this);
}

int TitleMenu::eventHandler(const ql::Event* event) {
    if (!title || !event->hasType(ql::EventKeyboard::TYPE)) return 0;
    const auto* keyboard = static_cast<const ql::EventKeyboard*>(event);
    if (keyboard->key == ql::key::ENTER) {
        // The Splash has already started the first level and deleted itself.
        title = nullptr;
        ql::WorldManager::getInstance().queueDelete(this);
        return 1;
    }
    if (keyboard->action != ql::KEY_PRESS) return 0;
    if (keyboard->key == CONTINUE_KEY) {
        const int level = continueLevel();
        leave();
        // As Enter does: the jump sound is loaded when play starts.
        StartupResources::loadJumpSound();
        LevelParser::getInstance().playFrom(level);
        return 1;
    }
    if (keyboard->key == SELECT_KEY) {
        leave();
        new LevelSelect(store);
        return 1;
    }
    return 0;
}

void TitleMenu::draw() {
    if (!title) return;
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    const LevelParser& parser = LevelParser::getInstance();
    const int level = continueLevel();
    const float middle = static_cast<float>(ql::GRID_COLUMNS / 2);
    display.drawString(ql::Vector(middle, CONTINUE_ROW), "press C to continue at level " +
                                                             std::to_string(level + 1) + ", " +
                                                             LevelTeachings::name(parser.levels[level]));
    display.drawString(ql::Vector(middle, SELECT_ROW), "press S to choose a level");
}
