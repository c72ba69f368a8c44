/*
 * Builds a stationary turret that counts steps, then spawns a Bullet beside itself and plays
 * "fire". Bullets go into a four-slot ring that wraps, each new one evicting the slot's previous
 * bullet, and a dying bullet clears its own slot through forgetBullet. The destructor detaches and
 * removes the remembered bullets.
 */
#include "GunEnemy.h"

#include "Bullet.h"
#include "DisplayManager.h"
#include "EngineEvents.h"
#include "Event.h"
#include "LogManager.h"
#include "ResourceManager.h"
#include "WorldManager.h"

GunEnemy::GunEnemy(int direction)
    : fireDirection(direction),
      fireCounter(0),
      recentBullets{},
      nextBulletSlot(0) {
    setSpriteCentered(false);
    setSolidity(ql::SOFT);
    const char* spriteName = nullptr;
    if (direction == 1)
        spriteName = "gunenemyright";
    else if (direction == -1)
        spriteName = "gunenemyleft";
    if (spriteName) {
        if (ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(spriteName)) {
            setSprite(sprite);
            setSpriteSlowdown(0);
        } else {
            ql::LogManager::getInstance().writeLog("GunEnemy::GunEnemy(): Warning! Sprite '%s' not found",
                                                   spriteName);
        }
    }
    setAltitude(3);
    setType("GunEnemy");
    const float rows = static_cast<float>(ql::DisplayManager::getInstance().getRows());
    // Starts at x 7, halfway down the screen: with 30 rows, y is 15.
    setPosition(ql::Vector(7.0f, rows * 0.5f));
}

GunEnemy::~GunEnemy() {
    ql::WorldManager& world = ql::WorldManager::getInstance();
    for (Bullet*& bullet : recentBullets) {
        if (!bullet) continue;
        // Detaching first means the bullet's own destruction will not call back into this dying
        // gun.
        bullet->setGun(nullptr);
        world.removeObject(bullet);
        // Released in the deletion pass under way (or the next one); a bullet
        // already queued there after leaving the world stays queued once.
        if (!world.pendingDeletions().contains(bullet) && world.queueDelete(bullet) != 0) delete bullet;
        bullet = nullptr;
    }
}

int GunEnemy::eventHandler(const ql::Event* event) {
    if (!event->hasType(ql::EventStep::TYPE)) return 0;
    // From 0 the first shot comes on the 62nd step; resetting to 1 then gives 60 counting steps
    // plus the firing one, so shots are 61 steps apart.
    if (fireCounter > FIRE_PERIOD - 1) {
        Bullet* bullet = nullptr;
        const ql::Vector position = getPosition();
        if (fireDirection == 1)
            bullet = new Bullet(ql::Vector(position.x + getBox().horizontal, position.y), 1);
        else if (fireDirection == -1)
            bullet = new Bullet(position, -1);
        if (bullet) {
            // The bullet it replaces is forgotten: it flies on but no longer
            // reports to this gun.
            if (Bullet* forgotten = recentBullets[nextBulletSlot]) forgotten->setGun(nullptr);
            recentBullets[nextBulletSlot] = bullet;
            bullet->setGun(this);
        }
        nextBulletSlot = (nextBulletSlot + 1) % BULLET_RING_SIZE;
        ql::ResourceManager::getInstance().playSound("fire");
        fireCounter = 1;
    } else {
        ++fireCounter;
    }
    return 1;
}

void GunEnemy::forgetBullet(const Bullet* bullet) {
    for (Bullet*& slot : recentBullets)
        if (slot == bullet) slot = nullptr;
}
