#include "StatusLine.h"
#include "EditorFixture.h"

#include <fstream>
#include <sstream>

namespace {

LevelDocument doorDocument() {
    std::ifstream in(testsupport::testData("edit/door.txt"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return LevelDocument::parse(bytes.str());
}

TEST_F(EditorFixture, TheStatusLineShowsTheSelectionTheCursorAndTheProblemThere) {
    Editor editor(doorDocument());
    // The document's lines: the floor from 28, the button from 32, the door from 39.
    const std::vector<LintProblem> problems = {{"level", 33, "a problem of the button"},
                                               {"level", 27, "a problem of the exit"}};
    apply(editor, {act(EditAction::CURSOR_AT, 20, 21), act(EditAction::SELECT)});
    EXPECT_EQ(StatusLine::text(editor, problems),
              "button @20,21 btime 30 btrigs 1 | 20,21 | a problem of the button");
    // Off the button the problem goes; over the exit the exit's shows.
    apply(editor, {act(EditAction::CURSOR_AT, 10, 10)});
    EXPECT_EQ(StatusLine::text(editor, problems), "button @20,21 btime 30 btrigs 1 | 10,10");
    apply(editor, {act(EditAction::CURSOR_AT, 71, 20)});
    EXPECT_EQ(StatusLine::text(editor, problems),
              "button @20,21 btime 30 btrigs 1 | 71,20 | a problem of the exit");

    // A change marks the line; a mode says so first; a failed action's reason wins.
    apply(editor, {act(EditAction::PICK_MODE)});
    EXPECT_EQ(StatusLine::text(editor, {}),
              "PICK triggers (Tab ends): button @20,21 btime 30 btrigs 1 | 71,20");
    apply(editor, {act(EditAction::PICK_MODE), act(EditAction::MORE)});
    EXPECT_EQ(StatusLine::text(editor, {}), "*button @20,21 btime 31 btrigs 1 | 71,20");
    EXPECT_FALSE(editor.apply(act(EditAction::TURN)));
    EXPECT_EQ(StatusLine::text(editor, {}),
              "*button @20,21 btime 31 btrigs 1 | 71,20 | button has no direction");

    apply(editor, {act(EditAction::PLACE, 0, 0, "words"), act(EditAction::TYPE, 0, 0, std::string(90, 'w'))});
    // Whole, however long: the overlay wraps it.
    const std::string typing = StatusLine::text(editor, {});
    EXPECT_EQ(typing.substr(0, 33), "*TYPE (Enter ends): words @71,20 ");
    EXPECT_NE(typing.find(std::string(90, 'w')), std::string::npos);
}

TEST_F(EditorFixture, RecordsNotUnderstoodAreCountedAndDescribedAsKept) {
    LevelDocument document = doorDocument();
    document = LevelDocument::parse(document.text() + "\nladder");
    Editor editor(document);
    EXPECT_EQ(StatusLine::describe(editor), "1 not understood (PgDn finds them)");
    apply(editor, {act(EditAction::SELECT_NEXT, -1)});
    EXPECT_EQ(StatusLine::describe(editor).substr(0, 30), "not understood, kept as it is:");
    // It cannot be moved or changed, only deleted.
    EXPECT_FALSE(editor.apply(act(EditAction::MOVE_BY, 1, 0)));
    EXPECT_FALSE(editor.apply(act(EditAction::MORE)));
    EXPECT_EQ(editor.document().text(), document.text());
}

} // namespace
