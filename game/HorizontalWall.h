#ifndef HORIZONTAL_WALL_H
#define HORIZONTAL_WALL_H

#include "Object.h"

/// A row of "#" cells (floors, ceilings, ledges): SOLID, altitude 1, type
/// "HorizontalWall". Its box is length wide and half a cell high, so a fast
/// faller can pass through it in one step.
class HorizontalWall : public ql::Object {
public:
    /// length in cells; 0 or less draws nothing.
    explicit HorizontalWall(int length);

    /// "#" in WHITE at (x + i, y) for i in 0..length-1.
    void draw() override;

    int length;
};

#endif
