#ifndef BULLET_H
#define BULLET_H

#include "Object.h"
#include "Vector.h"

class GunEnemy;

/// Bullet speed in cells per step.
constexpr float BULLET_SPEED = 0.5f;

/// A SOFT shot flying straight at 0.5 cells per step (moved by the frame
/// loop's move pass); kills the player it moves into and is queued for
/// deletion once outside the world.
class Bullet : public ql::Object {
public:
    /// direction 1 flies right, -1 left, anything else stands still. Placed
    /// at position with no collision test.
    Bullet(const ql::Vector& position, int direction);
    ~Bullet() override;

    /// Handles "ql::out" and "ql::collision".
    int eventHandler(const ql::Event* event) override;

    /// The gun that remembers this bullet (not owned), or null. The gun sets
    /// it when firing and clears it when it is destroyed.
    void setGun(GunEnemy* newGun) { gun = newGun; }
    GunEnemy* getGun() const { return gun; }

private:
    GunEnemy* gun;
};

#endif
