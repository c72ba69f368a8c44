/*
 * Checks that what the editor writes into a LevelDocument is what the level loader builds, and
 * that editing one record behaves: placing every kind, changing settings, naming a door from a
 * button, undo and redo, mouse drags, cycling through stacked records, and refusing actions that
 * do not fit. Tests apply EditAction sequences through Editor::apply, then inspect the record text
 * through Editor::valueOf and values(), or the objects objectAt builds from the document. Expected
 * settings are stated relative to each kind's defaults, read with the made helper, rather than as
 * fixed numbers.
 */
#include "Belt.h"
#include "Button.h"
#include "DisplayWords.h"
#include "EditorFixture.h"
#include "GunEnemy.h"
#include "HorizontalWall.h"
#include "Spring.h"
#include "Sprite.h"
#include "SwitchedWall.h"
#include "TwoWayEnemy.h"
#include "VerticalWall.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using E = EditAction;

// A setting as a new record of that kind has it.
float made(const char* keyword, const char* tag) {
    // strtof parses the leading number of the value; valueOf's result is dereferenced, so the tag
    // must exist on a new record of that kind.
    return std::strtof(Editor::valueOf(LevelRecord::make(keyword), tag)->c_str(), nullptr);
}

// Every kind placed at the cursor is built by the loader where the cursor was.
TEST_F(EditorFixture, EachKindPlacedAtTheCursorIsBuiltThereByTheLoader) {
    const std::vector<testsupport::RecordObjectType>& cases = testsupport::recordObjectTypes();
    Editor editor(LevelDocument::empty());
    // Kinds are spaced 6 columns apart from column 4, so the twelfth lands at column 70, inside
    // the 80-column grid.
    int x = 4;
    for (const auto& kind : cases) {
        apply(editor, {act(E::CURSOR_AT, x, 10), act(E::PLACE, 0, 0, kind.keyword)});
        // Placing a text kind leaves the editor typing; some words are typed and typing is left
        // before the next kind is placed.
        if (editor.mode() == Editor::TYPING) apply(editor, {act(E::TYPE, 0, 0, "hi"), act(E::DESELECT)});
        x += 6;
    }
    // One record per kind placed, so the list must hold 12 kinds.
    ASSERT_EQ(editor.document().records.size(), 12u);
    x = 4;
    for (const auto& kind : cases) {
        EXPECT_NE(objectAt(editor.document(), kind.type, x, 10), nullptr) << kind.keyword;
        x += 6;
    }
    // The log says nothing a loader complains about.
    for (const std::string& line : testsupport::logMessages()) {
        EXPECT_EQ(line.find("No end"), std::string::npos) << line;
        EXPECT_EQ(line.find("not right tag"), std::string::npos) << line;
        EXPECT_EQ(line.find("NOT RIGHT TAG"), std::string::npos) << line;
    }
}

