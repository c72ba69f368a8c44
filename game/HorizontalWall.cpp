#include "HorizontalWall.h"

#include "Color.h"
#include "DisplayManager.h"
#include "WorldManager.h"

#include <algorithm>

HorizontalWall::HorizontalWall(int length) : length(length) {
    setAltitude(1);
    setType("HorizontalWall");
    setSolidity(ql::SOLID);
    setBox(ql::Box(ql::Vector(0, 0), static_cast<float>(length), 0.5f));
}

void HorizontalWall::draw() {
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    const ql::Vector& position = getPosition();
    // Cells beyond the view are skipped, so a huge length costs no time.
    const ql::Box& view = ql::WorldManager::getInstance().getView();
    const double before = static_cast<double>(view.corner.x) - position.x - 1.0;
    const double after = static_cast<double>(view.corner.x) + view.horizontal - position.x + 2.0;
    const int first = static_cast<int>(std::clamp(before, 0.0, 1e9));
    const int last = static_cast<int>(std::clamp(after, 0.0, static_cast<double>(std::max(length, 0))));
    for (int i = first; i < last; ++i)
        display.drawCell(ql::Vector(position.x + static_cast<float>(i), position.y), '#', ql::WHITE);
}
