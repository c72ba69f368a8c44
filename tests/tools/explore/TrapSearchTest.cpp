#include "TrapSearch.h"
#include "LevelProbe.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The pit fixture: a 4-cell pit, too deep to jump out of, before the exit.
ReplayFile pitReplay() {
    ReplayFile replay;
    EXPECT_TRUE(replay.read(testsupport::testData("explore/pit.replay")));
    replay.level = testsupport::testData("explore/pit.txt");
    return replay;
}

TrapSearch::Settings smallSearch() {
    TrapSearch::Settings settings;
    settings.budget = 30000;
    settings.seed = 7;
    return settings;
}

TEST(TrapSearch, SameSeedAndBudgetFindTheSameTrap) {
    const ReplayFile replay = pitReplay();
    const LevelIdea idea;
    LevelProbe probe(replay.level, idea);
    const std::vector<TrapSearch::Finding> first = TrapSearch(probe, replay, idea, smallSearch()).run();
    const std::vector<TrapSearch::Finding> second = TrapSearch(probe, replay, idea, smallSearch()).run();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].kind, TrapSearch::Finding::TRAP);
    EXPECT_EQ(first[0].plan.frames, second[0].plan.frames);
}

TEST(TrapSearch, ATrapsKeysLeaveThePlayerInThePitForGood) {
    const ReplayFile replay = pitReplay();
    const LevelIdea idea;
    LevelProbe probe(replay.level, idea);
    const std::vector<TrapSearch::Finding> found = TrapSearch(probe, replay, idea, smallSearch()).run();
    ASSERT_EQ(found.size(), 1u);
    const TrapSearch::Finding& trap = found[0];
    // The pit lies between the walls at x 19 and 24, below the floor at row 14.
    EXPECT_GT(trap.position.x, 19.0f);
    EXPECT_LT(trap.position.x, 23.0f);
    EXPECT_GT(trap.position.y, 12.0f);
    EXPECT_GE(trap.left, 19.0f);
    EXPECT_LE(trap.right, 23.0f);

    const LevelProbe::Outcome reached = probe.play(trap.plan, trap.plan.size());
    EXPECT_FALSE(reached.over());
    EXPECT_FLOAT_EQ(reached.position.x, trap.position.x);
    EXPECT_FLOAT_EQ(reached.position.y, trap.position.y);
    // Walking right and jumping on from there for a long time: still in the pit.
    KeyPlan onward = trap.plan;
    for (int i = 0; i < 30; ++i) onward.append(i % 2 ? KeyPlan::D : KeyPlan::D | KeyPlan::SPACE, 20);
    const LevelProbe::Outcome after = probe.play(onward, onward.size());
    EXPECT_FALSE(after.over());
    EXPECT_LT(after.position.x, 23.0f);
}

} // namespace
