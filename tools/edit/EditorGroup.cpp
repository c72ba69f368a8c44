/*
 * Manages selections of several items at once and the editor's own clipboard. selectedItems() and
 * setSelection() hide the split between `group` and the single `selected` index. performOnGroup()
 * takes actions meant for the group: delete, move, or a refusal for per-record settings. Moves and
 * pastes first work out every new record on copies and give up with no change if any one fails.
 * Only then do they call remember() and write through `history`, so each is one undo step. Items
 * below zero are not record indices; by the messages they are the spawn and the exit, which are
 * never deleted or copied.
 */
#include "Editor.h"

#include "Grid.h"
#include "RecordValues.h"

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

// Several items selected at once (Shift+click, Shift+Enter, a box dragged
// from an empty cell), moved and deleted as one undo step, and the editor's
// own clipboard: copy, paste at the cursor, duplicate.

namespace {

// Cells as a set: a box over a large level holds many switched records.
using Cells = std::set<std::pair<int, int>>;

// Takes long long so that an end cell such as x + width - 1, worked out wide, can be tested
// without int overflow.
bool onGrid(long long x, long long y) {
    return x >= 0 && x < ql::GRID_COLUMNS && y >= 0 && y < ql::GRID_ROWS;
}

// The cells a record covers; the cell at its position when it draws nothing.
CellArea footprint(const LevelRecord& record) {
    // A width or height of zero or less means the record draws nothing. It then falls back to a
    // 1x1 box at its position, but only when positionOf finds one; otherwise the shape's box is
    // returned unchanged.
    CellArea box = RecordShape::of(record);
    int x, y;
    if ((box.width <= 0 || box.height <= 0) && Editor::positionOf(record, x, y)) {
        box.x = x;
        box.y = y;
        box.width = box.height = 1;
    }
    return box;
}

// Every cell the record covers, and a patrol's limits, lie on the grid.
bool wholeOnGrid(const LevelRecord& record) {
    const CellArea box = footprint(record);
    // The grid is a rectangle, so testing the top-left and bottom-right corners covers every cell
    // between them.
    if (!onGrid(box.x, box.y) || !onGrid(static_cast<long long>(box.x) + box.width - 1,
                                         static_cast<long long>(box.y) + box.height - 1))
        return false;
    // right false asks for the left limit, true for the right one; a record without a limit gets a
    // null tag and is skipped.
    for (bool right : {false, true}) {
        const char* tag = Editor::limitTag(record, right);
        int x, y;
        // A limit whose value does not parse as a cell is not checked.
        if (tag && RecordValues::parseCell(Editor::valueOf(record, tag), x, y) && !onGrid(x, y)) return false;
    }
    return true;
}

// The button's triggers standing at one of these cells moved by (dx, dy);
// false, the button unchanged, when none does.
bool shiftTriggers(LevelRecord& button, const Cells& from, int dx, int dy) {
    if (!Editor::triggers(button)) return false;
    const LevelRecordKind* kind = button.kind();
    // A copy of the trigger list; it is written back only when a trigger changed, so an untouched
    // button stays byte for byte as it was.
    std::vector<std::string> list = button.values(kind->list()->tag);
    bool changed = false;
    for (std::string& trigger : list) {
        int x, y, toX, toY;
        // A trigger moves only when it parses, its cell is in `from`, and both additions succeed
        // without overflow. With `from` holding (3, 4) and dx = 2, dy = 0, a trigger at (3, 4)
        // becomes (5, 4); one at (7, 1) stays.
        if (RecordValues::parseCell(&trigger, x, y) && from.count({x, y}) && RecordValues::add(x, dx, toX) &&
            RecordValues::add(y, dy, toY)) {
            trigger = RecordValues::cellText(toX, toY);
            changed = true;
        }
    }
    // The count and the list are written together so they agree.
    if (changed) button.setList(kind->listCount()->tag, kind->list()->tag, list);
    return changed;
}

std::string records(size_t count) {
    // Example: 1 gives "1 record", 3 gives "3 records".
    return std::to_string(count) + (count == 1 ? " record" : " records");
}

} // namespace

