#include "Editor.h"

#include "Grid.h"
#include "LevelGrammar.h"
#include "RecordShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::string cellText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// Reads "x,y" as the loader does: integers, y after the first comma.
bool parseCell(const std::string* value, int& x, int& y) {
    if (!value) return false;
    x = static_cast<int>(std::strtol(value->c_str(), nullptr, 10));
    const size_t comma = value->find(',');
    y = comma == std::string::npos ? 0
                                   : static_cast<int>(std::strtol(value->c_str() + comma + 1, nullptr, 10));
    return true;
}

int intOf(const LevelRecord& record, const char* tag) {
    const std::string* value = Editor::valueOf(record, tag);
    return value ? static_cast<int>(std::strtol(value->c_str(), nullptr, 10)) : 0;
}

// Reals in hundredths, so that steps of 0.05 never drift.
int hundredthsOf(const LevelRecord& record, const char* tag) {
    const std::string* value = Editor::valueOf(record, tag);
    return value ? static_cast<int>(std::lround(std::strtod(value->c_str(), nullptr) * 100.0)) : 0;
}

// As the shipped levels write reals: "-1.0", "0.3", "0.05".
std::string realText(int hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", hundredths / 100.0);
    std::string result = text;
    while (result.size() > 1 && result.back() == '0' && result[result.size() - 2] != '.') result.pop_back();
    return result;
}

// The tag of the main number +/- changes, and its step.
const char* mainNumber(const std::string& keyword) {
    if (keyword == "horizontal") return "hlength";
    if (keyword == "vertical") return "vlength";
    if (keyword == "moving" || keyword == "movingp") return "mlength";
    if (keyword == "button") return "btime";
    if (keyword == "belt") return "binten";
    if (keyword == "spring") return "sinten";
    return nullptr;
}

// Walls and platforms grow from their position: along a row or down a column.
bool runsAlongRow(const std::string& keyword) {
    return keyword == "horizontal" || keyword == "movingp";
}

} // namespace

Editor::Editor(const LevelDocument& document) : doc(document), savedText(document.text()) {
    setCursor(static_cast<int>(doc.spawn.x), static_cast<int>(doc.spawn.y));
}

std::string Editor::positionTag(const std::string& keyword) {
    const LevelRecordKind* kind = LevelGrammar::find(keyword);
    if (!kind) return "";
    // Every kind's position is its first single vector line.
    for (const LevelTag& tag : kind->tags)
        if (tag.kind == LevelTag::VECTOR && !tag.isList()) return tag.tag;
    return "";
}

bool Editor::switchable(const std::string& keyword) {
    return keyword == "moving" || keyword == "movingp" || keyword == "spike";
}

bool Editor::positionOf(const LevelRecord& record, int& x, int& y) {
    if (!record.understood) return false;
    const std::string tag = positionTag(record.keyword);
    return !tag.empty() && parseCell(valueOf(record, tag), x, y);
}

bool Editor::apply(const EditAction& action) {
    const bool done = perform(action);
    // What changed nothing is no step to undo (a text being typed is one
    // step from its start to its end, so its step waits for the end).
    if (current != TYPING && !undoStack.empty() && undoStack.back().doc.text() == doc.text())
        undoStack.pop_back();
    return done;
}

