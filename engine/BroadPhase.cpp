#include "BroadPhase.h"

#include "Object.h"

#include <algorithm>
#include <cmath>

namespace ql {

namespace {

// 64 x 48 cells of 4 x 4 cover x from -64 to 192 and y from -64 to 128, the
// world and a wide margin; anything beyond lands in the edge cells.
constexpr float CELL_SIZE = 4.0f;
constexpr float ORIGIN_X = -64.0f;
constexpr float ORIGIN_Y = -64.0f;
constexpr int COLUMNS = 64;
constexpr int ROWS = 48;
// A box covering more cells than this is cheaper to test on every query.
constexpr int MOST_CELLS = 64;

// Non-decreasing in value, which is what makes the grid exact.
int cellOf(float value, float origin, int count) {
    const float cell = std::floor((value - origin) / CELL_SIZE);
    if (cell < 0.0f) return 0;
    if (cell > static_cast<float>(count - 1)) return count - 1;
    return static_cast<int>(cell);
}

} // namespace

BroadPhase::BroadPhase() : cells(COLUMNS * ROWS) {
    slots.reserve(MAX_OBJECTS);
    slotOf.reserve(2 * MAX_OBJECTS);
    candidates.resize(MAX_OBJECTS);
}

void BroadPhase::clear() {
    for (std::vector<int>& cell : cells) cell.clear();
    slots.clear();
    freeSlots.clear();
    slotOf.clear();
    unplaced.clear();
    duplicates = 0;
}

BroadPhase::Span BroadPhase::spanOf(const Box& box) {
    Span span;
    // The same floats boxesIntersect compares.
    const float left = box.corner.x, top = box.corner.y;
    const float right = left + box.horizontal, bottom = top + box.vertical;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom))
        return span;
    if (!(box.horizontal >= 0.0f) || !(box.vertical >= 0.0f)) return span;
    span.left = cellOf(left, ORIGIN_X, COLUMNS);
    span.right = cellOf(right, ORIGIN_X, COLUMNS);
    span.top = cellOf(top, ORIGIN_Y, ROWS);
    span.bottom = cellOf(bottom, ORIGIN_Y, ROWS);
    span.placed = (span.right - span.left + 1) * (span.bottom - span.top + 1) <= MOST_CELLS;
    return span;
}

void BroadPhase::enter(int slot) {
    Slot& entry = slots[slot];
    entry.box = worldBox(entry.object->getBox(), entry.object->getPosition());
    entry.span = spanOf(entry.box);
    if (!entry.span.placed) {
        unplaced.push_back(slot);
        return;
    }
    for (int row = entry.span.top; row <= entry.span.bottom; ++row)
        for (int column = entry.span.left; column <= entry.span.right; ++column)
            cells[row * COLUMNS + column].push_back(slot);
}

void BroadPhase::leave(int slot) {
    const Slot& entry = slots[slot];
    auto drop = [slot](std::vector<int>& list) {
        auto found = std::find(list.begin(), list.end(), slot);
        if (found == list.end()) return;
        *found = list.back();
        list.pop_back();
    };
    if (!entry.span.placed) {
        drop(unplaced);
        return;
    }
    for (int row = entry.span.top; row <= entry.span.bottom; ++row)
        for (int column = entry.span.left; column <= entry.span.right; ++column)
            drop(cells[row * COLUMNS + column]);
}

void BroadPhase::add(Object* object, std::uint64_t order) {
    if (!object) return;
    auto known = slotOf.find(object);
    if (known != slotOf.end()) {
        // The list's first entry leaves first, so the one kept is the latest.
        Slot& entry = slots[known->second];
        ++entry.copies;
        ++duplicates;
        entry.order = order;
        return;
    }
    int slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<int>(slots.size());
        slots.emplace_back();
        // A query finds each slot at most once (the stamp).
        if (candidates.size() < slots.size()) candidates.resize(slots.size());
    }
    Slot& entry = slots[slot];
    entry.object = object;
    entry.order = order;
    entry.copies = 1;
    entry.stamp = 0;
    slotOf.emplace(object, slot);
    enter(slot);
}

void BroadPhase::remove(const Object* object) {
    auto known = slotOf.find(object);
    if (known == slotOf.end()) return;
    const int slot = known->second;
    Slot& entry = slots[slot];
    if (entry.copies > 1) {
        --entry.copies;
        --duplicates;
        return;
    }
    leave(slot);
    entry.object = nullptr;
    slotOf.erase(known);
    freeSlots.push_back(slot);
}

void BroadPhase::place(const Object* object) {
    auto known = slotOf.find(object);
    if (known == slotOf.end()) return;
    const int slot = known->second;
    const Box box = worldBox(object->getBox(), object->getPosition());
    slots[slot].box = box;
    const Span now = spanOf(box);
    const Span& was = slots[slot].span;
    if (now.placed == was.placed && now.left == was.left && now.right == was.right && now.top == was.top &&
        now.bottom == was.bottom)
        return;
    leave(slot);
    enter(slot);
}

bool BroadPhase::collisions(const Object* object, const Box& moved, ObjectArray& result) {
    const Span span = spanOf(moved);
    if (!span.placed) return false;
    if (++queryStamp == 0) {
        for (Slot& entry : slots) entry.stamp = 0;
        queryStamp = 1;
    }
    // Filled field by field through an index: appending whole records made
    // the compiler build each on the stack and copy it, a stall per find.
    Candidate* const found = candidates.data();
    int finds = 0;
    auto consider = [&](int slot) {
        Slot& entry = slots[slot];
        if (entry.stamp == queryStamp) return;
        entry.stamp = queryStamp;
        // The box the slot holds first: reading the object itself costs a
        // cache miss, and in a pile most candidates do not meet the box.
        if (!boxesIntersect(moved, entry.box)) return;
        const Object* other = entry.object;
        if (other == object || other->getSolidity() == GHOST) return;
        found[finds].order = entry.order;
        found[finds].object = entry.object;
        ++finds;
    };
    for (int row = span.top; row <= span.bottom; ++row)
        for (int column = span.left; column <= span.right; ++column)
            for (int slot : cells[row * COLUMNS + column]) consider(slot);
    for (int slot : unplaced) consider(slot);
    std::sort(found, found + finds, [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    for (int i = 0; i < finds; ++i)
        if (result.insert(found[i].object) != 0) break;
    return true;
}

} // namespace ql
