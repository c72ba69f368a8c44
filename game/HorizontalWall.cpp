/*
 * Makes a solid wall of length cells, boxed to that width and drawn as a row of # cells.
 */
#include "HorizontalWall.h"

#include "CellRun.h"
#include "Color.h"

HorizontalWall::HorizontalWall(int length) : length(length) {
    setAltitude(1);
    setType("HorizontalWall");
    setSolidity(ql::SOLID);
    setBox(ql::Box(ql::Vector(0, 0), static_cast<float>(length), 0.5f));
}

void HorizontalWall::draw() {
    drawCellRun(getPosition(), length, RunDirection::ACROSS, '#', ql::WHITE);
}