// Each setting the editor changes is the setting the loader reads.
TEST_F(EditorFixture, SettingsChangedInTheEditorAreWhatTheLoaderBuilds) {
    using Check = std::function<void(ql::Object*)>;
    const struct {
        const char* keyword;
        const char* type;
        std::vector<EditAction> edits;
        Check check;
    } cases[] = {
        {"horizontal",
         "HorizontalWall",
         {act(E::MORE, 3)},
         [](ql::Object* o) {
             // MORE with a count of 3 lengthens the wall by 3 from its default.
             EXPECT_EQ(static_cast<HorizontalWall*>(o)->length, made("horizontal", "hlength") + 3);
         }},
        {"vertical",
         "VerticalWall",
         {act(E::LESS, 200)}, // no shorter than one cell
         [](ql::Object* o) { EXPECT_EQ(static_cast<VerticalWall*>(o)->length, 1); }},
        {"button",
         "Button",
         {act(E::MORE, 10), act(E::LESS)},
         [](ql::Object* o) {
             // MORE by 10 and then a plain LESS net 9 on the release delay.
             EXPECT_EQ(static_cast<Button*>(o)->releaseDelay, made("button", "btime") + 9);
         }},
        {"moving",
         "MovingWall",
         {act(E::TOGGLE_VISIBLE), act(E::TOGGLE_ONCE), act(E::MORE)},
         [](ql::Object* o) {
             auto* wall = static_cast<SwitchedWall*>(o);
             EXPECT_TRUE(wall->invisible);
             EXPECT_FALSE(wall->retrigger);
             EXPECT_EQ(wall->length, made("moving", "mlength") + 1);
         }},
        {"spike",
         "Spike",
         {act(E::TURN)},
         [](ql::Object* o) { EXPECT_EQ(o->getSprite()->getName(), "spikeleft"); }},
        {"spike",
         "Spike",
         {act(E::TURN), act(E::TURN)},
         [](ql::Object* o) { EXPECT_EQ(o->getSprite()->getName(), "spikeright"); }},
        {"gun",
         "GunEnemy",
         {act(E::TURN)},
         [](ql::Object* o) { EXPECT_EQ(static_cast<GunEnemy*>(o)->fireDirection, -1); }},
        {"belt",
         "Belt",
         {act(E::TURN), act(E::MORE)},
         [](ql::Object* o) {
             // After TURN and MORE the intensity is the default plus 0.05, negated.
             EXPECT_FLOAT_EQ(static_cast<Belt*>(o)->intensity, -(made("belt", "binten") + 0.05f));
         }},
        {"spring",
         "Spring",
         {act(E::MORE)},
         [](ql::Object* o) {
             // For a spring, MORE lowers the stored value by 0.1.
             EXPECT_FLOAT_EQ(static_cast<Spring*>(o)->intensity, made("spring", "sinten") - 0.1f);
         }},
        {"twoway",
         "TwoWayEnemy",
         {act(E::CURSOR_BY, -8, 0), act(E::LEFT_LIMIT), act(E::CURSOR_BY, 12, 0), act(E::RIGHT_LIMIT)},
         [](ql::Object* o) {
             auto* enemy = static_cast<TwoWayEnemy*>(o);
             // Placed at 30,8: the cursor moves 8 left to 22 for the left limit, then 12 right to
             // 34 for the right one.
             EXPECT_EQ(enemy->leftLimit.x, 22);
             EXPECT_EQ(enemy->rightLimit.x, 34);
         }},
        {"words",
         "Object",
         {act(E::TYPE, 0, 0, "Mind  the gap "), act(E::ERASE), act(E::DESELECT)},
         [](ql::Object* o) { EXPECT_EQ(static_cast<DisplayWords*>(o)->words, "Mind  the gap"); }},
    };
    for (const auto& edit : cases) {
        SCOPED_TRACE(edit.keyword);
        Editor editor(LevelDocument::empty());
        // Each case places its kind at 30,8 in its own empty document, so objectAt finds it there;
        // in the words case ERASE removes the trailing space while the double space inside stays.
        apply(editor, {act(E::CURSOR_AT, 30, 8), act(E::PLACE, 0, 0, edit.keyword)});
        apply(editor, edit.edits);
        ql::Object* object = objectAt(editor.document(), edit.type, 30, 8);
        ASSERT_NE(object, nullptr);
        edit.check(object);
    }
}

// A fixture: floor, button, a door, and a second door the button does not name.
LevelDocument doorLevel(Editor*& editor) {
    // The editor is allocated here and handed back through the reference, so the caller owns it;
    // the document is returned by value.
    editor = new Editor(LevelDocument::empty());
    for (const EditAction& action :
         {act(E::CURSOR_AT, 0, 22), act(E::PLACE, 0, 0, "horizontal"), act(E::CURSOR_AT, 20, 21),
          act(E::PLACE, 0, 0, "button"), act(E::CURSOR_AT, 40, 18), act(E::PLACE, 0, 0, "moving"),
          act(E::CURSOR_AT, 50, 18), act(E::PLACE, 0, 0, "moving")})
        EXPECT_TRUE(editor->apply(action)) << editor->message();
    return editor->document();
}

