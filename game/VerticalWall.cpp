#include "VerticalWall.h"

#include "Color.h"
#include "DisplayManager.h"
#include "WorldManager.h"

#include <algorithm>

VerticalWall::VerticalWall(int length) : length(length) {
    setAltitude(3);
    setType("VerticalWall");
    setSolidity(ql::SOLID);
    // Computed in double: length - 1 must not overflow for the smallest int.
    setBox(ql::Box(ql::Vector(0, 0), 1.0f, static_cast<float>(static_cast<double>(length) - 1.0)));
}

void VerticalWall::draw() {
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    const ql::Vector& position = getPosition();
    // Cells beyond the view are skipped, so a huge length costs no time.
    const ql::Box& view = ql::WorldManager::getInstance().getView();
    const double before = static_cast<double>(view.corner.y) - position.y - 1.0;
    const double after = static_cast<double>(view.corner.y) + view.vertical - position.y + 2.0;
    const int first = static_cast<int>(std::clamp(before, 0.0, 1e9));
    const int last = static_cast<int>(std::clamp(after, 0.0, static_cast<double>(std::max(length, 0))));
    for (int i = first; i < last; ++i)
        display.drawCell(ql::Vector(position.x, position.y + static_cast<float>(i)), '#', ql::WHITE);
}
