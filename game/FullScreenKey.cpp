/*
 * Makes a parked, intangible object that toggles full-screen mode when F11 is pressed.
 */
#include "FullScreenKey.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "Keys.h"

FullScreenKey::FullScreenKey() {
    setType("FullScreenKey");
    setSolidity(ql::GHOST);
    setPosition(ql::Vector(-10, -10));
}

int FullScreenKey::eventHandler(const ql::Event* event) {
    if (!event->hasType(ql::EventKeyboard::TYPE)) return 0;
    const auto* keyboard = static_cast<const ql::EventKeyboard*>(event);
    if (keyboard->key == ql::key::F11 && keyboard->action == ql::KEY_PRESS)
        ql::DisplayManager::getInstance().toggleFullScreen();
    // Returns 0 even after toggling, so the key is reported as unhandled.
    return 0;
}