// Moves the position and any parsable limits by (dx, dy). It fails, leaving the record untouched,
// when the record has no position or any coordinate would overflow int.
bool Editor::shifted(LevelRecord& record, int dx, int dy) {
    int x, y, toX, toY;
    if (!positionOf(record, x, y) || !RecordValues::add(x, dx, toX) || !RecordValues::add(y, dy, toY))
        return false;
    // Every new value is worked out before anything changes.
    std::string limits[2];
    for (int i = 0; i < 2; ++i) {
        const char* tag = limitTag(record, i == 1);
        int lx, ly, toLx, toLy;
        if (!tag || !RecordValues::parseCell(valueOf(record, tag), lx, ly)) continue;
        if (!RecordValues::add(lx, dx, toLx) || !RecordValues::add(ly, dy, toLy)) return false;
        limits[i] = RecordValues::cellText(toLx, toLy);
    }
    record.set(positionTag(record.keyword), RecordValues::cellText(toX, toY));
    for (int i = 0; i < 2; ++i)
        if (!limits[i].empty()) record.set(limitTag(record, i == 1), limits[i]);
    return true;
}

// A group when there are several, else the single selected item, else nothing.
std::vector<int> Editor::selectedItems() const {
    if (!group.empty()) return group;
    if (selected == NONE) return {};
    return {selected};
}

bool Editor::selectionBox(CellArea& box) const {
    if (dragging != BOX) return false;
    // The box spans the drag's start cell and the cursor, both inclusive. Dragging from column 5
    // to column 2 gives x = 2, width 4.
    box.x = std::min(dragX, cursorColumn);
    box.y = std::min(dragY, cursorRow);
    box.width = std::abs(cursorColumn - dragX) + 1;
    box.height = std::abs(cursorRow - dragY) + 1;
    return true;
}

void Editor::setSelection(const std::vector<int>& items) {
    group.clear();
    // The last item becomes `selected`. `group` is filled only for two or more, so a single item
    // lives in `selected` alone.
    selected = items.empty() ? NONE : items.back();
    if (items.size() > 1) group = items;
}

bool Editor::performOnGroup(const EditAction& action, bool& handled) {
    // handled tells the caller the group dealt with the action; the return value is its success.
    // Returning false with handled false lets the single-record code go on.
    handled = false;
    switch (action.type) {
    // A single selection takes the place of several.
    case EditAction::PLACE:
    case EditAction::SELECT:
    case EditAction::SELECT_NEXT:
    case EditAction::DESELECT: group.clear(); return false;
    default: break;
    }
    // With no group every action is left to the single-record code.
    if (group.empty()) return false;
    switch (action.type) {
    case EditAction::DELETE: handled = true; return removeGroup();
    case EditAction::MOVE_BY: handled = true; return moveGroup(action.x, action.y);
    // A setting belongs to one record.
    case EditAction::MORE:
    case EditAction::LESS:
    case EditAction::TURN:
    case EditAction::TOGGLE_VISIBLE:
    case EditAction::TOGGLE_ONCE:
    case EditAction::PICK_MODE:
    case EditAction::LEFT_LIMIT:
    case EditAction::RIGHT_LIMIT:
    case EditAction::EDIT_TEXT:
        handled = true;
        return fail(std::to_string(group.size()) + " selected: Enter selects one for that");
    default: return false;
    }
}

bool Editor::addSelect() {
    const std::vector<int> items = itemsAt(cursorColumn, cursorRow);
    if (items.empty()) return fail("nothing here");
    // The one on top of a pile, as a click sees it.
    std::vector<int> now = selectedItems();
    // Toggles the top item. Adding to a single selection makes a group of two; removing the last
    // one leaves NONE.
    const auto at = std::find(now.begin(), now.end(), items.front());
    if (at == now.end())
        now.push_back(items.front());
    else
        now.erase(at);
    setSelection(now);
    current = EDITING;
    return true;
}

