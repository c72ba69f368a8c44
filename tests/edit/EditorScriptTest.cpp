/*
 * Checks how EditorScript::parse turns script text into steps. Each line that is not a comment or
 * blank becomes one Step with its source line number and its kind. An action line also carries an
 * EditAction with its numbers and text. Proof steps carry a list of whole numbers and a trimmed
 * text, and replay steps carry a file name. When any line cannot be read, parse returns false and
 * lists every bad line in order with its number.
 */
#include "EditorScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Step = EditorScript::Step;

TEST(EditorScript, EachLineBecomesItsStep) {
    // x, y and text are the expected EditAction fields. For a SAVE, CANCEL or PLAY line only the
    // kind is compared, so their action columns are placeholders. Defaults show here: "more" with
    // no number gives x 1, "previous" is SELECT_NEXT with -1, and "set hlength" keeps the blank
    // after the tag.
    const struct {
        const char* line;
        Step::Kind kind;
        EditAction::Type type;
        int x, y;
        std::string text;
    } cases[] = {
        {"at 12 -3", Step::ACTION, EditAction::CURSOR_AT, 12, -3, ""},
        {"  cursor -1 2  ", Step::ACTION, EditAction::CURSOR_BY, -1, 2, ""},
        {"place movingp", Step::ACTION, EditAction::PLACE, 0, 0, "movingp"},
        // The text keeps its blanks, inside and at the end.
        {"type  two  blanks ", Step::ACTION, EditAction::TYPE, 0, 0, " two  blanks "},
        {"type", Step::ACTION, EditAction::TYPE, 0, 0, ""},
        {"more", Step::ACTION, EditAction::MORE, 1, 0, ""},
        {"less 10", Step::ACTION, EditAction::LESS, 10, 0, ""},
        {"previous", Step::ACTION, EditAction::SELECT_NEXT, -1, 0, ""},
        {"pick-mode", Step::ACTION, EditAction::PICK_MODE, 0, 0, ""},
        {"drag 4 5", Step::ACTION, EditAction::DRAG, 4, 5, ""},
        {"add-select", Step::ACTION, EditAction::ADD_SELECT, 0, 0, ""},
        {"add-press 7 -1", Step::ACTION, EditAction::ADD_PRESS, 7, -1, ""},
        {"duplicate", Step::ACTION, EditAction::DUPLICATE, 0, 0, ""},
        {"palette", Step::ACTION, EditAction::PALETTE, 0, 0, ""},
        {"palette-move -2", Step::ACTION, EditAction::PALETTE_MOVE, -2, 0, ""},
        {"palette-pick", Step::ACTION, EditAction::PALETTE_PICK, 0, 0, ""},
        {"brush spawn", Step::ACTION, EditAction::BRUSH, 0, 0, "spawn"},
        {"right-click 30 7", Step::ACTION, EditAction::RIGHT_PRESS, 30, 7, ""},
        {"field -1", Step::ACTION, EditAction::FIELD, -1, 0, ""},
        {"apply", Step::ACTION, EditAction::APPLY, 0, 0, ""},
        // A set's value is the rest of the line after the tag, blanks kept.
        {"set hlength 12", Step::ACTION, EditAction::SET_VALUE, 0, 0, "hlength 12"},
        {"set Wwords Jump  now ", Step::ACTION, EditAction::SET_VALUE, 0, 0, "Wwords Jump  now "},
        {"set hlength", Step::ACTION, EditAction::SET_VALUE, 0, 0, "hlength "},
        {"save", Step::SAVE, EditAction::CURSOR_BY, 0, 0, ""},
        {"cancel", Step::CANCEL, EditAction::CURSOR_BY, 0, 0, ""},
        {"test-play keys.replay", Step::PLAY, EditAction::CURSOR_BY, 0, 0, ""},
    };
    for (const auto& item : cases) {
        EditorScript script;
        ASSERT_TRUE(script.parse(std::string("# a comment\n\n") + item.line + "\r\n")) << item.line;
        ASSERT_EQ(script.steps.size(), 1u) << item.line;
        const Step& step = script.steps[0];
        EXPECT_EQ(step.line, 3) << item.line;
        EXPECT_EQ(step.kind, item.kind) << item.line;
        // Only ACTION steps fill the action; the rest are compared by kind alone.
        if (item.kind != Step::ACTION) continue;
        EXPECT_EQ(step.action.type, item.type) << item.line;
        EXPECT_EQ(step.action.x, item.x) << item.line;
        EXPECT_EQ(step.action.y, item.y) << item.line;
        EXPECT_EQ(step.action.text, item.text) << item.line;
    }
}

// box reads its four numbers in order into x, y, toX and toY, with negatives kept; copy and paste
// take none.
TEST(EditorScript, ABoxHasBothCorners) {
    EditorScript script;
    ASSERT_TRUE(script.parse("box 3 4 -5 60\ncopy\npaste"));
    ASSERT_EQ(script.steps.size(), 3u);
    const EditAction& box = script.steps[0].action;
    EXPECT_EQ(box.type, EditAction::BOX_SELECT);
    EXPECT_EQ(std::vector<int>({box.x, box.y, box.toX, box.toY}), (std::vector<int>{3, 4, -5, 60}));
    EXPECT_EQ(script.steps[1].action.type, EditAction::COPY);
    EXPECT_EQ(script.steps[2].action.type, EditAction::PASTE);
}

