#include "EditHistory.h"
#include "EditorFixture.h"

#include <string>
#include <vector>

namespace {

using E = EditAction;

// A level of many cubes, with a button first that switches a wall placed last:
// moving the wall retargets the button at the other end of the file.
LevelDocument bigLevel(int cubes) {
    std::string text =
        LevelDocument::empty().text() + "\nbutton\nbpos 2,20\nbtime 60\nbtrigs 1\nptrig 70,5\neob";
    for (int i = 0; i < cubes; ++i)
        text += "\ncube\ncpos " + std::to_string(1 + i % 70) + "," + std::to_string(1 + i % 15) + "\neoc";
    text += "\nmoving\nmlength 3\nminvis 0\nmtriggers 1\nmpos 70,5\neom";
    return LevelDocument::parse(text);
}

// Each step keeps the records it changed, not the document: what the history
// holds does not grow with the level, and undo and redo give back every state.
TEST_F(EditorFixture, UndoStepsHoldOnlyWhatTheyChangedAndWalkBackEveryState) {
    struct Step {
        const char* what;
        std::vector<EditAction> actions;
        size_t mostHeld;          ///< records the step may keep
        size_t selectedAfterUndo; ///< items its undo selects again (0: not checked)
    };
    const std::vector<Step> steps = {
        {"place", {act(E::CURSOR_AT, 40, 21), act(E::PLACE, 0, 0, "horizontal")}, 1, 0},
        {"lengthen", {act(E::MORE, 3)}, 1, 0},
        {"move the switched wall", {act(E::SELECT_NEXT, -1), act(E::MOVE_BY, 1, 1)}, 2, 0},
        {"delete a cube near the start", {act(E::CURSOR_AT, 5, 5), act(E::SELECT), act(E::DELETE)}, 2, 0},
        {"place and type a text",
         {act(E::CURSOR_AT, 10, 21), act(E::PLACE, 0, 0, "words"), act(E::TYPE, 0, 0, "Hi"), act(E::ERASE),
          act(E::DESELECT)},
         1,
         0},
        {"drag the text",
         {act(E::PRESS, 10, 21), act(E::DRAG, 12, 21), act(E::DRAG, 14, 20), act(E::RELEASE, 14, 20)},
         1,
         0},
        {"move the spawn", {act(E::DESELECT), act(E::CURSOR_AT, 3, 3), act(E::PLACE, 0, 0, "spawn")}, 0, 0},
        // Several selected: the switched wall, the placed wall and the exit;
        // the button at the file's start follows its wall.
        {"move several",
         {act(E::DESELECT), act(E::ADD_PRESS, 71, 6), act(E::ADD_PRESS, 40, 21), act(E::ADD_PRESS, 72, 18),
          act(E::MOVE_BY, 1, 0)},
         3,
         3},
        {"drag several",
         {act(E::PRESS, 41, 21), act(E::DRAG, 43, 21), act(E::DRAG, 43, 20), act(E::RELEASE, 43, 20)},
         3,
         3},
        {"copy and paste", {act(E::COPY), act(E::CURSOR_AT, 20, 7), act(E::PASTE)}, 0, 3},
        {"duplicate", {act(E::DUPLICATE)}, 1, 2},
        {"delete several", {act(E::DELETE)}, 3, 2},
        {"place with a brush", {act(E::BRUSH, 0, 0, "cube"), act(E::PRESS, 50, 10), act(E::DESELECT)}, 1, 0},
        {"type a setting", {act(E::SET_VALUE, 0, 0, "cpos 52,12")}, 1, 1},
    };
    for (int cubes : {200, 4000}) {
        Editor editor(bigLevel(cubes));
        std::vector<std::string> states{editor.document().text()};
        std::vector<long long> revisions{editor.revision()};
        for (const Step& step : steps) {
            const size_t before = editor.recordsInHistory();
            for (const EditAction& action : step.actions) editor.apply(action);
            EXPECT_LE(editor.recordsInHistory() - before, step.mostHeld)
                << step.what << ", " << cubes << " cubes";
            EXPECT_NE(editor.document().text(), states.back()) << step.what;
            states.push_back(editor.document().text());
            revisions.push_back(editor.revision());
        }
        // The button followed its wall across the whole file, moved alone and with others.
        EXPECT_EQ(*Editor::valueOf(editor.document().records.front(), "ptrig"), "74,5");
        for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
            ASSERT_TRUE(editor.apply(act(E::UNDO)));
            const Step& undone = steps[static_cast<size_t>(i)];
            ASSERT_EQ(editor.document().text(), states[static_cast<size_t>(i)]) << "undo of " << undone.what;
            if (undone.selectedAfterUndo) {
                EXPECT_EQ(editor.selectedItems().size(), undone.selectedAfterUndo) << "undo of " << undone.what;
            }
            EXPECT_EQ(editor.revision(), revisions[static_cast<size_t>(i)]);
        }
        EXPECT_FALSE(editor.modified());
        for (size_t i = 1; i < states.size(); ++i) {
            ASSERT_TRUE(editor.apply(act(E::REDO)));
            ASSERT_EQ(editor.document().text(), states[i]) << "redo of " << steps[i - 1].what;
            EXPECT_EQ(editor.revision(), revisions[i]);
        }
    }
}

