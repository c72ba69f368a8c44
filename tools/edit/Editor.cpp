/*
 * Applies edit actions to a level document. apply hands each action to perform, which offers it to
 * an open panel first, then to typing, then to the group handlers, and last to the
 * single-selection handlers here. Every change opens an undo step through remember or
 * replaceDocument and writes records through the history, so apply can drop a step that changed
 * nothing. A mouse drag gathers its changes into one step kept open across DRAG actions, and
 * typing keeps its step open until the text ends. The selection is a record index or a marker such
 * as NONE, SPAWN or EXIT; selectedRecord gives null for anything that is not a record index.
 */
#include "Editor.h"

#include "Grid.h"
#include "LevelGrammar.h"
#include "RecordShape.h"
#include "RecordValues.h"

#include <algorithm>
#include <climits>

Editor::Editor(LevelDocument document) : doc(std::move(document)) {
    // The cursor starts on the spawn, truncated to a whole cell and clamped to the grid.
    setCursor(static_cast<int>(doc.spawn.x), static_cast<int>(doc.spawn.y));
}

std::string Editor::positionTag(const std::string& keyword) {
    const LevelRecordKind* kind = LevelGrammar::find(keyword);
    return kind ? kind->positionTag() : "";
}

bool Editor::switchable(const std::string& keyword) {
    const LevelRecordKind* kind = LevelGrammar::find(keyword);
    return kind && kind->has(LevelRecordKind::SWITCHED);
}

bool Editor::triggers(const LevelRecord& record) {
    const LevelRecordKind* kind = record.kind();
    // Only understood records whose kind both has TRIGGERS and declares a list count as
    // triggering.
    return record.understood && kind && kind->has(LevelRecordKind::TRIGGERS) && kind->list();
}

const char* Editor::limitTag(const LevelRecord& record, bool right) {
    const LevelRecordKind* kind = record.kind();
    if (!kind || !kind->has(LevelRecordKind::PATROLS)) return nullptr;
    // vectorTag(1) is taken for the right limit and vectorTag(2) for the left; an empty tag means
    // there is no limit.
    const char* tag = kind->vectorTag(right ? 1 : 2);
    return *tag ? tag : nullptr;
}

bool Editor::positionOf(const LevelRecord& record, int& x, int& y) {
    if (!record.understood) return false;
    const std::string tag = positionTag(record.keyword);
    // Fails for a record not understood, for a kind without a position tag, and for a position
    // that does not parse as a cell.
    return !tag.empty() && RecordValues::parseCell(valueOf(record, tag), x, y);
}

bool Editor::apply(const EditAction& action) {
    // Anything but the mouse ends a drag's step (a later move opens another).
    if (dragOpen && action.type != EditAction::DRAG && action.type != EditAction::RELEASE) {
        endDragStep();
        dragSelected = selected;
        dragGroup = group;
    }
    const bool done = perform(action);
    // What changed nothing is no step to undo (a text being typed is one
    // step from its start to its end, so its step waits for the end).
    if (current != TYPING && !dragOpen && history.canUndo()) history.close(doc, revisionNow);
    return done;
}

