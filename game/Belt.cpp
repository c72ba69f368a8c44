#include "Belt.h"

#include "Cube.h"
#include "EngineEvents.h"
#include "LogManager.h"
#include "Player.h"
#include "ResourceManager.h"

Belt::Belt(float intensity) : intensity(intensity) {
    setSpriteCentered(false);
    // The picture shows the direction: "belt" carries right, "belt2" left (or not at all).
    const char* spriteName = intensity > 0.0f ? "belt" : "belt2";
    if (ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(spriteName)) {
        setSprite(sprite);
        setSpriteSlowdown(0);
    } else {
        ql::LogManager::getInstance().writeLog("Belt::Belt(): Warning! Sprite '%s' not found", spriteName);
    }
    setAltitude(3);
    setType("Belt");
    setSolidity(ql::SOFT);
}

int Belt::eventHandler(const ql::Event* event) {
    if (!event->hasType(ql::EventCollision::TYPE)) return 0;
    ql::Object* mover = static_cast<const ql::EventCollision*>(event)->mover;
    if (mover->getType() == "Cube") {
        static_cast<Cube*>(mover)->horizontalSpeed = intensity;
        ql::ResourceManager::getInstance().playSound("spring");
        return 1;
    }
    if (mover->getType() == "Player") {
        // Added, not set, and not bounded: friction is what works against it.
        static_cast<Player*>(mover)->horizontalSpeed += intensity;
        ql::ResourceManager::getInstance().playSound("spring");
        return 1;
    }
    return 0;
}
