/*
 * A bullet takes its sprite and velocity from its direction, asks for its own deletion once
 * outside the world, kills the player it moves into, and detaches itself from its gun when
 * destroyed.
 */
#include "Bullet.h"

#include "EngineEvents.h"
#include "GunEnemy.h"
#include "KillPlayer.h"
#include "LogManager.h"
#include "ResourceManager.h"
#include "WorldManager.h"

Bullet::Bullet(const ql::Vector& position, int direction) : gun(nullptr) {
    const char* spriteName = nullptr;
    // Any direction other than 1 or -1 leaves spriteName null. The bullet then gets no sprite,
    // logs no warning, and below gets no velocity.
    if (direction == 1)
        spriteName = "bulletright";
    else if (direction == -1)
        spriteName = "bulletleft";
    if (spriteName) {
        if (ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(spriteName)) {
            setSprite(sprite);
            setSpriteSlowdown(5);
        } else {
            ql::LogManager::getInstance().writeLog("Bullet::Bullet(): Warning! Sprite '%s' not found",
                                                   spriteName);
        }
    }
    setType("Bullet");
    if (direction == 1)
        setVelocity(ql::Vector(BULLET_SPEED, 0.0f));
    else if (direction == -1)
        setVelocity(ql::Vector(-BULLET_SPEED, 0.0f));
    setPosition(position);
    setSolidity(ql::SOFT);
}

Bullet::~Bullet() {
    // The gun's ring must never point at a deleted bullet.
    if (gun) gun->forgetBullet(this);
}

int Bullet::eventHandler(const ql::Event* event) {
    if (event->hasType(ql::EventOut::TYPE)) {
        // Queued rather than deleted here, because this handler is still running on the object.
        ql::WorldManager::getInstance().queueDelete(this);
        return 1;
    }
    if (event->hasType(ql::EventCollision::TYPE)) {
        // Only a bullet moving into the player names it as the other party.
        if (static_cast<const ql::EventCollision*>(event)->other->getType() == "Player") killPlayer();
        // Every collision is reported as handled. A collision with anything other than the player
        // leaves the bullet flying as before.
        return 1;
    }
    return 0;
}
