#include "CellRun.h"

#include "DisplayManager.h"
#include "WorldManager.h"

#include <algorithm>
#include <cmath>

namespace {
/// A glyph reaches a little past its cell: cells up to this far outside the
/// view are still drawn.
constexpr double MARGIN = 2.0;
} // namespace

int drawCellRun(const ql::Vector& start, int length, RunDirection direction, char character, int color) {
    if (length <= 0) return 0;
    const bool across = direction == RunDirection::ACROSS;
    const ql::Box& view = ql::WorldManager::getInstance().getView();
    const double along = across ? start.x : start.y;
    const double beside = across ? start.y : start.x;
    const double alongStart = across ? view.corner.x : view.corner.y;
    const double alongEnd = alongStart + (across ? view.horizontal : view.vertical);
    const double besideStart = across ? view.corner.y : view.corner.x;
    const double besideEnd = besideStart + (across ? view.vertical : view.horizontal);
    // Written so that NaN fails: a run beside the view, or nowhere, shows nothing.
    if (!(beside > besideStart - MARGIN && beside < besideEnd + MARGIN)) return 0;
    if (std::isnan(along)) return 0;

    // The indices i with alongStart - MARGIN < along + i < alongEnd + MARGIN.
    // In double every float origin and int index is exact, and both bounds
    // are clamped to [0, length] before they become integers, so no origin
    // (infinities included) or length can overflow.
    const double count = static_cast<double>(length);
    const double low = std::floor(alongStart - MARGIN - along) + 1.0;
    const double high = std::ceil(alongEnd + MARGIN - along);
    const long long first = static_cast<long long>(std::clamp(low, 0.0, count));
    const long long last = static_cast<long long>(std::clamp(high, 0.0, count));

    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    // Headless searches draw thousands of wall cells a second that nobody
    // sees: there one cell leaves the colour the whole run would.
    const long long end = display.drawsCells() ? last : std::min(last, first + 1);
    for (long long i = first; i < end; ++i) {
        // Added in double and rounded once: a float index far from 0 would
        // round first and put the cell somewhere else.
        const float place = static_cast<float>(along + static_cast<double>(i));
        const ql::Vector cell = across ? ql::Vector(place, start.y) : ql::Vector(start.x, place);
        display.drawCell(cell, character, color);
    }
    return static_cast<int>(std::max(last - first, 0LL));
}
