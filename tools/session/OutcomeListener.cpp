#include "OutcomeListener.h"

#include "Event.h"
#include "GameEvents.h"
#include "GameManager.h"

OutcomeListener::OutcomeListener() {
    setType("OutcomeListener");
    setSolidity(ql::GHOST);
    // Never drawn: the draw pass visits altitudes 0..4 only.
    setAltitude(-1);
    setPosition(ql::Vector(-100, -100));
}

int OutcomeListener::currentFrame() {
    // The step count is the 0-based number of the frame under way.
    return ql::GameManager::getInstance().getStepCount() + 1;
}

void OutcomeListener::forget() {
    exitCount = 0;
    firstExitFrame = -1;
    reloadCount = 0;
    gameOverFrame = -1;
}

int OutcomeListener::eventHandler(const ql::Event* event) {
    if (event->hasType(EventNextLevel::TYPE)) {
        if (exitCount++ == 0) firstExitFrame = currentFrame();
        return 0;
    }
    if (event->hasType(EventReload::TYPE)) {
        ++reloadCount;
        return 0;
    }
    if (event->hasType(EventGameOver::TYPE)) {
        if (gameOverFrame < 0) gameOverFrame = currentFrame();
        return 0;
    }
    return 0;
}
