#include "LevelProbe.h"
#include "LevelParser.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Spawn 6,19 beside a cube at 2,19 (on its right); a belt at 14,21 and a
// spring at 30,21 on the floor; the exit at 75,19.
const char* const IDEAS = "explore/ideas.txt";

KeyPlan planOf(std::initializer_list<std::pair<int, KeyPlan::Mask>> runs) {
    KeyPlan plan;
    for (const auto& run : runs) plan.append(run.second, run.first);
    return plan;
}

LevelIdea everyIdea() {
    LevelIdea idea;
    EXPECT_TRUE(idea.parse({"# requires: key F", "# requires: belt", "# requires: spring"}));
    return idea;
}

struct IdeaCase {
    const char* name;
    KeyPlan plan;
    /// F, belt, spring used.
    std::vector<bool> met;
};

// One process per test (the engine's managers are singletons): a case table
// walked inside one test.
TEST(LevelProbe, SeesWhichIdeasARunUses) {
    const IdeaCase cases[] = {
        {"standing still uses none", planOf({{20, 0}}), {false, false, false}},
        {"F beside the cube pushes it", planOf({{5, 0}, {1, KeyPlan::F}}), {true, false, false}},
        {"walking onto the belt", planOf({{10, 0}, {15, KeyPlan::D}}), {false, true, false}},
        {"on over the spring", planOf({{10, 0}, {20, KeyPlan::D}}), {false, true, true}},
        {"F far from the cube pushes nothing",
         planOf({{10, 0}, {20, KeyPlan::D}, {1, KeyPlan::F}}),
         {false, true, true}},
    };
    LevelProbe probe(testsupport::testData(IDEAS), everyIdea());
    for (const IdeaCase& c : cases) {
        const LevelProbe::Outcome outcome = probe.play(c.plan, c.plan.size());
        EXPECT_FALSE(outcome.over()) << c.name;
        EXPECT_EQ(outcome.met, c.met) << c.name;
    }
}

TEST(LevelProbe, RestartPlaysExactlyAsTheFirstStart) {
    LevelProbe probe(testsupport::testData(IDEAS), everyIdea());
    // Pushes the cube, rides the belt, bounces on the spring and reaches the exit.
    const KeyPlan busy = planOf({{5, 0}, {1, KeyPlan::F}, {6, 0}, {70, KeyPlan::D}});
    auto trace = [&probe](const KeyPlan& plan) {
        std::vector<float> seen;
        probe.restart();
        for (int i = 0; i < plan.size() && !probe.over(); ++i) {
            probe.step(plan.at(i));
            const Player& player = LevelParser::getInstance().player;
            seen.insert(seen.end(), {player.getPosition().x, player.getPosition().y, player.horizontalSpeed,
                                     player.verticalSpeed});
        }
        return seen;
    };
    const std::vector<float> first = trace(busy);
    ASSERT_TRUE(probe.exited());
    // Other runs in between: keys left held, a push, a jump.
    probe.play(planOf({{3, KeyPlan::D | KeyPlan::SPACE}, {2, KeyPlan::F}}), 5);
    probe.play(planOf({{40, KeyPlan::D}, {4, KeyPlan::A | KeyPlan::F}}), 44);
    EXPECT_EQ(trace(busy), first);
    EXPECT_TRUE(probe.exited());
    EXPECT_TRUE(probe.allMet());
}

TEST(LevelProbe, ARequiredButtonMustStandInTheLevel) {
    LevelIdea idea;
    ASSERT_TRUE(idea.parse({"# requires: button 20,13", "# requires: stomp"}));
    LevelProbe probe(testsupport::testData(IDEAS), idea);
    probe.restart();
    ASSERT_EQ(probe.problems().size(), 1u);
    EXPECT_NE(probe.problems()[0].find("button 20,13"), std::string::npos);
}

} // namespace