bool Editor::perform(const EditAction& action) {
    note.clear();
    bool done = false;
    // An open palette or settings panel sees the action first, and when inPanel takes it, its
    // result stands.
    if ((current == PALETTE || current == SETTINGS) && inPanel(action, done)) return done;
    if (current == TYPING) {
        // Typing takes every key; only these end or change it.
        switch (action.type) {
        case EditAction::TYPE: return type(action.text);
        case EditAction::ERASE: return erase();
        case EditAction::DESELECT: current = EDITING; return true;
        // PRESS and RIGHT_PRESS end the typing and then go on to their usual handling below.
        case EditAction::PRESS: current = EDITING; break;
        case EditAction::RIGHT_PRESS: current = EDITING; break;
        default: return fail("typing: Enter or Escape ends the text");
        }
    }
    // Several selected, the clipboard, and what a group changes the meaning of.
    bool handled = false;
    // The group handlers get the next chance; handled tells whether they took the action.
    const bool groupDone = performOnGroup(action, handled);
    if (handled) return groupDone;
    switch (action.type) {
    case EditAction::CURSOR_BY:
        // The sum is worked out in long long, so a huge step cannot overflow int before setCursor
        // clamps it.
        setCursor(static_cast<long long>(cursorColumn) + action.x, static_cast<long long>(cursorRow) + action.y);
        return true;
    case EditAction::CURSOR_AT: setCursor(action.x, action.y); return true;
    case EditAction::PLACE: return place(action.text);
    case EditAction::SELECT: return select();
    case EditAction::SELECT_NEXT: return selectNext(action.x < 0 ? -1 : 1);
    case EditAction::DESELECT: return deselect();
    case EditAction::DELETE: return remove();
    case EditAction::MOVE_BY: return moveBy(action.x, action.y);
    // MORE and LESS always move at least one step, so x of 0 or less counts as 1.
    case EditAction::MORE: return adjust(std::max(1, action.x));
    case EditAction::LESS: return adjust(-std::max(1, action.x));
    case EditAction::TURN: return turn();
    case EditAction::TOGGLE_VISIBLE: return toggle("minvis");
    case EditAction::TOGGLE_ONCE: return toggle("mtriggers");
    case EditAction::PICK_MODE: return pickMode();
    case EditAction::PICK: return pick();
    case EditAction::LEFT_LIMIT: return setLimit(false);
    case EditAction::RIGHT_LIMIT: return setLimit(true);
    case EditAction::EDIT_TEXT: return editText();
    case EditAction::TYPE:
    case EditAction::ERASE: return fail("not typing: F2 starts editing a selected text");
    case EditAction::UNDO: return undo();
    case EditAction::REDO: return redo();
    case EditAction::PRESS: return press(action.x, action.y);
    case EditAction::DRAG: return drag(action.x, action.y);
    case EditAction::RELEASE: return release();
    case EditAction::ADD_SELECT: return addSelect();
    case EditAction::ADD_PRESS: setCursor(action.x, action.y); return addSelect();
    case EditAction::BOX_SELECT: return boxSelect(action.x, action.y, action.toX, action.toY);
    case EditAction::COPY: return copy();
    case EditAction::PASTE: return paste();
    case EditAction::DUPLICATE: return duplicate();
    // The palette, the brush and the settings panel (EditorPanels.cpp).
    case EditAction::PALETTE: return togglePalette();
    case EditAction::PALETTE_MOVE:
    case EditAction::PALETTE_PICK: return fail("the palette is not open: F3 opens it");
    case EditAction::BRUSH: return setBrush(action.text);
    case EditAction::RIGHT_PRESS: return rightPress(action.x, action.y);
    case EditAction::SETTINGS: return openSettings();
    case EditAction::FIELD:
    case EditAction::APPLY: return fail("no settings open: F4 or a right-click opens them");
    case EditAction::SET_VALUE: return setValue(action.text);
    }
    return false;
}

bool Editor::fail(const std::string& why) {
    note = why;
    return false;
}

void Editor::setCursor(long long x, long long y) {
    // Clamps to 0 .. GRID_COLUMNS - 1 and 0 .. GRID_ROWS - 1; for example, x = -3 gives column 0.
    cursorColumn = static_cast<int>(std::min<long long>(std::max<long long>(x, 0), ql::GRID_COLUMNS - 1));
    cursorRow = static_cast<int>(std::min<long long>(std::max<long long>(y, 0), ql::GRID_ROWS - 1));
}

void Editor::replaceDocument(LevelDocument other) {
    // A step of its own holding the document replaced (header and all).
    history.open(doc, selected, group, revisionNow);
    history.replace(doc, std::move(other));
    changing();
    // The selection is cleared because its indices belonged to the document that was replaced.
    selected = NONE;
    group.clear();
    current = EDITING;
    note.clear();
}

void Editor::remember() {
    // Outside a drag, each change opens its own step. In a drag only the first change opens one,
    // carrying the selection from before the drag, and later changes add to that step.
    if (!joining) {
        history.open(doc, selected, group, revisionNow);
    } else if (!dragOpen) {
        // The redo steps stay until the drag ends changed.
        history.open(doc, dragSelected, dragGroup, revisionNow, false);
        dragOpen = true;
    }
    // The selected record is kept before any change, so the caller may then change it directly.
    if (selectedRecord()) history.touch(doc, selected);
    changing();
}

LevelRecord& Editor::changeSelected() {
    changing();
    // A step must be open; touch keeps the record as it was at the step's first change.
    return history.touch(doc, selected);
}

bool Editor::endDragStep() {
    dragOpen = false;
    // A drag that changed nothing leaves no step and keeps the redo steps; a drag that changed
    // something drops them.
    if (!history.close(doc, revisionNow)) return false;
    history.keep();
    return true;
}

LevelRecord* Editor::selectedRecord() {
    return selected >= 0 && selected < static_cast<int>(doc.records.size()) ? &doc.records[selected]
                                                                            : nullptr;
}

const LevelRecord* Editor::selectedRecord() const {
    return selected >= 0 && selected < static_cast<int>(doc.records.size()) ? &doc.records[selected]
                                                                            : nullptr;
}

const std::string* Editor::valueOf(const LevelRecord& record, const std::string& tag) {
    return record.value(tag);
}