bool Editor::perform(const EditAction& action) {
    note.clear();
    if (current == TYPING) {
        // Typing takes every key; only these end or change it.
        switch (action.type) {
        case EditAction::TYPE: return type(action.text);
        case EditAction::ERASE: return erase();
        case EditAction::DESELECT: current = EDITING; return true;
        case EditAction::PRESS: current = EDITING; break;
        default: return fail("typing: Enter or Escape ends the text");
        }
    }
    switch (action.type) {
    case EditAction::CURSOR_BY: setCursor(cursorColumn + action.x, cursorRow + action.y); return true;
    case EditAction::CURSOR_AT: setCursor(action.x, action.y); return true;
    case EditAction::PLACE: return place(action.text);
    case EditAction::SELECT: return select();
    case EditAction::SELECT_NEXT: return selectNext(action.x < 0 ? -1 : 1);
    case EditAction::DESELECT: return deselect();
    case EditAction::DELETE: return remove();
    case EditAction::MOVE_BY: return moveBy(action.x, action.y);
    case EditAction::MORE: return adjust(std::max(1, action.x));
    case EditAction::LESS: return adjust(-std::max(1, action.x));
    case EditAction::TURN: return turn();
    case EditAction::TOGGLE_VISIBLE: return toggle("minvis");
    case EditAction::TOGGLE_ONCE: return toggle("mtriggers");
    case EditAction::PICK_MODE: return pickMode();
    case EditAction::PICK: return pick();
    case EditAction::LEFT_LIMIT: return setLimit("twlpos");
    case EditAction::RIGHT_LIMIT: return setLimit("twrpos");
    case EditAction::EDIT_TEXT: return editText();
    case EditAction::TYPE:
    case EditAction::ERASE: return fail("not typing: F2 starts editing a selected text");
    case EditAction::UNDO: return undo();
    case EditAction::REDO: return redo();
    case EditAction::PRESS: return press(action.x, action.y);
    case EditAction::DRAG: return drag(action.x, action.y);
    case EditAction::RELEASE: return release();
    }
    return false;
}

bool Editor::fail(const std::string& why) {
    note = why;
    return false;
}

void Editor::setCursor(int x, int y) {
    cursorColumn = std::min(std::max(x, 0), ql::GRID_COLUMNS - 1);
    cursorRow = std::min(std::max(y, 0), ql::GRID_ROWS - 1);
}

void Editor::remember() {
    undoStack.push_back({doc, selected});
    redoStack.clear();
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
    const LevelField* field = record.value(tag);
    return field ? &field->value : nullptr;
}

CellArea Editor::boxOf(int item) const {
    if (item == SPAWN) return RecordShape::ofSpawn(doc.spawn);
    if (item == EXIT) return RecordShape::ofExit(doc.exit);
    if (item >= 0 && item < static_cast<int>(doc.records.size())) return RecordShape::of(doc.records[item]);
    CellArea none;
    none.width = none.height = 0;
    return none;
}

std::vector<int> Editor::itemsAt(int x, int y) const {
    std::vector<int> items;
    for (int i = static_cast<int>(doc.records.size()) - 1; i >= 0; --i)
        if (boxOf(i).contains(x, y)) items.push_back(i);
    if (boxOf(SPAWN).contains(x, y)) items.push_back(SPAWN);
    if (boxOf(EXIT).contains(x, y)) items.push_back(EXIT);
    return items;
}

std::vector<int> Editor::switchedBySelection() const {
    const LevelRecord* button = selectedRecord();
    if (!button || !button->understood || button->keyword != "button") return {};
    // Read as the loader reads them: a malformed wall still stands where it says.
    return RecordShape::switchedBy(doc.records, *button);
}

bool Editor::limitsOfSelection(int& left, int& right, int& row) const {
    const LevelRecord* enemy = selectedRecord();
    int x, y;
    if (!enemy || enemy->keyword != "twoway" || !positionOf(*enemy, x, row)) return false;
    return parseCell(valueOf(*enemy, "twlpos"), left, y) && parseCell(valueOf(*enemy, "twrpos"), right, y);
}

