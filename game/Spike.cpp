/*
 * Builds a solid spike whose sprite follows its direction, reports any collision involving the
 * player by broadcasting EventSpike, and takes itself out of the world when a button's trigger
 * equals its position.
 */
#include "Spike.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "GameEvents.h"
#include "LogManager.h"
#include "ResourceManager.h"
#include "WorldManager.h"

Spike::Spike(int direction) {
    const char* spriteName = nullptr;
    if (direction == 0)
        spriteName = "spike";
    else if (direction == 1)
        spriteName = "spikeleft";
    else if (direction == 2)
        spriteName = "spikeright";
    // Directions other than 0, 1 and 2 leave spriteName null, so no sprite is looked up and
    // nothing is logged.
    if (spriteName) {
        if (ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(spriteName)) {
            setSprite(sprite);
            setSpriteSlowdown(0);
        } else {
            ql::LogManager::getInstance().writeLog("Spike::Spike(): Warning! Sprite '%s' not found",
                                                   spriteName);
        }
    }
    setSpriteCentered(false);
    setAltitude(1);
    setType("Spike");
    setSolidity(ql::SOLID);
    const float rows = static_cast<float>(ql::DisplayManager::getInstance().getRows());
    // A default place, a fixed column and half the screen's rows; a level record's builder sets
    // the real position right after construction.
    setPosition(ql::Vector(7.0f, rows * 0.5f));
}

int Spike::eventHandler(const ql::Event* event) {
    if (event->hasType(ql::EventCollision::TYPE)) {
        const auto* collision = static_cast<const ql::EventCollision*>(event);
        // The player may be either party of the collision, the one moving or the other, so both
        // are checked.
        if (collision->other->getType() == "Player" || collision->mover->getType() == "Player") {
            const EventSpike spike;
            ql::WorldManager::getInstance().broadcast(spike);
            return 1;
        }
        return 0;
    }
    if (event->hasType(EventButton::TYPE)) {
        // Buttons find spikes by position alone, not by box.
        if (static_cast<const EventButton*>(event)->triggerPosition == getPosition())
            ql::WorldManager::getInstance().removeObject(this);
        return 0;
    }
    return 0;
}
