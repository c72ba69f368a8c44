/*
 * Drives an Editor through scripted EditAction sequences to check selections of several records:
 * Shift+Enter, Shift+click and box selection, how such a group is drawn, moved, deleted, copied,
 * pasted and duplicated, and which failures leave the document alone. Most cases start from a
 * fresh doorLevel() editor, apply actions through Editor::apply, then compare selectedItems(),
 * record positions or messages. Record indices follow file order from doorLevel: floor 0, button
 * 1, named door 2, other door 3, cube 4, with new records appended from 5. Undo checks compare the
 * whole document text, so every change an action makes must show in text().
 */
#include "Button.h"
#include "CellGrid.h"
#include "DisplayManager.h"
#include "EditorFixture.h"
#include "EditorOverlay.h"
#include "StatusLine.h"

#include <algorithm>

namespace {

using E = EditAction;

// Floor (0), a button (1) whose trigger names the door (2), a second door
// (3) it does not name, a cube (4). Footprints: floor 0..9 on row 22,
// button 20..22 on row 21, doors rows 18..21 in columns 40 and 50, cube
// 30..32 x 10..11; the spawn 5..6 x 18..19, the exit at 72,18.
Editor doorLevel() {
    Editor editor(LevelDocument::empty());
    // Each step must succeed or the indices the tests rely on shift; the SELECT at 21,21 takes the
    // button, the PICK at 40,20 names the first door, and the second PICK_MODE leaves picking
    // before DESELECT, so every test starts with nothing selected.
    for (const EditAction& action :
         {act(E::CURSOR_AT, 0, 22), act(E::PLACE, 0, 0, "horizontal"), act(E::CURSOR_AT, 20, 21),
          act(E::PLACE, 0, 0, "button"), act(E::CURSOR_AT, 40, 18), act(E::PLACE, 0, 0, "moving"),
          act(E::CURSOR_AT, 50, 18), act(E::PLACE, 0, 0, "moving"), act(E::CURSOR_AT, 30, 10),
          act(E::PLACE, 0, 0, "cube"), act(E::CURSOR_AT, 21, 21), act(E::SELECT), act(E::PICK_MODE),
          act(E::CURSOR_AT, 40, 20), act(E::PICK), act(E::PICK_MODE), act(E::DESELECT)})
        EXPECT_TRUE(editor.apply(action)) << action.type << ": " << editor.message();
    // Returned by value, so each case works on a separate editor with its own undo history.
    return editor;
}

// Shift+Enter at a cell.
std::vector<EditAction> add(int x, int y) {
    return {act(E::CURSOR_AT, x, y), act(E::ADD_SELECT)};
}

// Corners may come in either order: box(45, 21, 19, 17) below still covers columns 19..45 and rows
// 17..21.
EditAction box(int x1, int y1, int x2, int y2) {
    EditAction action = act(E::BOX_SELECT, x1, y1);
    action.toX = x2;
    action.toY = y2;
    return action;
}

// Appends the parts in the order given, so a case can mix helper sequences with literal actions.
std::vector<EditAction> join(std::initializer_list<std::vector<EditAction>> parts) {
    std::vector<EditAction> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Cases list selections in ascending order, so results are sorted before comparing.
std::vector<int> sorted(std::vector<int> items) {
    std::sort(items.begin(), items.end());
    return items;
}

// "keyword position" of each record from index on.
std::vector<std::string> placedFrom(const Editor& editor, size_t index) {
    std::vector<std::string> placed;
    const std::vector<LevelRecord>& records = editor.document().records;
    for (size_t i = index; i < records.size(); ++i) {
        // A record lacking its kind's position tag shows as "(no position)" instead of
        // dereferencing a null result.
        const std::string* position = Editor::valueOf(records[i], Editor::positionTag(records[i].keyword));
        placed.push_back(records[i].keyword + " " + (position ? *position : "(no position)"));
    }
    return placed;
}

TEST_F(EditorFixture, ShiftEnterShiftClickAndABoxSelectSeveral) {
    const struct {
        const char* what;
        std::vector<EditAction> actions;
        std::vector<int> selected; // sorted
    } cases[] = {
        {"Shift+Enter adds each", join({add(21, 21), add(40, 19)}), {1, 2}},
        {"Shift+Enter on a selected one takes it out", join({add(21, 21), add(40, 19), add(22, 21)}), {2}},
        {"Shift+click adds to a single selection",
         {act(E::CURSOR_AT, 31, 11), act(E::SELECT), act(E::ADD_PRESS, 50, 20)},
         {3, 4}},
        {"a box takes what lies wholly inside, not the floor it cuts", {box(45, 21, 19, 17)}, {1, 2}},
        {"a box takes the spawn too", {box(0, 17, 25, 21)}, {Editor::SPAWN, 1}},
        {"a box over nothing selects nothing", join({add(21, 21), {box(60, 0, 70, 5)}}), {}},
        {"a drag from an empty cell is a box",
         {act(E::PRESS, 45, 17), act(E::DRAG, 30, 20), act(E::DRAG, 19, 21), act(E::RELEASE, 19, 21)},
         {1, 2}},
        {"a click on one of them keeps them all",
         join({add(21, 21), add(40, 19), {act(E::PRESS, 40, 20), act(E::RELEASE, 40, 20)}}),
         {1, 2}},
        {"a click elsewhere selects that one alone",
         join({add(21, 21), add(40, 19), {act(E::PRESS, 31, 10), act(E::RELEASE, 31, 10)}}),
         {4}},
        {"Enter selects one alone",
         join({add(21, 21), add(40, 19), {act(E::CURSOR_AT, 50, 19), act(E::SELECT)}}),
         {3}},
        {"a placed record is selected alone",
         join({add(21, 21), add(40, 19), {act(E::PLACE, 0, 0, "cube")}}),
         {5}},
        {"Escape drops them all", join({add(21, 21), add(40, 19), {act(E::DESELECT)}}), {}},
        {"undo brings back the selection of its step",
         join({add(21, 21), add(40, 19), {act(E::DELETE), act(E::ADD_SELECT), act(E::UNDO)}}),
         {1, 2}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        Editor editor = doorLevel();
        // Return values are ignored because some cases end on an action that fails, such as the
        // box over nothing, which still clears the earlier selection.
        for (const EditAction& action : item.actions) editor.apply(action);
        EXPECT_EQ(sorted(editor.selectedItems()), item.selected);
        // selection() is the last to join: one of them, or NONE.
        if (item.selected.empty()) {
            EXPECT_EQ(editor.selection(), Editor::NONE);
        } else {
            EXPECT_NE(std::find(item.selected.begin(), item.selected.end(), editor.selection()),
                      item.selected.end());
        }
        // A count is only expected when more than one is selected, so a single selection's
        // description is not checked here.
        if (item.selected.size() > 1) {
            EXPECT_EQ(StatusLine::describe(editor), std::to_string(item.selected.size()) + " selected");
        }
    }
    // A box over a record not understood (a cube with a tag it does not
    // have) leaves it out, so that the rest can be moved.
    Editor kept(LevelDocument::parse(doorLevel().document().text() + "\ncube\ncpos 60,5\nbogus 1\neoc"));
    ASSERT_FALSE(kept.document().records[5].understood);
    apply(kept, {box(0, 0, 79, 21)});
    // The box stops at row 21, so the floor on row 22 stays out, while the exit at 72,18 and the
    // spawn at 5..6 x 18..19 lie wholly inside.
    EXPECT_EQ(sorted(kept.selectedItems()), (std::vector<int>{Editor::EXIT, Editor::SPAWN, 1, 2, 3, 4}));
    // The move has to succeed even though the record not understood lies under the box.
    EXPECT_TRUE(kept.apply(act(E::MOVE_BY, 1, 0))) << kept.message();
}

// Each selected one is drawn in the selection's colour; a box being dragged
// is dotted along its edges.
TEST_F(EditorFixture, EachSelectedIsDrawnAsTheSelectionAndTheDraggedBoxShows) {
    ql::CellGrid grid;
    // The grid records what the overlay draws; it is local, so the recorder is reset to nullptr at
    // the end of the test.
    ql::DisplayManager::getInstance().setRecorder(&grid);
    Editor editor = doorLevel();
    // The cursor is parked at 70,2, away from every checked cell, so its own colour cannot cover
    // the selection colour.
    apply(editor, join({add(21, 21), add(40, 19), {act(E::CURSOR_AT, 70, 2)}}));
    // What the world drew there, which the overlay colours again.
    const struct {
        int x, y;
        char drawn;
    } cells[] = {{21, 21, 'n'}, {40, 19, '#'}, {50, 19, '#'}, {31, 10, '='}};
    for (const auto& cell : cells) grid.record(ql::Vector(cell.x, cell.y), cell.drawn, ql::WHITE);
    EditorOverlay::draw(editor, "", false, {});
    EXPECT_EQ(grid.colorAt(21, 21), EditorOverlay::SELECTED);
    EXPECT_EQ(grid.colorAt(40, 19), EditorOverlay::SELECTED);
    // Door 3 and the cube were drawn but are not selected, so they keep the world's white.
    EXPECT_EQ(grid.colorAt(50, 19), ql::WHITE);
    EXPECT_EQ(grid.colorAt(31, 10), ql::WHITE);

    // Cleared so the box check sees only what the next draw produces.
    grid.clear();
    // A press on an empty cell and a drag without a release leave a box from 45,5 to 55,8 still
    // being dragged when drawn.
    apply(editor, {act(E::PRESS, 45, 5), act(E::DRAG, 55, 8)});
    EditorOverlay::draw(editor, "", false, {});
    // A corner, then cells on the left, top, bottom and right edges of that box.
    for (const auto& edge : {std::make_pair(45, 5), std::make_pair(45, 7), std::make_pair(50, 5),
                             std::make_pair(50, 8), std::make_pair(55, 6)}) {
        EXPECT_EQ(grid.charAt(edge.first, edge.second), '.') << edge.first << "," << edge.second;
        EXPECT_EQ(grid.colorAt(edge.first, edge.second), EditorOverlay::CURSOR);
    }
    // An inside cell stays blank: only the edges are dotted.
    EXPECT_EQ(grid.charAt(50, 6), ' ');
    ql::DisplayManager::getInstance().setRecorder(nullptr);
}

TEST_F(EditorFixture, SeveralMoveAndDeleteAsOneUndoStep) {
    Editor editor = doorLevel();
    const std::string original = editor.document().text();
    // Moving by (2,-1) takes the button from 20,21 to 22,20 and door 2 from 40,18 to 42,17; door 3
    // and the cube stay put.
    apply(editor, join({add(21, 21), add(40, 19), {act(E::MOVE_BY, 2, -1)}}));
    const LevelDocument& doc = editor.document();
    EXPECT_EQ(placedFrom(editor, 0),
              (std::vector<std::string>{"horizontal 0,22", "button 22,20", "moving 42,17", "moving 50,18",
                                        "cube 30,10"}));
    // The button's trigger follows its door.
    EXPECT_EQ(doc.records[1].values("ptrig"), std::vector<std::string>{"42,17"});
    // The cursor, left at column 40 by the last Shift+Enter, moves 2 to the right with the group.
    EXPECT_EQ(editor.cursorX(), 42);
    const std::string moved = doc.text();
    apply(editor, {act(E::UNDO)});
    EXPECT_EQ(editor.document().text(), original);
    // Undo restores the selection the move started from, not only the text.
    EXPECT_EQ(sorted(editor.selectedItems()), (std::vector<int>{1, 2}));
    apply(editor, {act(E::REDO)});
    EXPECT_EQ(editor.document().text(), moved);
    apply(editor, {act(E::UNDO)});

    // Dragged by any of them, all follow; the drag is one step.
    apply(editor,
          {act(E::PRESS, 40, 21), act(E::DRAG, 43, 21), act(E::DRAG, 46, 20), act(E::RELEASE, 46, 20)});
    // The press at 40,21 lands on door 2's bottom cell; released at 46,20 it makes a net move of
    // (6,-1), so the button goes from 20,21 to 26,20 and the trigger from 40,18 to 46,17.
    EXPECT_EQ(placedFrom(editor, 1)[0], "button 26,20");
    EXPECT_EQ(editor.document().records[1].values("ptrig"), std::vector<std::string>{"46,17"});
    // One undo brings back the original text, so the several drag events made a single step.
    apply(editor, {act(E::UNDO)});
    EXPECT_EQ(editor.document().text(), original);

    // Deleted together, back together with one undo.
    apply(editor, {act(E::DELETE)});
    // The last undo left 1 and 2 selected, so the delete removes the button and door 2 and three
    // records remain.
    EXPECT_EQ(placedFrom(editor, 0),
              (std::vector<std::string>{"horizontal 0,22", "moving 50,18", "cube 30,10"}));
    EXPECT_TRUE(editor.selectedItems().empty());
    apply(editor, {act(E::UNDO)});
    EXPECT_EQ(editor.document().text(), original);

    // The spawn moves with them and stays when they are deleted.
    Editor withSpawn = doorLevel();
    // This box holds the spawn and the button; moving by (1,0) takes the spawn from 5,18 to 6,18.
    apply(withSpawn, {box(0, 17, 25, 21), act(E::MOVE_BY, 1, 0)});
    EXPECT_EQ(withSpawn.document().spawn, ql::Vector(6, 18));
    apply(withSpawn, {act(E::DELETE)});
    // Only the button goes, so the record count falls from 5 to 4 and the spawn is left as the
    // whole selection.
    EXPECT_EQ(withSpawn.selectedItems(), std::vector<int>{Editor::SPAWN});
    EXPECT_EQ(withSpawn.message(), "deleted 1 record; the spawn and the exit stay");
    EXPECT_EQ(withSpawn.document().records.size(), 4u);
}

// Which triggers follow a group's move: those whose every switched record moved.
TEST_F(EditorFixture, AGroupsMoveTakesTheTriggersOfWhatMovedWholly) {
    const struct {
        const char* what;
        std::vector<int> doors;   // columns of doors on row 18, all named by the button
        std::vector<int> grouped; // columns of the doors selected (the topmost there)
        int dx;
        // The button's ptrig values after the move, in stored order.
        std::vector<std::string> triggers;
    } cases[] = {
        // Moved one by one, the first door would land where the second's trigger points.
        {"two doors side by side, moved right", {40, 41}, {40, 41}, 1, {"41,18", "42,18"}},
        {"two doors side by side, moved left", {40, 41}, {40, 41}, -1, {"39,18", "40,18"}},
        {"a door left standing keeps the trigger", {40, 40}, {40}, 3, {"40,18"}},
        {"only the moved door's trigger follows", {40, 45}, {45}, 2, {"40,18", "47,18"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        Editor editor(LevelDocument::empty());
        // Placed first in an empty document, the button is record 0, whose ptrig values the case
        // checks.
        apply(editor, {act(E::CURSOR_AT, 20, 21), act(E::PLACE, 0, 0, "button")});
        for (int column : item.doors)
            apply(editor, {act(E::CURSOR_AT, column, 18), act(E::PLACE, 0, 0, "moving")});
        apply(editor, {act(E::CURSOR_AT, 20, 21), act(E::SELECT), act(E::PICK_MODE)});
        std::vector<int> columns = item.doors;
        // std::unique drops only adjacent repeats, which is enough because each door list is
        // sorted; picking the same cell twice would take the name off again.
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        for (int column : columns) apply(editor, {act(E::CURSOR_AT, column, 18), act(E::PICK)});
        apply(editor, {act(E::PICK_MODE), act(E::DESELECT)});
        // A cube makes a group of even one door.
        apply(editor, {act(E::CURSOR_AT, 60, 5), act(E::PLACE, 0, 0, "cube")});
        for (int column : item.grouped) apply(editor, add(column, 19));
        // The cube plus at least one door, so the move is always a group move.
        ASSERT_GE(editor.selectedItems().size(), 2u);
        apply(editor, {act(E::MOVE_BY, item.dx, 0)});
        // In the standing case two doors share 40,18 and only one moves by 3, so the trigger keeps
        // pointing at the one that stayed.
        EXPECT_EQ(editor.document().records[0].values("ptrig"), item.triggers);
    }
}

TEST_F(EditorFixture, PasteAndDuplicateKeepTheLayoutAndNameTheCopiedDoors) {
    const struct {
        const char* what;
        std::vector<EditAction> actions;   // the last is the paste or duplicate
        std::vector<std::string> placed;   // the new records
        std::vector<std::string> triggers; // of the first new record, when a button
    } cases[] = {
        // Top-left of the two: (20,18); at the cursor (30,2).
        {"a button and its door: the copy names the copied door",
         join({add(21, 21), add(40, 19), {act(E::COPY), act(E::CURSOR_AT, 30, 2), act(E::PASTE)}}),
         {"button 30,5", "moving 50,2"},
         {"50,2"}},
        {"a button alone keeps naming the door it named",
         {act(E::CURSOR_AT, 21, 21), act(E::SELECT), act(E::COPY), act(E::CURSOR_AT, 0, 0), act(E::PASTE)},
         {"button 0,0"},
         {"40,18"}},
        // File order; the top-left of the two is the cube's (30,10).
        {"pasted twice, twice the copies",
         join({add(31, 10),
               add(50, 18),
               {act(E::COPY), act(E::CURSOR_AT, 0, 0), act(E::PASTE), act(E::CURSOR_AT, 5, 5),
                act(E::PASTE)}}),
         {"moving 20,8", "cube 0,0", "moving 25,13", "cube 5,5"},
         {}},
        {"duplicate: one right and one down, in file order",
         join({add(50, 18), add(31, 10), {act(E::DUPLICATE)}}),
         {"moving 51,19", "cube 31,11"},
         {}},
        {"the spawn is not copied",
         {box(0, 17, 25, 21), act(E::COPY), act(E::CURSOR_AT, 60, 0), act(E::PASTE)},
         {"button 60,0"},
         {"40,18"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        Editor editor = doorLevel();
        const size_t before = editor.document().records.size();
        // Everything but the final action is setup; only the final action is measured.
        std::vector<EditAction> setup(item.actions.begin(), item.actions.end() - 1);
        apply(editor, setup);
        const std::string beforePaste = editor.document().text();
        // Records the setup itself appended, such as the first paste in the pasted-twice case, so
        // they are kept out of the selection check.
        const std::vector<std::string> placedBefore = placedFrom(editor, before);
        apply(editor, {item.actions.back()});
        // Listing starts at the original count, so it shows the setup's new records followed by
        // those of the final action.
        EXPECT_EQ(placedFrom(editor, before), item.placed);
        ASSERT_GT(editor.document().records.size(), before);
        const LevelRecord& first = editor.document().records[before];
        // Only a button copy carries ptrig values; for the other cases the trigger list is empty
        // and left unchecked.
        if (first.keyword == "button") {
            EXPECT_EQ(first.values("ptrig"), item.triggers);
        }
        // The new records are the selection, and one undo takes them all away.
        std::vector<int> added;
        // Pasted twice: before is 5 and the first paste adds 2, so the second paste's records, 7
        // and 8, must be the selection.
        for (size_t i = before + placedBefore.size(); i < editor.document().records.size(); ++i)
            added.push_back(static_cast<int>(i));
        EXPECT_EQ(sorted(editor.selectedItems()), added);
        apply(editor, {act(E::UNDO)});
        // Compared with the text captured just before the final action, so the undo must remove
        // only what that action added.
        EXPECT_EQ(editor.document().text(), beforePaste);
    }
    // The loader builds the pasted button switching the pasted door.
    Editor editor = doorLevel();
    // As in the first case: the top-left corner (20,18) pasted at (30,2) shifts everything by
    // (10,-16).
    apply(editor, join({add(21, 21), add(40, 19), {act(E::COPY), act(E::CURSOR_AT, 30, 2), act(E::PASTE)}}));
    // objectAt builds objects from the document, so this checks the triggers the loader gives the
    // button, not only the record text.
    auto* button = static_cast<Button*>(objectAt(editor.document(), "Button", 30, 5));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->triggers, std::vector<ql::Vector>{ql::Vector(50, 2)});
    EXPECT_NE(objectAt(editor.document(), "MovingWall", 50, 2), nullptr);
}

TEST_F(EditorFixture, WhatSeveralOrTheClipboardCannotDoIsSaidAndChangesNothing) {
    const struct {
        const char* what;
        std::vector<EditAction> actions; // the last one fails
        const char* message;
    } cases[] = {
        {"a paste reaching past the right edge",
         join({add(21, 21), add(40, 19), {act(E::COPY), act(E::CURSOR_AT, 70, 5), act(E::PASTE)}}),
         "cannot paste here: 1 of 2 records would reach off the 80 x 24 grid; nothing placed"},
        {"a paste reaching below the bottom",
         {act(E::CURSOR_AT, 50, 19), act(E::SELECT), act(E::COPY), act(E::CURSOR_AT, 10, 22), act(E::PASTE)},
         "cannot paste here: 1 of 1 record would reach off the 80 x 24 grid; nothing placed"},
        {"a patrol's limit pasted off the grid",
         {act(E::CURSOR_AT, 30, 5), act(E::PLACE, 0, 0, "twoway"), act(E::COPY), act(E::CURSOR_AT, 1, 5),
          act(E::PASTE)},
         "cannot paste here: 1 of 1 record would reach off the 80 x 24 grid; nothing placed"},
        {"a duplicate at the right edge",
         {act(E::CURSOR_AT, 70, 2), act(E::PLACE, 0, 0, "horizontal"), act(E::DUPLICATE)},
         "cannot duplicate here: 1 of 1 record would reach off the 80 x 24 grid; nothing placed"},
        {"nothing copied yet", {act(E::PASTE)}, "nothing to paste: Ctrl+C copies the selection"},
        {"copy with nothing selected", {act(E::COPY)}, "nothing selected"},
        {"the spawn alone copied",
         {act(E::CURSOR_AT, 5, 18), act(E::SELECT), act(E::COPY)},
         "nothing copied: the spawn and the exit are single, and records not understood stay"},
        {"the exit alone duplicated",
         {act(E::CURSOR_AT, 73, 19), act(E::SELECT), act(E::DUPLICATE)},
         "nothing duplicated: the spawn and the exit are single, and records not understood stay"},
        {"Shift+Enter on empty ground", {act(E::CURSOR_AT, 60, 2), act(E::ADD_SELECT)}, "nothing here"},
        {"a setting with several selected", join({add(21, 21), add(40, 19), {act(E::MORE)}}),
         "2 selected: Enter selects one for that"},
        {"picking with several selected", join({add(21, 21), add(40, 19), {act(E::PICK_MODE)}}),
         "2 selected: Enter selects one for that"},
        {"the spawn and the exit deleted", join({add(5, 18), add(73, 19), {act(E::DELETE)}}),
         "the spawn and the exit stay: place them elsewhere"},
        {"a box over nothing", {box(60, 0, 70, 5)}, "nothing lies wholly in the box"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        // First case traced: the top-left corner (20,18) moved to the cursor at (70,5) shifts by
        // (50,-13), which puts the door at column 90, past 79, while the button at 70..72 still
        // fits, hence 1 of 2.
        Editor editor = doorLevel();
        apply(editor, std::vector<EditAction>(item.actions.begin(), item.actions.end() - 1));
        const std::string before = editor.document().text();
        // Kept so the failing action can be shown not to push an undo step.
        const bool couldUndo = editor.canUndo();
        EXPECT_FALSE(editor.apply(item.actions.back()));
        EXPECT_EQ(editor.message(), item.message);
        EXPECT_EQ(editor.document().text(), before);
        EXPECT_EQ(editor.canUndo(), couldUndo);
    }
}

} // namespace
