#include "EditorOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A question's box: long lint messages wrap at blanks, and a long list
// keeps its answers on screen.
TEST(EditorOverlay, AQuestionsLinesWrapAndItsAnswersStayOnScreen) {
    const std::string message =
        "line 44: the cube of line 44 at 30,20 stands with its bottom edge exactly on "
        "the top edge of the horizontal of line 28";
    const std::vector<std::string> wrapped = EditorOverlay::boxLines({"Save anyway?", message});
    ASSERT_EQ(wrapped.size(), 3u);
    EXPECT_EQ(wrapped[0], "Save anyway?");
    // "... exactly on" would be 77 characters: "on" goes to the next line.
    EXPECT_EQ(wrapped[1], "line 44: the cube of line 44 at 30,20 stands with its bottom edge exactly");
    EXPECT_EQ(wrapped[2], "  on the top edge of the horizontal of line 28");

    std::vector<std::string> many(30, "a problem");
    many.push_back("");
    many.push_back("Y yes   N no");
    const std::vector<std::string> kept = EditorOverlay::boxLines(many);
    ASSERT_EQ(kept.size(), static_cast<size_t>(EditorOverlay::BOX_HEIGHT));
    EXPECT_EQ(kept[EditorOverlay::BOX_HEIGHT - 3], "...");
    EXPECT_EQ(kept.back(), "Y yes   N no");
    // A word longer than the box is cut where the box ends, on every row
    // (a word longer than two rows once looped for ever on the indent).
    EXPECT_EQ(EditorOverlay::boxLines({std::string(80, 'x')}),
              (std::vector<std::string>{std::string(74, 'x'), "  " + std::string(6, 'x')}));
    EXPECT_EQ(EditorOverlay::boxLines({std::string(150, 'x')}),
              (std::vector<std::string>{std::string(74, 'x'), "  " + std::string(72, 'x'),
                                        "  " + std::string(4, 'x')}));
}

// The status line: a lint message's advice at its end used to be cut off at
// the 80th column.
TEST(EditorOverlay, AStatusLongerThanTheScreenIsShownWholeOnMoreRows) {
    EXPECT_EQ(EditorOverlay::statusLines("cube @30,20 | 30,20"), (std::vector<std::string>{"cube @30,20 | 30,20"}));
    const std::string advice = "*cube @30,20 | 30,20 | the cube of line 44 at 30,20 stands with its bottom "
                               "edge exactly on the top edge of the horizontal of line 28: place it one row higher";
    const std::vector<std::string> rows = EditorOverlay::statusLines(advice);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_LE(rows[0].size(), 80u);
    EXPECT_EQ(rows[0] + " " + rows[1].substr(2), advice);
    EXPECT_NE(rows[1].find("place it one row higher"), std::string::npos);

    // More than the rows hold: the last one says so.
    const std::vector<std::string> many = EditorOverlay::statusLines(std::string(400, 'x'));
    ASSERT_EQ(many.size(), static_cast<size_t>(EditorOverlay::STATUS_ROWS));
    EXPECT_EQ(many.back().substr(many.back().size() - 3), "...");
    EXPECT_LE(many.back().size(), 80u);
}

} // namespace