bool Editor::place(const std::string& what) {
    if (what == "spawn" || what == "exit") {
        remember();
        ql::Vector& where = what == "spawn" ? doc.spawn : doc.exit;
        where = ql::Vector(static_cast<float>(cursorColumn), static_cast<float>(cursorRow));
        selected = what == "spawn" ? SPAWN : EXIT;
        current = EDITING;
        return true;
    }
    const std::string tag = positionTag(what);
    if (tag.empty()) return fail("no such record: " + what);
    remember();
    LevelRecord record = LevelRecord::make(what);
    record.set(tag, cellText(cursorColumn, cursorRow));
    if (what == "twoway") {
        // A patrol of five cells either side, which the author drags to taste.
        record.set("twrpos", cellText(std::min(cursorColumn + 5, ql::GRID_COLUMNS - 1), cursorRow));
        record.set("twlpos", cellText(std::max(cursorColumn - 5, 0), cursorRow));
    }
    doc.records.push_back(record);
    selected = static_cast<int>(doc.records.size()) - 1;
    current = EDITING;
    if (what == "words") {
        // A new text is typed at once; what make() put there is replaced.
        doc.records.back().set("Wwords", "");
        current = TYPING;
    }
    return true;
}

bool Editor::select() {
    const std::vector<int> items = itemsAt(cursorColumn, cursorRow);
    if (items.empty()) return fail("nothing here");
    // Pressed again on a pile, the next one down is selected.
    auto at = std::find(items.begin(), items.end(), selected);
    selected = at == items.end() || at + 1 == items.end() ? items.front() : *(at + 1);
    current = EDITING;
    return true;
}

bool Editor::selectNext(int step) {
    const int count = static_cast<int>(doc.records.size());
    if (count == 0) return fail("no records");
    const int from = selected >= 0 ? selected : (step > 0 ? -1 : count);
    selected = ((from + step) % count + count) % count;
    current = EDITING;
    int x, y;
    if (positionOf(doc.records[selected], x, y)) setCursor(x, y);
    return true;
}