CellArea Editor::boxOf(int item) const {
    // The spawn and the exit have boxes of their own; any other value that is not a record index
    // gets an area of zero width and height.
    if (item == SPAWN) return RecordShape::ofSpawn(doc.spawn);
    if (item == EXIT) return RecordShape::ofExit(doc.exit);
    if (item >= 0 && item < static_cast<int>(doc.records.size())) return RecordShape::of(doc.records[item]);
    CellArea none;
    none.width = none.height = 0;
    return none;
}

std::vector<int> Editor::itemsAt(int x, int y) const {
    std::vector<int> items;
    // Records come in reverse file order, then the spawn, then the exit; select steps through the
    // pile in this order.
    for (int i = static_cast<int>(doc.records.size()) - 1; i >= 0; --i)
        if (boxOf(i).contains(x, y)) items.push_back(i);
    if (boxOf(SPAWN).contains(x, y)) items.push_back(SPAWN);
    if (boxOf(EXIT).contains(x, y)) items.push_back(EXIT);
    return items;
}

std::vector<int> Editor::switchedBySelection() const {
    const LevelRecord* button = selectedRecord();
    // Without a selected triggering record, no records are switched.
    if (!button || !triggers(*button)) return {};
    // Read as the loader reads them: a malformed wall still stands where it says.
    return RecordShape::switchedBy(doc.records, *button);
}

bool Editor::limitsOfSelection(int& left, int& right, int& row) const {
    const LevelRecord* enemy = selectedRecord();
    int x, y;
    // Needs both limit tags and a parsable position. row is the enemy's row, while left and right
    // come from the limit cells, whose rows are read into y and not used.
    if (!enemy || !limitTag(*enemy, false) || !limitTag(*enemy, true) || !positionOf(*enemy, x, row))
        return false;
    return RecordValues::parseCell(valueOf(*enemy, limitTag(*enemy, false)), left, y) &&
           RecordValues::parseCell(valueOf(*enemy, limitTag(*enemy, true)), right, y);
}

bool Editor::place(const std::string& what) {
    // The spawn and the exit are set to the cursor's cell, stored as a float vector.
    if (what == "spawn" || what == "exit") {
        remember();
        ql::Vector& where = what == "spawn" ? doc.spawn : doc.exit;
        where = ql::Vector(static_cast<float>(cursorColumn), static_cast<float>(cursorRow));
        selected = what == "spawn" ? SPAWN : EXIT;
        current = EDITING;
        return true;
    }
    // Only kinds that have a position tag can be placed.
    const std::string tag = positionTag(what);
    if (tag.empty()) return fail("no such record: " + what);
    remember();
    LevelRecord record = LevelRecord::make(what);
    record.set(tag, RecordValues::cellText(cursorColumn, cursorRow));
    const char* right = limitTag(record, true);
    const char* left = limitTag(record, false);
    if (right && left) {
        // A patrol of five cells either side, which the author drags to taste.
        const int rightEnd = std::min(cursorColumn + 5, ql::GRID_COLUMNS - 1);
        record.set(right, RecordValues::cellText(rightEnd, cursorRow));
        record.set(left, RecordValues::cellText(std::max(cursorColumn - 5, 0), cursorRow));
    }
    const std::string text = record.kind()->textTag();
    history.append(doc, record);
    // The new record is appended last, so its index is size - 1.
    selected = static_cast<int>(doc.records.size()) - 1;
    current = EDITING;
    if (!text.empty()) {
        // A new text is typed at once; what make() put there is replaced.
        doc.records.back().set(text, "");
        current = TYPING;
    }
    return true;
}

bool Editor::select() {
    const std::vector<int> items = itemsAt(cursorColumn, cursorRow);
    if (items.empty()) return fail("nothing here");
    // Pressed again on a pile, the next one down is selected.
    auto at = std::find(items.begin(), items.end(), selected);
    // For example, with items {7, 3, SPAWN}: when 3 is selected, SPAWN comes next; when SPAWN or
    // nothing in the pile is selected, 7 comes next.
    selected = at == items.end() || at + 1 == items.end() ? items.front() : *(at + 1);
    current = EDITING;
    return true;
}

bool Editor::selectNext(int step) {
    const int count = static_cast<int>(doc.records.size());
    if (count == 0) return fail("no records");
    // With no record selected, a forward step starts at record 0 and a backward step at the last
    // record.
    const int from = selected >= 0 ? selected : (step > 0 ? -1 : count);
    // The double modulo keeps the result in 0 .. count - 1 for backward steps: with five records,
    // from 0 and a step of -1, ((-1 % 5) + 5) % 5 = 4.
    selected = ((from + step) % count + count) % count;
    current = EDITING;
    int x, y;
    if (positionOf(doc.records[selected], x, y)) setCursor(x, y);
    return true;
}

