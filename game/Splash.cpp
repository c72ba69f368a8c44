#include "Splash.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "GameEvents.h"
#include "Keys.h"
#include "LevelParser.h"
#include "LogManager.h"
#include "ResourceManager.h"
#include "Sprite.h"
#include "StartupResources.h"

namespace ql {

namespace {

// Looks a picture up, warning when it is missing (the Splash then draws nothing).
Sprite* findPicture(const char* name) {
    Sprite* sprite = ResourceManager::getInstance().getSprite(name);
    if (!sprite) LogManager::getInstance().writeLog("Splash::Splash(): Warning! Sprite '%s' not found", name);
    return sprite;
}

} // namespace

Splash::Splash() {
    Sprite* sprite = findPicture("splash");
    setSprite(sprite);
    const int width = sprite ? sprite->getWidth() : 0;
    const int height = sprite ? sprite->getHeight() : 0;
    const DisplayManager& display = DisplayManager::getInstance();
    setPosition(Vector(static_cast<float>(display.getColumns() / 2 - width / 2),
                       static_cast<float>(display.getRows() / 2 - height / 2)));
    setSpriteSlowdown(3);
    setSpriteIndex(0);
    setTransparency('.');
    setSpriteCentered(false);
}

int Splash::eventHandler(const Event* event) {
    if (event->hasType(ql::EventKeyboard::TYPE)) {
        if (static_cast<const EventKeyboard*>(event)->key != key::ENTER) return 1;
        StartupResources::loadJumpSound();
        LevelParser::getInstance().nextLevel();
        // Nothing of this object may be touched after this line.
        delete this;
        return 1;
    }
    if (event->hasType(EventGameOver::TYPE)) {
        // Without the picture the sprite is cleared, so nothing is drawn.
        setSprite(findPicture("gameOver"));
        setSpriteSlowdown(15);
        return 1;
    }
    return 0;
}

} // namespace ql