bool Editor::boxSelect(int x1, int y1, int x2, int y2) {
    // Held wide so the footprint end sums in inside() cannot overflow. A footprint must lie wholly
    // within the box, and empty footprints never count.
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    auto inside = [&](const CellArea& box) {
        return box.width > 0 && box.height > 0 && box.x >= left && box.y >= top &&
               static_cast<long long>(box.x) + box.width - 1 <= right &&
               static_cast<long long>(box.y) + box.height - 1 <= bottom;
    };
    std::vector<int> items;
    // Records not understood are kept as they are: a box leaves them out.
    for (int i = 0; i < static_cast<int>(doc.records.size()); ++i)
        if (doc.records[i].understood && inside(boxOf(i))) items.push_back(i);
    for (int single : {SPAWN, EXIT})
        if (inside(boxOf(single))) items.push_back(single);
    setSelection(items);
    current = EDITING;
    // A box of one cell that finds nothing is a plain click on an empty cell. It fails quietly,
    // with no message.
    if (items.empty()) return left == right && top == bottom ? false : fail("nothing lies wholly in the box");
    return true;
}

bool Editor::removeGroup() {
    std::vector<int> gone, kept;
    // Record indices go; the spawn and the exit stay selected.
    for (int item : group) (item >= 0 ? gone : kept).push_back(item);
    if (gone.empty()) return fail("the spawn and the exit stay: place them elsewhere");
    // Saved before any change, so undo restores every deleted record at once.
    remember();
    // One pass over the records, however many go.
    std::sort(gone.begin(), gone.end());
    history.erase(doc, gone);
    setSelection(kept);
    current = EDITING;
    // With only records deleted, no note is set.
    if (!kept.empty()) note = "deleted " + records(gone.size()) + "; the spawn and the exit stay";
    return true;
}

bool Editor::moveGroup(int dx, int dy) {
    // Worked out on copies of the moving records: one that cannot move stops them all.
    std::vector<std::pair<int, LevelRecord>> moved;
    Cells switchedFrom;
    std::vector<bool> moving(doc.records.size(), false);
    for (int item : group) {
        if (item < 0) continue;
        moved.emplace_back(item, doc.records[item]);
        LevelRecord& record = moved.back().second;
        int x, y;
        // Checked before shifting so the message can tell a record that is not understood from one
        // pushed out of range.
        if (!positionOf(record, x, y)) return fail("a record not understood cannot be moved");
        if (!shifted(record, dx, dy))
            return fail("cannot move them there: a position must stay within " + std::to_string(INT_MIN) +
                        " .. " + std::to_string(INT_MAX));
        moving[item] = true;
        // Each switched record's cell before the move; a button trigger there may follow it.
        if (switchable(record.keyword)) switchedFrom.insert({x, y});
    }
    // Reached only after every record has been shifted on its copy, so a refused move changes
    // nothing.
    remember();
    // A trigger follows its switched record only when nothing switched that
    // stays behind still stands where it points.
    Cells follow = switchedFrom;
    // If a switched record at (4, 2) moves and another at (4, 2) stays, (4, 2) leaves `follow`.
    // Triggers there keep pointing at the one that stays.
    for (size_t i = 0; i < doc.records.size(); ++i) {
        int x, y;
        if (!moving[i] && switchable(doc.records[i].keyword) && positionOf(doc.records[i], x, y))
            follow.erase({x, y});
    }
    // history.touch gives the document's record as part of the step; the shifted copy replaces it.
    for (auto& record : moved) history.touch(doc, record.first) = std::move(record.second);
    // Only the buttons whose triggers follow are touched (each copied into the step).
    if (!follow.empty())
        for (size_t i = 0; i < doc.records.size(); ++i) {
            if (!triggers(doc.records[i])) continue;
            LevelRecord button = doc.records[i];
            if (shiftTriggers(button, follow, dx, dy))
                history.touch(doc, static_cast<int>(i)) = std::move(button);
        }
    const ql::Vector step(static_cast<float>(dx), static_cast<float>(dy));
    // The spawn and the exit are float vectors, moved by the same whole cells as the records.
    for (int item : group) {
        if (item == SPAWN) doc.spawn = doc.spawn + step;
        if (item == EXIT) doc.exit = doc.exit + step;
    }
    setCursor(static_cast<long long>(cursorColumn) + dx, static_cast<long long>(cursorRow) + dy);
    return true;
}

