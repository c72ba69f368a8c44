#ifndef MOVING_PLATFORM_H
#define MOVING_PLATFORM_H

#include "Object.h"

/// A row of blue "#" cells that a button switches between present (drawn,
/// SOLID) and absent (hidden, GHOST). Type "MovingPlatform", altitude 3, box
/// length wide and one cell high. It never travels.
class MovingPlatform : public ql::Object {
public:
    /// length in cells; starts present, one-shot, never toggled.
    explicit MovingPlatform(int length);

    /// "button" whose triggerPosition equals the position exactly: toggles,
    /// unless one-shot (retrigger false) and already toggled once.
    int eventHandler(const ql::Event* event) override;
    /// Nothing while invisible; else "#" in BLUE at (x + i, y), i < length.
    void draw() override;

    /// Sets invisible and the solidity that goes with it.
    void setInvisible(bool value);

    int length;
    bool invisible;
    bool retrigger;
    int toggleCount;
};

#endif
