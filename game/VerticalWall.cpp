#include "VerticalWall.h"

#include "CellRun.h"
#include "Color.h"

VerticalWall::VerticalWall(int length) : length(length) {
    setAltitude(3);
    setType("VerticalWall");
    setSolidity(ql::SOLID);
    // Computed in double: length - 1 must not overflow for the smallest int.
    setBox(ql::Box(ql::Vector(0, 0), 1.0f, static_cast<float>(static_cast<double>(length) - 1.0)));
}

void VerticalWall::draw() {
    drawCellRun(getPosition(), length, RunDirection::DOWN, '#', ql::WHITE);
}
