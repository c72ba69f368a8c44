/*
 * Builds a fixed run of wall cells that a matching button toggles between drawn and SOLID, and
 * hidden and GHOST; toggleCount together with retrigger lets a one-shot wall switch only once.
 */
#include "SwitchedWall.h"

#include "Color.h"
#include "GameEvents.h"

SwitchedWall::SwitchedWall(int length, const std::string& type, RunDirection direction)
    : length(length),
      invisible(false),
      retrigger(false),
      toggleCount(0),
      direction(direction) {
    setAltitude(3);
    setType(type);
    setSolidity(ql::SOLID);
    const float extent = static_cast<float>(length);
    const bool across = direction == RunDirection::ACROSS;
    // The box runs along the direction: length 6 ACROSS gives a 6 × 1 box, otherwise 1 × 6.
    setBox(ql::Box(ql::Vector(0, 0), across ? extent : 1.0f, across ? 1.0f : extent));
}

void SwitchedWall::setInvisible(bool value) {
    invisible = value;
    setSolidity(invisible ? ql::GHOST : ql::SOLID);
}

int SwitchedWall::eventHandler(const ql::Event* event) {
    if (!event->hasType(EventButton::TYPE)) return 0;
    if (!retrigger && toggleCount != 0) return 0;
    const ql::Vector& trigger = static_cast<const EventButton*>(event)->triggerPosition;
    const ql::Vector& position = getPosition();
    // Both coordinates must match exactly.
    if (trigger.x != position.x || trigger.y != position.y) return 0;
    setInvisible(!invisible);
    ++toggleCount;
    return 1;
}

void SwitchedWall::draw() {
    if (!invisible) drawCellRun(getPosition(), length, direction, '#', ql::BLUE);
}
