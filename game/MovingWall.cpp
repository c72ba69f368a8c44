/*
 * A vertical column of length cells that is drawn as blue '#' at altitude 3 while solid. A button
 * event whose trigger position equals the wall's position flips it between visible and solid and
 * invisible and ghost. Unless retrigger is set, only the first such event acts.
 */
#include "MovingWall.h"

#include "Color.h"
#include "DisplayManager.h"
#include "GameEvents.h"
#include "WorldManager.h"

#include <algorithm>

MovingWall::MovingWall(int length) : length(length), invisible(false), retrigger(false), toggleCount(0) {
    setAltitude(3);
    setType("MovingWall");
    setSolidity(ql::SOLID);
    setBox(ql::Box(ql::Vector(0, 0), 1.0f, static_cast<float>(length)));
}

// Solidity follows visibility, so a hidden wall can be passed through.
void MovingWall::setInvisible(bool value) {
    invisible = value;
    setSolidity(invisible ? ql::GHOST : ql::SOLID);
}

int MovingWall::eventHandler(const ql::Event* event) {
    if (event->getType() != "button") return 0;
    // Without retrigger, every event after the first toggle is ignored, which makes the wall
    // one-shot.
    if (!retrigger && toggleCount != 0) return 0;
    const ql::Vector& trigger = static_cast<const EventButton*>(event)->triggerPosition;
    const ql::Vector& position = getPosition();
    // An exact float comparison: the trigger must name the wall's top cell.
    if (trigger.x != position.x || trigger.y != position.y) return 0;
    setInvisible(!invisible);
    ++toggleCount;
    return 1;
}

void MovingWall::draw() {
    if (invisible) return;
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    const ql::Vector& position = getPosition();
    // Cells beyond the view are skipped, so a huge length costs no time.
    const ql::Box& view = ql::WorldManager::getInstance().getView();
    // These give the range of cells near the view. For a view at y 10 that is 20 rows tall and a
    // wall at y 5 with length 40: before = 10 - 5 - 1 = 4 and after = 10 + 20 - 5 + 2 = 27, so
    // cells 4 to 26 are drawn.
    const double before = static_cast<double>(view.corner.y) - position.y - 1.0;
    const double after = static_cast<double>(view.corner.y) + view.vertical - position.y + 2.0;
    const int first = static_cast<int>(std::clamp(before, 0.0, 1e9));
    // The end is capped at length, and a negative length draws nothing.
    const int last = static_cast<int>(std::clamp(after, 0.0, static_cast<double>(std::max(length, 0))));
    for (int i = first; i < last; ++i) display.drawCell(ql::Vector(position.x, position.y + static_cast<float>(i)), '#', ql::BLUE);
}
