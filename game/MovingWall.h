#ifndef MOVING_WALL_H
#define MOVING_WALL_H

#include "SwitchedWall.h"

/// A door: a column of length cells that buttons switch on and off. Type
/// "MovingWall", box one cell wide and length high (not length - 1 as a
/// VerticalWall's).
class MovingWall : public SwitchedWall {
public:
    explicit MovingWall(int length) : SwitchedWall(length, "MovingWall", RunDirection::DOWN) {}
};

#endif
