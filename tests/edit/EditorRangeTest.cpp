/*
 * Runs the editor on one-record levels whose values sit at the edges of int. A move that would
 * leave the range is refused whole, and the message names 2147483647. A length, time or strength
 * pushed past the edge is held there instead. A second test steps the cursor by INT_MAX and
 * INT_MIN and expects it held at the grid's far and near corners.
 */
#include "EditorFixture.h"

#include <climits>
#include <string>

namespace {

using E = EditAction;

// A level file may hold any int: the editor's sums stay in range (the
// sanitizer build checks there is no overflow on the way).
TEST(EditorRange, NumbersAtTheEdgesOfIntStayInRange) {
    // Each case gives the record's kind and the tag it seeds, the action on it, and whether apply
    // reports success. It also gives the tag read afterward and its expected text, which may be a
    // different tag from the one seeded.
    const struct {
        const char* keyword;
        const char* tag;
        const char* value;
        EditAction action;
        bool succeeds;
        const char* tagAfter;
        const char* valueAfter;
    } cases[] = {
        // A move past the range is refused whole.
        {"horizontal", "hpos", "2147483647,5", act(E::MOVE_BY, 1, 0), false, "hpos", "2147483647,5"},
        {"vertical", "vpos", "5,-2147483648", act(E::MOVE_BY, 0, -1), false, "vpos", "5,-2147483648"},
        {"twoway", "twrpos", "2147483647,5", act(E::MOVE_BY, 1, 0), false, "twpos", "10,5"},
        // Lengths, times and strengths are held at the edge.
        {"horizontal", "hlength", "2147483647", act(E::MORE, 10), true, "hlength", "2147483647"},
        {"button", "btime", "-2147483648", act(E::LESS, 10), true, "btime", "-1"},
        {"belt", "binten", "1e300", act(E::MORE, 10), true, "binten", "21474836.47"},
        {"spring", "sinten", "-30000000", act(E::MORE, 10), true, "sinten", "-21474836.48"},
    };
    for (const auto& item : cases) {
        LevelDocument document = LevelDocument::empty();
        LevelRecord record = LevelRecord::make(item.keyword);
        // The twoway case seeds twrpos at the edge but reads twpos afterward, so twpos is set to
        // 10,5 first. A refused move must leave it there too.
        if (std::string(item.keyword) == "twoway") record.set("twpos", "10,5");
        record.set(item.tag, item.value);
        document.records.push_back(record);
        Editor editor(document);
        // The level holds one record, so SELECT_NEXT by 1 selects record 0 and the action then
        // works on it.
        ASSERT_TRUE(editor.apply(act(E::SELECT_NEXT, 1))) << item.keyword;
        EXPECT_EQ(editor.apply(item.action), item.succeeds) << item.keyword << " " << item.value;
        const std::string* after = Editor::valueOf(editor.document().records[0], item.tagAfter);
        ASSERT_NE(after, nullptr) << item.keyword;
        EXPECT_EQ(*after, item.valueAfter) << item.keyword << " " << item.value;
        if (!item.succeeds) {
            // The limit is named even for the refused move toward -2147483648, the vpos case.
            EXPECT_NE(editor.message().find("2147483647"), std::string::npos) << editor.message();
        }
    }
}

TEST(EditorRange, TheCursorStaysOnTheGridWhateverTheStep) {
    Editor editor(LevelDocument::empty());
    ASSERT_TRUE(editor.apply(act(E::CURSOR_BY, INT_MAX, INT_MAX)));
    EXPECT_EQ(editor.cursorX(), ql::GRID_COLUMNS - 1);
    EXPECT_EQ(editor.cursorY(), ql::GRID_ROWS - 1);
    ASSERT_TRUE(editor.apply(act(E::CURSOR_BY, INT_MIN, INT_MIN)));
    EXPECT_EQ(editor.cursorX(), 0);
    EXPECT_EQ(editor.cursorY(), 0);
}

} // namespace
