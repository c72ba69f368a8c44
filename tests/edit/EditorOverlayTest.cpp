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
    // A word longer than the box is cut where the box ends.
    EXPECT_EQ(EditorOverlay::boxLines({std::string(80, 'x')}),
              (std::vector<std::string>{std::string(74, 'x'), "  " + std::string(6, 'x')}));
}

} // namespace
