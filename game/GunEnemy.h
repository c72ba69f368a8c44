#ifndef GUN_ENEMY_H
#define GUN_ENEMY_H

#include "Object.h"

class Bullet;

/// Steps between two shots.
constexpr int FIRE_PERIOD = 61;
/// Number of recent bullets a gun remembers.
constexpr int BULLET_RING_SIZE = 4;

/// A SOFT turret that fires a Bullet every 61 steps with the sound "fire".
/// Remembers its last four bullets; when destroyed it takes those still
/// about out of the world and has them deleted in the deletion pass.
class GunEnemy : public ql::Object {
public:
    /// 1 faces and fires right, -1 left; any other value: no picture and no
    /// bullets (the sound still plays).
    explicit GunEnemy(int direction);
    ~GunEnemy() override;

    /// Handles "ql::step" only.
    int eventHandler(const ql::Event* event) override;

    /// Called by a bullet as it is destroyed: clears its slot in the ring.
    void forgetBullet(const Bullet* bullet);

    /// 1 right, -1 left, anything else fires nothing.
    int fireDirection;
    /// Steps counted towards the next shot (a shot when it exceeds 60).
    int fireCounter;
    /// The last four bullets fired; null where empty or already destroyed.
    /// Not owned while the gun lives.
    Bullet* recentBullets[BULLET_RING_SIZE];
    /// Slot of recentBullets for the next bullet, 0..3.
    int nextBulletSlot;
};

#endif
