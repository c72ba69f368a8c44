#ifndef MOVING_WALL_H
#define MOVING_WALL_H

#include "Object.h"

/// A column of blue "#" cells that a button switches between present (drawn,
/// SOLID) and absent (hidden, GHOST). Type "MovingWall", altitude 3, box one
/// cell wide and length high. It never travels.
class MovingWall : public ql::Object {
public:
    /// length in cells; starts present, one-shot, never toggled.
    explicit MovingWall(int length);

    /// "button" whose triggerPosition equals the position exactly: toggles,
    /// unless one-shot (retrigger false) and already toggled once.
    int eventHandler(const ql::Event* event) override;
    /// Nothing while invisible; else "#" in BLUE at (x, y + i), i < length.
    void draw() override;

    /// Sets invisible and the solidity that goes with it.
    void setInvisible(bool value);

    int length;
    bool invisible;
    bool retrigger;
    int toggleCount;
};

#endif