bool Editor::deselect() {
    // Escape backs out one level at a time: first out of picking, typing or a panel, then the
    // brush, then the selection.
    if (current != EDITING) {
        current = EDITING;
        return true;
    }
    // The brush goes first, the selection after it.
    if (!brushKind.empty()) {
        brushKind.clear();
        return true;
    }
    if (selected == NONE) return fail("nothing selected");
    selected = NONE;
    return true;
}

bool Editor::remove() {
    if (selected == SPAWN || selected == EXIT)
        return fail("the spawn and the exit stay: place them elsewhere");
    if (!selectedRecord()) return fail("nothing selected");
    remember();
    // erase keeps the record in the step, so undo can put it back at its index.
    history.erase(doc, selected);
    selected = NONE;
    current = EDITING;
    return true;
}

void Editor::retarget(int fromX, int fromY, int toX, int toY) {
    // Only when nothing switchable is left at the old place is the link moved.
    for (const LevelRecord& record : doc.records) {
        int x, y;
        if (switchable(record.keyword) && positionOf(record, x, y) && x == fromX && y == fromY) return;
    }
    // Every trigger entry naming the old cell is rewritten to the new one; a record is touched
    // only when at least one entry changed.
    for (size_t index = 0; index < doc.records.size(); ++index) {
        const LevelRecord& record = doc.records[index];
        if (!triggers(record)) continue;
        const LevelRecordKind* kind = record.kind();
        std::vector<std::string> list = record.values(kind->list()->tag);
        bool changed = false;
        for (std::string& trigger : list) {
            int x, y;
            if (RecordValues::parseCell(&trigger, x, y) && x == fromX && y == fromY) {
                trigger = RecordValues::cellText(toX, toY);
                changed = true;
            }
        }
        if (changed)
            history.touch(doc, static_cast<int>(index)).setList(kind->listCount()->tag, kind->list()->tag, list);
    }
}

bool Editor::moveBy(int dx, int dy) {
    if (selected == SPAWN || selected == EXIT) {
        remember();
        ql::Vector& where = selected == SPAWN ? doc.spawn : doc.exit;
        where = where + ql::Vector(static_cast<float>(dx), static_cast<float>(dy));
        setCursor(static_cast<long long>(cursorColumn) + dx, static_cast<long long>(cursorRow) + dy);
        return true;
    }
    LevelRecord* record = selectedRecord();
    if (!record) return fail("nothing selected");
    int x, y;
    if (!positionOf(*record, x, y)) return fail("a record not understood cannot be moved");
    // Every new position is worked out before anything changes: a move that
    // would leave the int range of the file's numbers is refused whole.
    const char* const limitTags[] = {limitTag(*record, false), limitTag(*record, true)};
    int toX, toY, limitX[2] = {0, 0}, limitY[2] = {0, 0};
    bool hasLimit[2] = {false, false};
    // RecordValues::add reports false when the sum would leave the int range.
    bool inRange = RecordValues::add(x, dx, toX) && RecordValues::add(y, dy, toY);
    // Limits that are present but do not parse are left as they stand.
    for (int i = 0; i < 2 && inRange && limitTags[i]; ++i) {
        int lx, ly;
        hasLimit[i] = RecordValues::parseCell(valueOf(*record, limitTags[i]), lx, ly);
        if (hasLimit[i])
            inRange = RecordValues::add(lx, dx, limitX[i]) && RecordValues::add(ly, dy, limitY[i]);
    }
    if (!inRange) return fail("cannot move it there: a position must stay within " + std::to_string(INT_MIN) +
                              " .. " + std::to_string(INT_MAX));
    // remember comes only after every check, so a refused move opens no step.
    remember();
    record->set(positionTag(record->keyword), RecordValues::cellText(toX, toY));
    for (int i = 0; i < 2; ++i)
        if (hasLimit[i]) record->set(limitTags[i], RecordValues::cellText(limitX[i], limitY[i]));
    // A moved switchable record takes its button links with it, unless another switchable record
    // still stands on the old cell.
    if (switchable(record->keyword)) retarget(x, y, toX, toY);
    // The cursor follows the move by the same amount and is clamped to the grid.
    setCursor(static_cast<long long>(cursorColumn) + dx, static_cast<long long>(cursorRow) + dy);
    return true;
}

bool Editor::undo() {
    // The history swaps the selection, group and revision back along with the document.
    if (!history.undo(doc, selected, group, revisionNow)) return fail("nothing to undo");
    current = EDITING;
    return true;
}

bool Editor::redo() {
    if (!history.redo(doc, selected, group, revisionNow)) return fail("nothing to redo");
    current = EDITING;
    return true;
}