// The revision tells a change without comparing texts: a step that changes
// nothing keeps it, typing moves it on, and a save in between counts.
TEST_F(EditorFixture, TheRevisionFollowsEveryChangeAndOnlyThose) {
    Editor editor(bigLevel(3));
    const long long start = editor.revision();
    apply(editor, {act(E::CURSOR_AT, 20, 20), act(E::SELECT_NEXT), act(E::MOVE_BY, 0, 0)});
    EXPECT_EQ(editor.revision(), start);
    EXPECT_FALSE(editor.modified());
    EXPECT_FALSE(editor.canUndo());
    // A drag back to where it started is no step either.
    apply(editor, {act(E::CURSOR_AT, 2, 20), act(E::PRESS, 2, 20), act(E::DRAG, 5, 20), act(E::DRAG, 2, 20)});
    EXPECT_FALSE(editor.apply(act(E::RELEASE, 2, 20)));
    EXPECT_EQ(editor.revision(), start);
    EXPECT_FALSE(editor.canUndo());

    apply(editor, {act(E::CURSOR_AT, 30, 10), act(E::PLACE, 0, 0, "words"), act(E::TYPE, 0, 0, "a")});
    EXPECT_TRUE(editor.modified());
    editor.markSaved();
    apply(editor, {act(E::TYPE, 0, 0, "b")});
    EXPECT_TRUE(editor.modified()) << "typed after the save";
    apply(editor, {act(E::DESELECT), act(E::UNDO)});
    EXPECT_EQ(editor.revision(), start);
    EXPECT_EQ(editor.document().text(), bigLevel(3).text());
    EXPECT_TRUE(editor.modified()) << "the file holds the text as saved";
}

// Several deleted at once from the start, the middle and the end of a file
// go out and come back each at its own place.
TEST_F(EditorFixture, SeveralDeletedAcrossTheFileComeBackWhereTheyStood) {
    Editor editor(bigLevel(200));
    const std::string before = editor.document().text();
    apply(editor, {act(E::ADD_PRESS, 2, 20), act(E::ADD_PRESS, 5, 5), act(E::ADD_PRESS, 70, 5)});
    ASSERT_EQ(editor.selectedItems().size(), 3u);
    ASSERT_TRUE(editor.apply(act(E::DELETE)));
    const std::string after = editor.document().text();
    EXPECT_EQ(editor.document().records.size(), bigLevel(200).records.size() - 3);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(editor.apply(act(E::UNDO)));
        EXPECT_EQ(editor.document().text(), before);
        EXPECT_EQ(editor.selectedItems().size(), 3u);
        ASSERT_TRUE(editor.apply(act(E::REDO)));
        EXPECT_EQ(editor.document().text(), after);
    }
}

// Work taken back from a kept copy replaces the whole document, its header
// too, as one step; undo brings back the document and the selection exactly.
TEST_F(EditorFixture, AReplacedDocumentIsOneStepHeaderAndAll) {
    const LevelDocument first = bigLevel(3);
    LevelDocument other = bigLevel(1);
    other.header[0] = "Another title";
    other.spawn = ql::Vector(9, 9);
    Editor editor(first);
    apply(editor, {act(E::CURSOR_AT, 2, 20), act(E::SELECT)});
    ASSERT_EQ(editor.selection(), 0);
    editor.replaceDocument(other);
    EXPECT_EQ(editor.document().text(), other.text());
    EXPECT_EQ(editor.selection(), Editor::NONE);
    EXPECT_TRUE(editor.modified());
    ASSERT_TRUE(editor.apply(act(E::UNDO)));
    EXPECT_EQ(editor.document().text(), first.text());
    EXPECT_EQ(editor.selection(), 0);
    EXPECT_FALSE(editor.modified());
    ASSERT_TRUE(editor.apply(act(E::REDO)));
    EXPECT_EQ(editor.document().text(), other.text());
    EXPECT_FALSE(editor.canRedo());
}

} // namespace

namespace {

// A step that changed a record and then erased records before it: whether it
// changed anything is answered without comparing past the shifted end (the
// touched record's place no longer exists).
TEST(EditHistory, AStepThatErasedAfterATouchIsAChangeAndReadsNothingPastTheEnd) {
    LevelDocument document = LevelDocument::parse(LevelDocument::empty().text() +
                                                  "\ncube\ncpos 1,1\neoc\ncube\ncpos 2,2\neoc\ncube\ncpos 3,3\neoc");
    ASSERT_EQ(document.records.size(), 3u);
    EditHistory history;
    history.open(document, -1, {}, 1, true);
    history.touch(document, 2).set("cpos", "4,4");
    history.erase(document, std::vector<int>{0, 1});
    long long revision = 2;
    EXPECT_TRUE(history.close(document, revision));
    EXPECT_EQ(revision, 2);
    ASSERT_EQ(document.records.size(), 1u);
}

} // namespace