bool Editor::deselect() {
    if (current != EDITING) {
        current = EDITING;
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
    doc.records.erase(doc.records.begin() + selected);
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
    for (LevelRecord& record : doc.records) {
        if (!record.understood || record.keyword != "button") continue;
        std::vector<std::string> triggers = record.values("ptrig");
        bool changed = false;
        for (std::string& trigger : triggers) {
            int x, y;
            if (parseCell(&trigger, x, y) && x == fromX && y == fromY) {
                trigger = cellText(toX, toY);
                changed = true;
            }
        }
        if (changed) record.setList("btrigs", "ptrig", triggers);
    }
}

bool Editor::moveBy(int dx, int dy) {
    if (selected == SPAWN || selected == EXIT) {
        remember();
        ql::Vector& where = selected == SPAWN ? doc.spawn : doc.exit;
        where = where + ql::Vector(static_cast<float>(dx), static_cast<float>(dy));
        setCursor(cursorColumn + dx, cursorRow + dy);
        return true;
    }
    LevelRecord* record = selectedRecord();
    if (!record) return fail("nothing selected");
    int x, y;
    if (!positionOf(*record, x, y)) return fail("a record not understood cannot be moved");
    remember();
    record->set(positionTag(record->keyword), cellText(x + dx, y + dy));
    if (record->keyword == "twoway") {
        for (const char* tag : {"twlpos", "twrpos"}) {
            int lx, ly;
            if (parseCell(valueOf(*record, tag), lx, ly)) record->set(tag, cellText(lx + dx, ly + dy));
        }
    }
    if (switchable(record->keyword)) retarget(x, y, x + dx, y + dy);
    setCursor(cursorColumn + dx, cursorRow + dy);
    return true;
}

bool Editor::adjust(int steps) {
    LevelRecord* record = selectedRecord();
    if (!record || !record->understood) return fail("select a wall, platform, button, belt or spring");
    const char* tag = mainNumber(record->keyword);
    if (!tag) return fail(record->keyword + " has no length, time or strength");
    remember();
    if (record->keyword == "belt" || record->keyword == "spring") {
        // Strength grows away from 0 whatever the direction: a spring's
        // upward speed is negative.
        const int value = hundredthsOf(*record, tag);
        const int step = record->keyword == "belt" ? 5 : 10;
        const int sign = value < 0 || (value == 0 && record->keyword == "spring") ? -1 : 1;
        const int magnitude = std::max(0, std::abs(value) + steps * step);
        record->set(tag, realText(sign * magnitude));
        return true;
    }
    const int value = intOf(*record, tag) + steps;
    // A release time below 0 keeps the button down for good: -1 is as low as it means anything.
    record->set(tag, std::to_string(std::max(value, record->keyword == "button" ? -1 : 1)));
    return true;
}

bool Editor::turn() {
    LevelRecord* record = selectedRecord();
    if (!record || !record->understood) return fail("select a spike, gun or belt");
    if (record->keyword == "spike") {
        remember();
        // Up, left, right, and round again; an unknown direction starts at up.
        const int direction = intOf(*record, "sdir");
        record->set("sdir", std::to_string(direction >= 0 && direction < 2 ? direction + 1 : 0));
        return true;
    }
    if (record->keyword == "gun") {
        remember();
        record->set("gdir", intOf(*record, "gdir") == 1 ? "-1" : "1");
        return true;
    }
    if (record->keyword == "belt") {
        remember();
        const int value = hundredthsOf(*record, "binten");
        record->set("binten", realText(value == 0 ? 5 : -value));
        return true;
    }
    return fail(record->keyword + " has no direction");
}

bool Editor::toggle(const char* tag) {
    LevelRecord* record = selectedRecord();
    if (!record || !record->understood || (record->keyword != "moving" && record->keyword != "movingp"))
        return fail("select a moving wall or platform");
    remember();
    record->set(tag, intOf(*record, tag) == 1 ? "0" : "1");
    return true;
}

bool Editor::pickMode() {
    if (current == PICKING) {
        current = EDITING;
        return true;
    }
    const LevelRecord* record = selectedRecord();
    if (!record || !record->understood || record->keyword != "button") return fail("select a button first");
    current = PICKING;
    return true;
}

bool Editor::pick() {
    LevelRecord* button = selectedRecord();
    if (current != PICKING || !button) return fail("not picking triggers: select a button, then Tab");
    for (int item : itemsAt(cursorColumn, cursorRow)) {
        int x, y;
        if (item < 0 || !switchable(doc.records[item].keyword) || !positionOf(doc.records[item], x, y))
            continue;
        remember();
        button = selectedRecord(); // the snapshot copied the document, not moved it
        std::vector<std::string> triggers = button->values("ptrig");
        const std::string where = cellText(x, y);
        auto at = std::find_if(triggers.begin(), triggers.end(), [&](const std::string& trigger) {
            int tx, ty;
            return parseCell(&trigger, tx, ty) && tx == x && ty == y;
        });
        if (at == triggers.end())
            triggers.push_back(where);
        else
            triggers.erase(at);
        button->setList("btrigs", "ptrig", triggers);
        return true;
    }
    return fail("no wall, platform or spike here");
}

bool Editor::setLimit(const char* tag) {
    LevelRecord* enemy = selectedRecord();
    int x, y;
    if (!enemy || enemy->keyword != "twoway" || !positionOf(*enemy, x, y))
        return fail("select a two-way enemy");
    remember();
    enemy->set(tag, cellText(cursorColumn, y));
    return true;
}

bool Editor::editText() {
    const LevelRecord* record = selectedRecord();
    if (!record || !record->understood || record->keyword != "words") return fail("select a text first");
    remember();
    current = TYPING;
    return true;
}

bool Editor::type(const std::string& text) {
    LevelRecord* record = selectedRecord();
    if (!record) return fail("nothing to type into");
    const std::string* words = valueOf(*record, "Wwords");
    record->set("Wwords", (words ? *words : "") + text);
    return true;
}

bool Editor::erase() {
    LevelRecord* record = selectedRecord();
    const std::string* words = record ? valueOf(*record, "Wwords") : nullptr;
    if (!words || words->empty()) return fail("no text to erase");
    record->set("Wwords", words->substr(0, words->size() - 1));
    return true;
}

bool Editor::undo() {
    if (undoStack.empty()) return fail("nothing to undo");
    redoStack.push_back({doc, selected});
    doc = undoStack.back().doc;
    selected = undoStack.back().selected;
    undoStack.pop_back();
    current = EDITING;
    return true;
}

bool Editor::redo() {
    if (redoStack.empty()) return fail("nothing to redo");
    undoStack.push_back({doc, selected});
    doc = redoStack.back().doc;
    selected = redoStack.back().selected;
    redoStack.pop_back();
    current = EDITING;
    return true;
}

int Editor::lengthHandle(int x, int y) const {
    const LevelRecord* record = selectedRecord();
    const char* tag = record ? mainNumber(record->keyword) : nullptr;
    int px, py;
    if (!tag || record->keyword == "button" || record->keyword == "belt" || record->keyword == "spring" ||
        !positionOf(*record, px, py))
        return 0;
    // The far end of a wall longer than one cell; a one-cell wall is moved.
    const int length = intOf(*record, tag);
    if (length < 2) return 0;
    const bool row = runsAlongRow(record->keyword);
    const int endX = row ? px + length - 1 : px;
    const int endY = row ? py : py + length - 1;
    return x == endX && y == endY ? 1 : 0;
}

bool Editor::setLength(int length) {
    LevelRecord* record = selectedRecord();
    record->set(mainNumber(record->keyword), std::to_string(std::max(length, 1)));
    return true;
}

bool Editor::press(int x, int y) {
    setCursor(x, y);
    dragging = NO_DRAG;
    if (current == PICKING) return pick();
    dragStart = {doc, selected};
    dragX = cursorColumn;
    dragY = cursorRow;
    int left, right, row;
    if (limitsOfSelection(left, right, row) && cursorRow == row &&
        (cursorColumn == left || cursorColumn == right)) {
        dragging = cursorColumn == left ? LEFT_END : RIGHT_END;
        return true;
    }
    if (lengthHandle(cursorColumn, cursorRow)) {
        dragging = LENGTH;
        return true;
    }
    const std::vector<int> items = itemsAt(cursorColumn, cursorRow);
    if (items.empty()) {
        selected = NONE;
        return true;
    }
    // A press on the selection keeps it, so that it can be dragged.
    if (std::find(items.begin(), items.end(), selected) == items.end()) selected = items.front();
    if (selected >= 0 && !doc.records[selected].understood) return true;
    dragging = MOVING;
    return true;
}

bool Editor::drag(int x, int y) {
    setCursor(x, y);
    if (dragging == NO_DRAG) return false;
    if (dragging == LEFT_END || dragging == RIGHT_END) {
        int px, py;
        positionOf(*selectedRecord(), px, py);
        selectedRecord()->set(dragging == LEFT_END ? "twlpos" : "twrpos", cellText(cursorColumn, py));
        return true;
    }
    if (dragging == LENGTH) {
        int px, py;
        positionOf(*selectedRecord(), px, py);
        return setLength(runsAlongRow(selectedRecord()->keyword) ? cursorColumn - px + 1
                                                                 : cursorRow - py + 1);
    }
    const int dx = cursorColumn - dragX, dy = cursorRow - dragY;
    if (dx == 0 && dy == 0) return false;
    // Moved without an undo step of its own: the whole drag is one.
    const size_t before = undoStack.size();
    moveBy(dx, dy);
    undoStack.resize(before);
    setCursor(x, y);
    dragX = cursorColumn;
    dragY = cursorRow;
    return true;
}

bool Editor::release() {
    if (dragging == NO_DRAG) return false;
    dragging = NO_DRAG;
    if (doc.text() == dragStart.doc.text()) return false;
    undoStack.push_back(dragStart);
    redoStack.clear();
    return true;
}
