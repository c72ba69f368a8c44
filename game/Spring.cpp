/*
 * Builds a soft spring that, when a cube or the player moves into it, sets the mover's vertical
 * speed to the spring's intensity and plays the "spring" sound; every other collision is left
 * unhandled.
 */
#include "Spring.h"

#include "Cube.h"
#include "EngineEvents.h"
#include "LogManager.h"
#include "Player.h"
#include "ResourceManager.h"

namespace {
constexpr const char* SPRING_SPRITE = "spring";
} // namespace

Spring::Spring(float intensity) : intensity(intensity) {
    setSpriteCentered(false);
    if (ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(SPRING_SPRITE)) {
        setSprite(sprite);
        setSpriteSlowdown(0);
    } else {
        ql::LogManager::getInstance().writeLog("Spring::Spring(): Warning! Sprite '%s' not found",
                                               SPRING_SPRITE);
    }
    setAltitude(3);
    setType("Spring");
    setSolidity(ql::SOFT);
}

int Spring::eventHandler(const ql::Event* event) {
    if (!event->hasType(ql::EventCollision::TYPE)) return 0;
    // Only the mover counts, not the other party of the collision.
    ql::Object* mover = static_cast<const ql::EventCollision*>(event)->mover;
    if (mover->getType() == "Cube") {
        static_cast<Cube*>(mover)->verticalSpeed = intensity;
        ql::ResourceManager::getInstance().playSound("spring");
        return 1;
    }
    if (mover->getType() == "Player") {
        Player* player = static_cast<Player*>(mover);
        player->verticalSpeed = intensity;
        // Only the player is also marked airborne; a cube gets the speed alone.
        player->airborne = true;
        ql::ResourceManager::getInstance().playSound("spring");
        return 1;
    }
    return 0;
}
