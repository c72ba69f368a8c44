#ifndef TWO_WAY_ENEMY_H
#define TWO_WAY_ENEMY_H

#include "Object.h"
#include "RestartAware.h"
#include "Vector.h"

/// Walks one cell per step between two columns (one past each, inclusive
/// limits) and falls. Kills the player on any contact except a stomp from
/// above, which bounces the player and defeats the enemy: it leaves the world
/// and ignores every event from then on. Created by a "twoway" record.
class TwoWayEnemy : public ql::Object, public RestartAware {
public:
    TwoWayEnemy();

    /// Handles "ql::step", "spike" and "ql::collision"; nothing once defeated.
    /// A spike defeats it, except in its restartFrame.
    int eventHandler(const ql::Event* event) override;

    /// Moves by vertical cells if that is not 0, else by horizontal cells,
    /// inside the screen (a refused fall zeroes verticalSpeed). 0 when moved.
    int tryMove(float vertical, float horizontal);

    /// Cells per step downward (negative: upward).
    float verticalSpeed;
    /// Only x is used: the enemy turns once its x is below leftLimit.x.
    ql::Vector leftLimit;
    /// Only x is used: the enemy turns once its x is beyond rightLimit.x.
    ql::Vector rightLimit;
    /// 1 while walking right, -1 while walking left.
    int patrolDirection;
    /// The frame (GameManager step count) of the restart that built it; -1
    /// when no restart did. Every death in that frame shares that one
    /// restart, so a spike then ends the level before this one, not this
    /// one's enemy.
    int restartFrame = -1;

    void builtByRestartIn(int frame) override { restartFrame = frame; }

private:
    void defeat();
    int handleStep();
    int handleCollision(const ql::Event* event);

    /// Out of the world and deaf to events.
    bool defeated;
};

#endif
