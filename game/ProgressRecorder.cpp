#include "ProgressRecorder.h"

#include "EngineEvents.h"
#include "GameEvents.h"
#include "GameManager.h"
#include "Keys.h"
#include "LevelParser.h"
#include "ProgressStore.h"

ProgressRecorder::ProgressRecorder(ProgressStore& store) : store(store) {
    setType("ProgressRecorder");
    setSolidity(ql::GHOST);
    setPosition(ql::Vector(-10, -10));
}

void ProgressRecorder::enter(int level, int frame) {
    levelInPlay = level;
    deaths = 0;
    attemptStart = frame;
    deathFrame = -1;
    const LevelParser& parser = LevelParser::getInstance();
    if (level >= 0 && level < parser.levelCount) store.reached(level);
}

int ProgressRecorder::eventHandler(const ql::Event* event) {
    const int frame = ql::GameManager::getInstance().getStepCount();
    const LevelParser& parser = LevelParser::getInstance();
    const bool playing = levelInPlay >= 0 && levelInPlay < parser.levelCount;
    if (event->hasType(ql::EventStep::TYPE)) {
        // Enter, continue and the level select start a level without an event of their own.
        if (parser.currentLevel != levelInPlay) enter(parser.currentLevel, frame);
    } else if (event->hasType(EventNextLevel::TYPE)) {
        if (!playing) return 0;
        store.finished(levelInPlay, deaths, frame - attemptStart);
        // The sequence, first in the world, has already moved on; the next
        // level's first step is the coming frame's.
        enter(parser.currentLevel, frame + 1);
    } else if (event->hasType(EventReload::TYPE)) {
        if (!playing) return 0;
        attemptStart = frame;
        if (frame != deathFrame) {
            ++deaths;
            deathFrame = frame;
        }
    } else if (event->hasType(ql::EventKeyboard::TYPE)) {
        const auto* keyboard = static_cast<const ql::EventKeyboard*>(event);
        // The Player raised this frame's reload for the key, before this
        // object heard the key: it was a restart, not a death.
        if (playing && keyboard->key == ql::key::L && keyboard->action == ql::KEY_RELEASE &&
            deathFrame == frame) {
            --deaths;
            deathFrame = -1;
        }
    }
    return 0;
}