std::vector<int> Editor::copiableSelection() const {
    std::vector<int> indices;
    for (int item : selectedItems())
        if (item >= 0 && doc.records[item].understood) indices.push_back(item);
    // Sorted, so the clipboard and duplicates keep the records' document order.
    std::sort(indices.begin(), indices.end());
    return indices;
}

bool Editor::copy() {
    if (selectedItems().empty()) return fail("nothing selected");
    const std::vector<int> indices = copiableSelection();
    if (indices.empty())
        return fail("nothing copied: the spawn and the exit are single, and records not understood stay");
    clipboard.clear();
    // Starts at INT_MAX so the first record's footprint sets the minimum.
    clipboardX = clipboardY = INT_MAX;
    for (int index : indices) {
        clipboard.push_back(doc.records[index]);
        const CellArea box = footprint(doc.records[index]);
        // The top-left of all the copied footprints together; paste puts this corner at the
        // cursor.
        clipboardX = std::min(clipboardX, box.x);
        clipboardY = std::min(clipboardY, box.y);
    }
    note = "copied " + records(clipboard.size()) + " (Ctrl+V pastes at the cursor)";
    return true;
}

bool Editor::paste() {
    if (clipboard.empty()) return fail("nothing to paste: Ctrl+C copies the selection");
    // Wide: the copied top-left may lie far off the grid.
    const long long dx = static_cast<long long>(cursorColumn) - clipboardX;
    const long long dy = static_cast<long long>(cursorRow) - clipboardY;
    if (dx < INT_MIN || dx > INT_MAX || dy < INT_MIN || dy > INT_MAX)
        return fail("cannot paste here: the copied records lie too far off the grid");
    return pasteRecords(clipboard, static_cast<int>(dx), static_cast<int>(dy), "paste");
}

bool Editor::duplicate() {
    if (selectedItems().empty()) return fail("nothing selected");
    std::vector<LevelRecord> copies;
    for (int index : copiableSelection()) copies.push_back(doc.records[index]);
    if (copies.empty())
        return fail("nothing duplicated: the spawn and the exit are single, and records not understood stay");
    // Copies land one cell right and down; the cursor follows them by the same step.
    if (!pasteRecords(copies, 1, 1, "duplicate")) return false;
    setCursor(static_cast<long long>(cursorColumn) + 1, static_cast<long long>(cursorRow) + 1);
    return true;
}

// Places shifted copies of the records, all or none. A record that overflows or would reach off
// the grid stops the whole paste before remember() is called.
bool Editor::pasteRecords(const std::vector<LevelRecord>& records, int dx, int dy, const std::string& what) {
    Cells switchedAt;
    for (const LevelRecord& record : records) {
        int x, y;
        // Where the pasted switched records stand before the shift. Only triggers of pasted
        // buttons that point at these move with them; triggers pointing at records left behind
        // keep their cells.
        if (switchable(record.keyword) && positionOf(record, x, y)) switchedAt.insert({x, y});
    }
    std::vector<LevelRecord> copies;
    size_t off = 0;
    for (const LevelRecord& record : records) {
        LevelRecord copy = record;
        if (!shifted(copy, dx, dy) || !wholeOnGrid(copy)) {
            ++off;
            continue;
        }
        shiftTriggers(copy, switchedAt, dx, dy);
        copies.push_back(copy);
    }
    if (off)
        return fail("cannot " + what + " here: " + std::to_string(off) + " of " + ::records(records.size()) +
                    " would reach off the " + std::to_string(ql::GRID_COLUMNS) + " x " +
                    std::to_string(ql::GRID_ROWS) + " grid; nothing placed");
    remember();
    std::vector<int> added;
    for (const LevelRecord& copy : copies) {
        // Each copy's index is taken as the record count just before it is appended, and the
        // copies become the new selection.
        added.push_back(static_cast<int>(doc.records.size()));
        history.append(doc, copy);
    }
    setSelection(added);
    current = EDITING;
    // what is either "paste" or "duplicate", and the note's verb follows it.
    note = (what == "paste" ? "pasted " : "duplicated ") + ::records(copies.size());
    return true;
}
