#include "Editor.h"

#include "RecordValues.h"

#include <algorithm>

// The mouse: a press selects and starts a drag, which moves the selection,
// stretches a wall from its far end or moves a two-way enemy's limit, or
// from an empty cell draws a box that selects what lies in it; the whole
// drag is one undo step.

int Editor::lengthHandle(int x, int y) const {
    const LevelRecord* record = selectedRecord();
    const char* tag = record ? RecordValues::lengthTag(record->keyword) : nullptr;
    int px, py;
    if (!tag || !positionOf(*record, px, py)) return 0;
    // The far end of a wall longer than one cell; a one-cell wall is moved.
    const int length = RecordValues::intOf(*record, tag);
    if (length < 2) return 0;
    const bool row = RecordValues::runsAlongRow(record->keyword);
    const long long endX = row ? static_cast<long long>(px) + length - 1 : px;
    const long long endY = row ? py : static_cast<long long>(py) + length - 1;
    return x == endX && y == endY ? 1 : 0;
}

bool Editor::setLength(int length) {
    LevelRecord& record = changeSelected();
    record.set(RecordValues::lengthTag(record.keyword), std::to_string(std::max(length, 1)));
    return true;
}

bool Editor::press(int x, int y) {
    setCursor(x, y);
    dragging = NO_DRAG;
    if (current == PICKING) return pick();
    // With a brush, each click places one more of its kind.
    if (!brushKind.empty()) return place(brushKind);
    dragSelected = selected;
    dragGroup = group;
    dragX = cursorColumn;
    dragY = cursorRow;
    int left, right, row;
    if (group.empty() && limitsOfSelection(left, right, row) && cursorRow == row &&
        (cursorColumn == left || cursorColumn == right)) {
        dragging = cursorColumn == left ? LEFT_END : RIGHT_END;
        return true;
    }
    if (group.empty() && lengthHandle(cursorColumn, cursorRow)) {
        dragging = LENGTH;
        return true;
    }
    const std::vector<int> items = itemsAt(cursorColumn, cursorRow);
    if (items.empty()) {
        // From an empty cell the drag is a box: what lies in it is selected.
        setSelection({});
        dragging = BOX;
        return true;
    }
    // A press on one of several selected keeps them all, to drag them whole.
    if (std::find_first_of(items.begin(), items.end(), group.begin(), group.end()) != items.end()) {
        dragging = MOVING;
        return true;
    }
    group.clear();
    // A press on the selection keeps it, so that it can be dragged.
    if (std::find(items.begin(), items.end(), selected) == items.end()) selected = items.front();
    if (selected >= 0 && !doc.records[selected].understood) return true;
    dragging = MOVING;
    return true;
}

bool Editor::drag(int x, int y) {
    setCursor(x, y);
    if (dragging == NO_DRAG) return false;
    if (dragging == BOX) return true;
    if (dragging == LEFT_END || dragging == RIGHT_END) {
        int px, py;
        positionOf(*selectedRecord(), px, py);
        joining = true;
        remember();
        joining = false;
        selectedRecord()->set(dragging == LEFT_END ? "twlpos" : "twrpos", RecordValues::cellText(cursorColumn, py));
        return true;
    }
    if (dragging == LENGTH) {
        joining = true;
        remember();
        joining = false;
        int px, py;
        positionOf(*selectedRecord(), px, py);
        const long long length = RecordValues::runsAlongRow(selectedRecord()->keyword)
                                     ? static_cast<long long>(cursorColumn) - px + 1
                                     : static_cast<long long>(cursorRow) - py + 1;
        return setLength(RecordValues::clamped(length));
    }
    const int dx = cursorColumn - dragX, dy = cursorRow - dragY;
    if (dx == 0 && dy == 0) return false;
    // Moved without an undo step of its own: the whole drag is one.
    joining = true;
    if (group.empty())
        moveBy(dx, dy);
    else
        moveGroup(dx, dy);
    joining = false;
    setCursor(x, y);
    dragX = cursorColumn;
    dragY = cursorRow;
    return true;
}

bool Editor::release() {
    if (dragging == NO_DRAG) return false;
    if (dragging == BOX) {
        dragging = NO_DRAG;
        return boxSelect(dragX, dragY, cursorColumn, cursorRow);
    }
    dragging = NO_DRAG;
    return dragOpen && endDragStep();
}
