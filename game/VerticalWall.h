#ifndef VERTICAL_WALL_H
#define VERTICAL_WALL_H

#include "Object.h"

/// A column of "#" cells: SOLID, altitude 3, type "VerticalWall". Its box is
/// one cell wide and length - 1 high (a length of 1 collides along its row).
class VerticalWall : public ql::Object {
public:
    /// length in cells; 0 or less draws nothing.
    explicit VerticalWall(int length);

    /// "#" in WHITE at (x, y + i) for i in 0..length-1.
    void draw() override;

    int length;
};

#endif