TEST_F(EditorFixture, PickingTriggersNamesTheWallAndSwitchesIt) {
    // The returned document is not used; only the editor is kept, under a unique_ptr so it is
    // freed.
    Editor* made;
    doorLevel(made);
    std::unique_ptr<Editor> editor(made);
    // Picking needs a selected button.
    apply(*editor, {act(E::CURSOR_AT, 40, 19), act(E::SELECT)});
    EXPECT_FALSE(editor->apply(act(E::PICK_MODE)));
    EXPECT_EQ(editor->message(), "select a button first");

    // The door at 40,18 is picked through its cell at 40,20.
    apply(*editor, {act(E::CURSOR_AT, 20, 21), act(E::SELECT), act(E::PICK_MODE), act(E::CURSOR_AT, 40, 20),
                    act(E::PICK)});
    EXPECT_EQ(editor->mode(), Editor::PICKING);
    // Nothing switchable under the cursor: nothing changes.
    editor->apply(act(E::CURSOR_AT, 10, 5));
    EXPECT_FALSE(editor->apply(act(E::PICK)));
    // PICK_MODE toggles: a second press leaves picking and returns to editing.
    apply(*editor, {act(E::PICK_MODE)});
    EXPECT_EQ(editor->mode(), Editor::EDITING);

    const LevelRecord& button = editor->document().records[1];
    EXPECT_EQ(button.values("ptrig"), std::vector<std::string>{"40,18"});
    // btrigs holds the count of names in ptrig.
    EXPECT_EQ(*Editor::valueOf(button, "btrigs"), "1");
    EXPECT_EQ(editor->switchedBySelection(), std::vector<int>{2});
    auto* built = static_cast<Button*>(objectAt(editor->document(), "Button", 20, 21));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->triggers, std::vector<ql::Vector>{ql::Vector(40, 18)});

    // Moving the door takes the button's trigger with it.
    apply(*editor, {act(E::CURSOR_AT, 40, 18), act(E::SELECT), act(E::MOVE_BY, -2, 0)});
    // The door moved by (-2,0), so its name moved from 40,18 to 38,18.
    EXPECT_EQ(editor->document().records[1].values("ptrig"), std::vector<std::string>{"38,18"});
    // Picked again, the door is dropped from the list.
    apply(*editor, {act(E::CURSOR_AT, 20, 21), act(E::SELECT), act(E::PICK_MODE), act(E::CURSOR_AT, 38, 18),
                    act(E::PICK)});
    EXPECT_TRUE(editor->document().records[1].values("ptrig").empty());
    EXPECT_EQ(*Editor::valueOf(editor->document().records[1], "btrigs"), "0");
}