// The file is everything after the keyword and the blanks or tab that follow it. Double blanks
// inside the name are kept, and a trailing \r is dropped.
TEST(EditorScript, ATestPlaysFileIsTheRestOfTheLine) {
    // Shipped replays have blanks in their names, inside and between words.
    const struct {
        const char* line;
        Step::Kind kind;
        const char* file;
    } cases[] = {
        {"test-play keys.replay", Step::PLAY, "keys.replay"},
        {"test-play-here my keys.replay", Step::PLAY_HERE, "my keys.replay"},
        {"  test-play \tResources/levels/replays/Button Challenge 1.replay", Step::PLAY,
         "Resources/levels/replays/Button Challenge 1.replay"},
        {"test-play two  blanks.replay\r", Step::PLAY, "two  blanks.replay"},
    };
    for (const auto& item : cases) {
        EditorScript script;
        ASSERT_TRUE(script.parse(item.line)) << item.line;
        ASSERT_EQ(script.steps.size(), 1u) << item.line;
        EXPECT_EQ(script.steps[0].kind, item.kind) << item.line;
        EXPECT_EQ(script.steps[0].file, item.file) << item.line;
    }
}

TEST(EditorScript, LinesItCannotReadAreAllReportedAndNothingIsKept) {
    EditorScript script;
    EXPECT_FALSE(script.parse("place cube\njump\nat 3\nplace\nmove x 1\ntest-play\ntest-play-here  \nsave\n"
                              "box 1 2 3\nbox\nbrush\nset\nfield\nright-click 3\n"));
    EXPECT_EQ(script.errors, (std::vector<std::string>{
                                 "line 2: unknown step \"jump\"",
                                 "line 3: at needs two whole numbers",
                                 "line 4: place what?",
                                 "line 5: move needs two whole numbers",
                                 "line 6: test-play needs the replay file of its keys",
                                 "line 7: test-play-here needs the replay file of its keys",
                                 "line 9: box needs four whole numbers",
                                 "line 10: box needs four whole numbers",
                                 "line 11: brush of what?",
                                 "line 12: set needs a tag and a value",
                                 "line 13: field needs a whole number",
                                 "line 14: right-click needs two whole numbers",
                             }));
}

// numbers holds the count of leading whole numbers each kind needs: four for trap-ok and one for
// declaration-change or declaration-remove. text is the rest of the line trimmed at both ends, so
// "the drop,  by the wall " loses its trailing blank but keeps its inner double blank. A type line
// keeps its trailing blank.
TEST(EditorScript, TheProofsStepsReadTheirNumbersAndTheRestOfTheLine) {
    const struct {
        const char* line;
        Step::Kind kind;
        std::vector<int> numbers;
        const char* text;
    } cases[] = {
        {"declarations", Step::DECLARATIONS, {}, ""},
        {"declare requires: button 10,21", Step::DECLARE, {}, "requires: button 10,21"},
        {"trap-ok 30 16 -2 20  the drop,  by the wall ",
         Step::TRAP_OK,
         {30, 16, -2, 20},
         "the drop,  by the wall"},
        {"declaration-change 2 requires: spring\r", Step::DECLARATION_CHANGE, {2}, "requires: spring"},
        {"declaration-remove 1", Step::DECLARATION_REMOVE, {1}, ""},
        {"watch-proof", Step::WATCH_PROOF, {}, ""},
    };
    for (const auto& item : cases) {
        EditorScript script;
        ASSERT_TRUE(script.parse(item.line)) << item.line << ": " << script.errors.front();
        ASSERT_EQ(script.steps.size(), 1u) << item.line;
        EXPECT_EQ(script.steps[0].kind, item.kind) << item.line;
        EXPECT_EQ(script.steps[0].numbers, item.numbers) << item.line;
        EXPECT_EQ(script.steps[0].text, item.text) << item.line;
    }

    // trap-ok with three numbers and then text fails on the count. With four numbers and no text
    // it fails for the text. A word past a kind's fixed arguments is reported as unexpected,
    // quoting that word.
    EditorScript script;
    EXPECT_FALSE(script.parse("declare\ntrap-ok 1 2 3 the pit\ntrap-ok 1 2 3 4\ndeclaration-remove\n"
                              "declaration-remove 1 2\nwatch-proof now\n"));
    EXPECT_EQ(script.errors, (std::vector<std::string>{
                                 "line 1: declare needs its text",
                                 "line 2: trap-ok needs 4 whole number(s)",
                                 "line 3: trap-ok needs its text",
                                 "line 4: declaration-remove needs 1 whole number(s)",
                                 "line 5: declaration-remove: unexpected \"2\"",
                                 "line 6: watch-proof: unexpected \"now\"",
                             }));
}

} // namespace
