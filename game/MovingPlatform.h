#ifndef MOVING_PLATFORM_H
#define MOVING_PLATFORM_H

#include "SwitchedWall.h"

/// A bridge: a row of length cells that buttons switch on and off. Type
/// "MovingPlatform", box length wide and one cell high.
class MovingPlatform : public SwitchedWall {
public:
    explicit MovingPlatform(int length) : SwitchedWall(length, "MovingPlatform", RunDirection::ACROSS) {}
};

#endif
