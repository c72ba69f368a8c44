/*
 * Tests how LevelIdea reads a level's comment lines. A requires line yields one requirement kind,
 * and a button requirement also reads a place. A trap-ok line yields a rectangle where a trap is
 * allowed, carrying the words that name its trap. parse returns whether the lines were valid, and
 * the table expects errors to be empty exactly when it does. The rectangle tests query
 * trapAllowedAt and areasAt with points inside, on the edges and just outside.
 */
#include "LevelIdea.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* name;
    // A single comment line, handed to parse as a one-element list.
    const char* comment;
    // Whether parse returns true; errors must be empty exactly when it does.
    bool valid;
    /// Kind of the one requirement read, or -1 when none is read.
    int kind;
};

// A rejected line may still record a requirement: OtherKey, ButtonWithoutPlace, ButtonHalfAPlace
// and TrailingWord each expect one of the named kind beside the error. Unknown records none, and
// FreeComment is valid and adds nothing.
const ParseCase PARSE_CASES[] = {
    {"KeyF", "# requires: key F", true, LevelIdea::KEY_F},
    {"BareF", "# requires: F", true, LevelIdea::KEY_F},
    {"Button", "# requires: button 40,20", true, LevelIdea::BUTTON},
    {"Spring", "# requires: spring", true, LevelIdea::SPRING},
    {"Belt", "#requires: belt", true, LevelIdea::BELT},
    {"Stomp", "# requires: stomp", true, LevelIdea::STOMP},
    {"FreeComment", "# Alpha Level 1: walk right", true, -1},
    {"OtherKey", "# requires: key A", false, LevelIdea::KEY_F},
    {"ButtonWithoutPlace", "# requires: button", false, LevelIdea::BUTTON},
    {"ButtonHalfAPlace", "# requires: button 40", false, LevelIdea::BUTTON},
    {"Unknown", "# requires: teleporter", false, -1},
    {"TrailingWord", "# requires: spring twice", false, LevelIdea::SPRING},
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelIdeaParse : public testing::TestWithParam<ParseCase> {};

TEST_P(LevelIdeaParse, ReadsTheRequirement) {
    const ParseCase& c = GetParam();
    LevelIdea idea;
    EXPECT_EQ(idea.parse({c.comment}), c.valid);
    EXPECT_EQ(idea.errors.empty(), c.valid);
    // A negative kind means no requirement was read, not one of an unknown kind.
    if (c.kind < 0) {
        EXPECT_TRUE(idea.requirements.empty());
    } else {
        // Asserted so the index below is never read from an empty list.
        ASSERT_EQ(idea.requirements.size(), 1u);
        EXPECT_EQ(idea.requirements[0].kind, c.kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Comments, LevelIdeaParse, testing::ValuesIn(PARSE_CASES),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(LevelIdea, ReadsTheButtonsPlace) {
    LevelIdea idea;
    // The place is two numbers split by a comma, and fractions are allowed.
    ASSERT_TRUE(idea.parse({"# requires: button 40,20.5"}));
    EXPECT_FLOAT_EQ(idea.requirements[0].x, 40.0f);
    EXPECT_FLOAT_EQ(idea.requirements[0].y, 20.5f);
}

TEST(LevelIdea, TrapAreaHoldsItsCornersInEitherOrder) {
    LevelIdea idea;
    // The corners are given high first, yet the area spans x 19 to 24 and y 12 to 23 with its
    // edges included, so 18.9 and 23.1 fall outside.
    ASSERT_TRUE(idea.parse({"# trap-ok: 24,23 19,12 the pit"}));
    EXPECT_TRUE(idea.trapAllowedAt(19.0f, 12.0f));
    EXPECT_TRUE(idea.trapAllowedAt(24.0f, 23.0f));
    EXPECT_TRUE(idea.trapAllowedAt(21.5f, 18.0f));
    EXPECT_FALSE(idea.trapAllowedAt(18.9f, 18.0f));
    EXPECT_FALSE(idea.trapAllowedAt(21.5f, 23.1f));
}

TEST(LevelIdea, RejectsAMalformedTrapArea) {
    // The last one has a rectangle but says not which trap it means.
    for (const char* comment : {"# trap-ok: 1,2", "# trap-ok: 1,2 3", "# trap-ok: 1,2 3,4"}) {
        LevelIdea idea;
        // Parsing fails and no partial rectangle is kept.
        EXPECT_FALSE(idea.parse({comment})) << comment;
        EXPECT_TRUE(idea.trapAreas.empty()) << comment;
    }
}

// A trap-ok line's words: after its rectangle, else the nearest plain
// comment above it, passing over other declarations (one sentence may serve
// several rectangles).
TEST(LevelIdea, ATrapAreaKeepsTheWordsThatNameItsTrap) {
    LevelIdea idea;
    // Areas 0 and 1 have no words after their rectangles, so both take the door sentence, passing
    // over the requires line. Area 2 keeps its own words. The declaration is the line without its
    // leading '#' and space.
    ASSERT_TRUE(idea.parse({"# Level: jump the pit.", "# A door that shuts on the player holds it.",
                            "# requires: button 4,21", "# trap-ok: 1,2 3,4", "# trap-ok: 5,6 7,8",
                            "# trap-ok: 9,9 10,10 a cube left at the lip"}))
        << idea.errors[0];
    ASSERT_EQ(idea.trapAreas.size(), 3u);
    EXPECT_EQ(idea.trapAreas[0].words, "A door that shuts on the player holds it.");
    EXPECT_EQ(idea.trapAreas[1].words, "A door that shuts on the player holds it.");
    EXPECT_EQ(idea.trapAreas[2].words, "a cube left at the lip");
    EXPECT_EQ(idea.trapAreas[1].declaration, "trap-ok: 5,6 7,8");
}

TEST(LevelIdea, TellsEveryRectangleHoldingAPoint) {
    LevelIdea idea;
    // Indices follow line order. The point 7,7 lies in both the first and the second rectangle and
    // gets 0 and 1 in ascending order. The point 25,3 is left of the third rectangle's x of 30 and
    // gets none.
    ASSERT_TRUE(idea.parse({"# trap-ok: 0,0 10,10 one", "# trap-ok: 5,5 20,20 two", "# trap-ok: 30,0 40,5 three"}));
    EXPECT_EQ(idea.areasAt(7.0f, 7.0f), (std::vector<int>{0, 1}));
    EXPECT_EQ(idea.areasAt(15.0f, 15.0f), (std::vector<int>{1}));
    EXPECT_TRUE(idea.areasAt(25.0f, 3.0f).empty());
}

} // namespace