TEST_F(EditorFixture, UndoAndRedoWalkEveryChangeBackAndForth) {
    Editor editor(LevelDocument::empty());
    const std::string empty = editor.document().text();
    EXPECT_FALSE(editor.apply(act(E::UNDO)));
    EXPECT_EQ(editor.message(), "nothing to undo");

    // states[0] is the empty document; each later entry is the text after one undo step.
    std::vector<std::string> states{empty};
    const std::vector<EditAction> changes = {
        act(E::PLACE, 0, 0, "horizontal"), act(E::MORE, 2),          act(E::MOVE_BY, 1, 1),
        act(E::PLACE, 0, 0, "spawn"),      act(E::CURSOR_AT, 60, 3), act(E::PLACE, 0, 0, "words"),
        act(E::TYPE, 0, 0, "Hi"),          act(E::DESELECT),         act(E::DELETE),
    };
    // Cursor moves and leaving typing are no changes; the typing joins its record's placing.
    for (const EditAction& change : changes) {
        const std::string before = editor.document().text();
        ASSERT_TRUE(editor.apply(change)) << editor.message();
        if (editor.document().text() != before && change.type != E::TYPE)
            states.push_back(editor.document().text());
        else if (change.type == E::TYPE)
            states.back() = editor.document().text();
    }
    // Seven states: empty, wall, longer, moved, spawn, words with their text, and the delete; so
    // the Escape that leaves typing keeps the words selected for DELETE.
    ASSERT_EQ(states.size(), 7u);
    EXPECT_TRUE(editor.modified());
    // Starts at the second-last state, since the last one is the current text.
    for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
        ASSERT_TRUE(editor.apply(act(E::UNDO)));
        EXPECT_EQ(editor.document().text(), states[i]) << "undo to state " << i;
    }
    // Undone back to the start, the document counts as unmodified.
    EXPECT_FALSE(editor.modified());
    EXPECT_FALSE(editor.canUndo());
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(editor.apply(act(E::REDO)));
        EXPECT_EQ(editor.document().text(), states[i]) << "redo to state " << i;
    }
    EXPECT_FALSE(editor.apply(act(E::REDO)));
    // Steps that change nothing leave nothing to undo.
    Editor still(LevelDocument::empty());
    apply(still, {act(E::PLACE, 0, 0, "horizontal"), act(E::MOVE_BY, 0, 0), act(E::LESS, 100), act(E::LESS),
                  act(E::PLACE, 0, 0, "words"), act(E::DESELECT), act(E::PLACE, 0, 0, "spawn"),
                  act(E::PLACE, 0, 0, "spawn")});
    // The wall, its length, the words; the spawn was where the cursor put it again.
    apply(still, {act(E::UNDO), act(E::UNDO), act(E::UNDO)});
    EXPECT_EQ(still.document().text(), LevelDocument::empty().text());
    EXPECT_FALSE(still.canUndo());

    // A new change after an undo drops what could be redone.
    apply(editor, {act(E::UNDO), act(E::PLACE, 0, 0, "cube")});
    // The cube placed after the undo leaves nothing to redo.
    EXPECT_FALSE(editor.canRedo());
}

TEST_F(EditorFixture, DragsMoveAndStretchInOneUndoStep) {
    Editor editor(LevelDocument::empty());
    apply(editor, {act(E::CURSOR_AT, 10, 20), act(E::PLACE, 0, 0, "horizontal"), act(E::DESELECT)});
    const std::string placed = editor.document().text();
    // The default horizontal length, read once so the far-end press below can be computed.
    const int length = static_cast<int>(made("horizontal", "hlength"));
    ASSERT_GE(length, 4); // room for a press in the middle
    // Pressed in the middle: the wall follows the mouse.
    apply(editor, {act(E::PRESS, 12, 20), act(E::DRAG, 13, 19), act(E::DRAG, 15, 18)});
    EXPECT_FALSE(editor.apply(act(E::DRAG, 15, 18))); // no new cell, no change
    apply(editor, {act(E::RELEASE, 15, 18)});
    // The last drag cell 15,18 is 3 right and 2 up of the press at 12,20, so the wall starting at
    // 10,20 lands at 13,18.
    EXPECT_EQ(*Editor::valueOf(editor.document().records[0], "hpos"), "13,18");
    // Pressed on its far end: the length follows.
    apply(editor, {act(E::PRESS, 13 + length - 1, 18), act(E::DRAG, 30, 18), act(E::RELEASE, 30, 18)});
    // The far end is at 13+length-1; dragged to column 30 the length becomes 30-13+1 = 18 and the
    // start stays at 13,18.
    EXPECT_EQ(*Editor::valueOf(editor.document().records[0], "hlength"), "18");
    EXPECT_EQ(*Editor::valueOf(editor.document().records[0], "hpos"), "13,18");
    // Each drag was one step: the first undo restores the length, the second the position.
    apply(editor, {act(E::UNDO)});
    EXPECT_EQ(*Editor::valueOf(editor.document().records[0], "hlength"), std::to_string(length));
    apply(editor, {act(E::UNDO)});
    EXPECT_EQ(editor.document().text(), placed);

    // A two-way enemy's limits are dragged by their marks.
    apply(editor, {act(E::CURSOR_AT, 40, 10), act(E::PLACE, 0, 0, "twoway"), act(E::PRESS, 35, 10),
                   act(E::DRAG, 31, 12), act(E::RELEASE, 31, 12)});
    int left, right, row;
    // Pressed on the left mark at 35,10 and released at 31,12, the left limit goes to 31 while the
    // row stays 10 and the right limit stays 45.
    ASSERT_TRUE(editor.limitsOfSelection(left, right, row));
    EXPECT_EQ(left, 31);
    EXPECT_EQ(right, 45);
    EXPECT_EQ(row, 10);
    // A press on empty ground drops the selection and changes nothing.
    EXPECT_TRUE(editor.apply(act(E::PRESS, 70, 2)));
    EXPECT_EQ(editor.selection(), Editor::NONE);
    EXPECT_FALSE(editor.apply(act(E::RELEASE, 70, 2)));
}

