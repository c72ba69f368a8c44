#include "LevelIdea.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* name;
    const char* comment;
    bool valid;
    /// Kind of the one requirement read, or -1 when none is read.
    int kind;
};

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
    if (c.kind < 0) {
        EXPECT_TRUE(idea.requirements.empty());
    } else {
        ASSERT_EQ(idea.requirements.size(), 1u);
        EXPECT_EQ(idea.requirements[0].kind, c.kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Comments, LevelIdeaParse, testing::ValuesIn(PARSE_CASES),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(LevelIdea, ReadsTheButtonsPlace) {
    LevelIdea idea;
    ASSERT_TRUE(idea.parse({"# requires: button 40,20.5"}));
    EXPECT_FLOAT_EQ(idea.requirements[0].x, 40.0f);
    EXPECT_FLOAT_EQ(idea.requirements[0].y, 20.5f);
}

TEST(LevelIdea, TrapAreaHoldsItsCornersInEitherOrder) {
    LevelIdea idea;
    ASSERT_TRUE(idea.parse({"# trap-ok: 24,23 19,12"}));
    EXPECT_TRUE(idea.trapAllowedAt(19.0f, 12.0f));
    EXPECT_TRUE(idea.trapAllowedAt(24.0f, 23.0f));
    EXPECT_TRUE(idea.trapAllowedAt(21.5f, 18.0f));
    EXPECT_FALSE(idea.trapAllowedAt(18.9f, 18.0f));
    EXPECT_FALSE(idea.trapAllowedAt(21.5f, 23.1f));
}

TEST(LevelIdea, RejectsAMalformedTrapArea) {
    for (const char* comment : {"# trap-ok: 1,2", "# trap-ok: 1,2 3", "# trap-ok: 1,2 3,4 5,6"}) {
        LevelIdea idea;
        EXPECT_FALSE(idea.parse({comment})) << comment;
        EXPECT_TRUE(idea.trapAreas.empty()) << comment;
    }
}

} // namespace
