#include "CellRun.h"

#include "DisplayManager.h"
#include "WorldManager.h"

#include <algorithm>

void drawCellRun(const ql::Vector& start, int length, RunDirection direction, char character, int color) {
    const bool across = direction == RunDirection::ACROSS;
    const ql::Box& view = ql::WorldManager::getInstance().getView();
    const double viewStart = across ? view.corner.x : view.corner.y;
    const double viewExtent = across ? view.horizontal : view.vertical;
    const double origin = across ? start.x : start.y;
    // A cell drawn a little outside the view is harmless; one far outside is wasted work.
    const double before = viewStart - origin - 1.0;
    const double after = viewStart + viewExtent - origin + 2.0;
    const int first = static_cast<int>(std::clamp(before, 0.0, 1e9));
    const int last = static_cast<int>(std::clamp(after, 0.0, static_cast<double>(std::max(length, 0))));

    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    for (int i = first; i < last; ++i) {
        const float offset = static_cast<float>(i);
        const ql::Vector cell =
            across ? ql::Vector(start.x + offset, start.y) : ql::Vector(start.x, start.y + offset);
        display.drawCell(cell, character, color);
    }
}