TEST_F(EditorFixture, SelectionFindsWhatIsUnderTheCursorAndSpawnAndExitStay) {
    Editor editor(LevelDocument::empty());
    apply(editor, {act(E::CURSOR_AT, 10, 5), act(E::PLACE, 0, 0, "horizontal"), act(E::CURSOR_AT, 12, 3),
                   act(E::PLACE, 0, 0, "vertical"), act(E::DESELECT)});
    // Where they cross, Enter goes through the pile: the later record first.
    apply(editor, {act(E::CURSOR_AT, 12, 5), act(E::SELECT)});
    // The vertical wall, placed second, is record 1, so it comes first; another Enter goes to 0
    // and a third wraps back to 1.
    EXPECT_EQ(editor.selection(), 1);
    apply(editor, {act(E::SELECT)});
    EXPECT_EQ(editor.selection(), 0);
    apply(editor, {act(E::SELECT)});
    EXPECT_EQ(editor.selection(), 1);
    editor.apply(act(E::CURSOR_AT, 70, 1));
    EXPECT_FALSE(editor.apply(act(E::SELECT)));
    EXPECT_EQ(editor.message(), "nothing here");

    apply(editor, {act(E::PLACE, 0, 0, "exit")});
    EXPECT_EQ(editor.selection(), Editor::EXIT);
    EXPECT_EQ(editor.document().exit, ql::Vector(70, 1));
    // The exit cannot be deleted, but it can be moved.
    EXPECT_FALSE(editor.apply(act(E::DELETE)));
    apply(editor, {act(E::MOVE_BY, 0, 3)});
    EXPECT_EQ(editor.document().exit, ql::Vector(70, 4));
    apply(editor, {act(E::DESELECT), act(E::CURSOR_AT, 70, 4), act(E::SELECT)});
    EXPECT_EQ(editor.selection(), Editor::EXIT);
}

TEST_F(EditorFixture, ActionsThatDoNotFitTheSelectionSayWhyAndChangeNothing) {
    Editor editor(LevelDocument::empty());
    apply(editor, {act(E::PLACE, 0, 0, "cube")});
    const std::string before = editor.document().text();
    const struct {
        EditAction action;
        const char* message;
    } cases[] = {
        {act(E::MORE), "cube has no length, time or strength"},
        {act(E::TURN), "cube has no direction"},
        {act(E::TOGGLE_VISIBLE), "select a moving wall or platform"},
        {act(E::LEFT_LIMIT), "select a two-way enemy"},
        {act(E::EDIT_TEXT), "select a text first"},
        {act(E::TYPE, 0, 0, "x"), "not typing: F2 starts editing a selected text"},
        {act(E::PLACE, 0, 0, "ladder"), "no such record: ladder"},
    };
    for (const auto& item : cases) {
        EXPECT_FALSE(editor.apply(item.action));
        EXPECT_EQ(editor.message(), item.message);
    }
    // None of the refused actions changed the document.
    EXPECT_EQ(editor.document().text(), before);
    // The cursor stays on the grid.
    apply(editor, {act(E::CURSOR_AT, 200, -4)});
    // Clamped to the 80 x 24 grid: 200 becomes 79 and -4 becomes 0.
    EXPECT_EQ(editor.cursorX(), 79);
    EXPECT_EQ(editor.cursorY(), 0);
}

} // namespace
