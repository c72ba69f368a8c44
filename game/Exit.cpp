/*
 * Makes the level's goal object and turns a collision involving the Player into a next-level
 * broadcast.
 */
#include "Exit.h"

#include "EngineEvents.h"
#include "GameEvents.h"
#include "LogManager.h"
#include "ResourceManager.h"
#include "Sprite.h"
#include "WorldManager.h"

Exit::Exit() {
    ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite("exit");
    if (sprite) {
        setSprite(sprite);
        setSpriteSlowdown(0);
    } else {
        ql::LogManager::getInstance().writeLog("Exit::Exit(): Warning! Sprite '%s' not found", "exit");
    }
    setSpriteCentered(false);
    setAltitude(1);
    setType("Exit");
    setSolidity(ql::SOLID);
}

int Exit::eventHandler(const ql::Event* event) {
    if (!event->hasType(ql::EventCollision::TYPE)) return 0;
    const auto* collision = static_cast<const ql::EventCollision*>(event);
    // Either side of the collision may be the Player, so both the object hit and the mover are
    // checked, each skipped when null.
    const bool player = (collision->other && collision->other->getType() == "Player") ||
                        (collision->mover && collision->mover->getType() == "Player");
    if (!player) return 0;
    ql::WorldManager::getInstance().broadcast(EventNextLevel());
    // Returning 1 marks the collision as handled.
    return 1;
}
