#include "EditorScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Step = EditorScript::Step;

TEST(EditorScript, EachLineBecomesItsStep) {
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
        if (item.kind != Step::ACTION) continue;
        EXPECT_EQ(step.action.type, item.type) << item.line;
        EXPECT_EQ(step.action.x, item.x) << item.line;
        EXPECT_EQ(step.action.y, item.y) << item.line;
        EXPECT_EQ(step.action.text, item.text) << item.line;
    }
}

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
                              "brush\nset\nfield\nright-click 3\n"));
    EXPECT_EQ(script.errors, (std::vector<std::string>{
                                 "line 2: unknown step \"jump\"",
                                 "line 3: at needs two whole numbers",
                                 "line 4: place what?",
                                 "line 5: move needs two whole numbers",
                                 "line 6: test-play needs the replay file of its keys",
                                 "line 7: test-play-here needs the replay file of its keys",
                                 "line 9: brush of what?",
                                 "line 10: set needs a tag and a value",
                                 "line 11: field needs a whole number",
                                 "line 12: right-click needs two whole numbers",
                             }));
}

} // namespace
