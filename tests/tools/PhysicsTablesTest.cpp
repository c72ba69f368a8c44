#include "PhysicsTables.h"
#include "Keys.h"
#include "PhysicsBlock.h"
#include "PhysicsLab.h"
#include "PhysicsMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string BEGIN = std::string(PhysicsBlock::BEGIN) + "\n";
const std::string END = std::string(PhysicsBlock::END) + "\n";

struct BlockCase {
    const char* name;
    std::string page;
    bool found;
    std::string blockOrProblem; // the block when found, else part of the problem
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsBlockExtract : public ::testing::TestWithParam<BlockCase> {};

TEST_P(PhysicsBlockExtract, FindsTheLinesBetweenTheMarkersOrSaysWhyNot) {
    const BlockCase& c = GetParam();
    std::string block, problem;
    ASSERT_EQ(PhysicsBlock::extract(c.page, block, problem), c.found) << problem;
    if (c.found)
        EXPECT_EQ(block, c.blockOrProblem);
    else
        EXPECT_NE(problem.find(c.blockOrProblem), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PhysicsBlockExtract,
    ::testing::Values(BlockCase{"TwoLines", "# Page\n" + BEGIN + "a\nb\n" + END + "after\n", true, "a\nb\n"},
                      BlockCase{"Empty", BEGIN + END, true, ""},
                      BlockCase{"NoEndLineFeed", BEGIN + "a\n" + PhysicsBlock::END, true, "a\n"},
                      BlockCase{"NoBegin", "a\n" + END, false, "no <!-- physics-tables: begin --> line"},
                      BlockCase{"NoEnd", BEGIN + "a\n", false, "no <!-- physics-tables: end --> line"},
                      BlockCase{"Twice", BEGIN + END + BEGIN + END, false, "more than once"},
                      BlockCase{"EndFirst", END + "a\n" + BEGIN, false, "comes before"},
                      BlockCase{"OneLine", std::string(PhysicsBlock::BEGIN) + " " + END, false,
                                "comes before"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBlock, ReplaceChangesOnlyTheBlock) {
    const std::string page = "# Title\n\ntext\n" + BEGIN + "old 1\nold 2\n" + END + "\n## Next\n";
    std::string updated, problem;
    ASSERT_TRUE(PhysicsBlock::replace(page, "new\n", updated, problem)) << problem;
    EXPECT_EQ(updated, "# Title\n\ntext\n" + BEGIN + "new\n" + END + "\n## Next\n");
    EXPECT_FALSE(PhysicsBlock::replace("no markers\n", "new\n", updated, problem));
}

TEST(PhysicsBlock, DifferenceNamesEachChangedLineWithBothVersions) {
    EXPECT_EQ(PhysicsBlock::difference("a\nb\n", "a\nb\n"), "");
    EXPECT_EQ(PhysicsBlock::difference("a\nb\nc\n", "a\nB\nc\nd\n"),
              "line 2 of the block\n  page: b\n  game: B\n"
              "line 4 of the block\n  page: (no line)\n  game: d\n");
    // A page far off shows the first lines and counts the rest.
    std::string page, game;
    for (int i = 0; i < 20; ++i) {
        page += "page " + std::to_string(i) + "\n";
        game += "game " + std::to_string(i) + "\n";
    }
    const std::string listed = PhysicsBlock::difference(page, game);
    EXPECT_NE(listed.find("line 12 of the block\n  page: page 11\n  game: game 11\n"), std::string::npos);
    EXPECT_EQ(listed.find("line 13 of the block"), std::string::npos);
    EXPECT_NE(listed.find("and 8 more lines\n"), std::string::npos);
}

// The lab reads, through level text and whole frames, the figures the actor
// tests pin on hand-placed objects (PlayerTest's jump and friction cases,
// CubeTest's push, SpringBeltTest's half-speed belt, GunEnemyTest's shots,
// TwoWayEnemyTest's patrol): a scene or reading gone wrong in the lab shows
// here, where the page check alone would take it in after a --write.
TEST(PhysicsMeasures, TheLabMeasuresWhatTheActorTestsPin) {
    PhysicsLab lab;
    using namespace PhysicsMeasures;

    const Walk right = walk(lab, ql::key::D);
    EXPECT_EQ(right.topSpeed, 1.05f);
    EXPECT_EQ(right.framesToTop, 14);
    EXPECT_EQ(right.framesToStop, 15);
    const Walk left = walk(lab, ql::key::A);
    EXPECT_EQ(left.topSpeed, 1.125f);
    EXPECT_EQ(left.framesToTop, 15);
    EXPECT_EQ(left.framesToStop, 16);

    const Flight standing = jump(lab, JumpStart::STANDING_TAP);
    EXPECT_NEAR(standing.rise, 3.74f, 1e-3f);
    EXPECT_EQ(standing.airFrames, 23);
    EXPECT_EQ(standing.across, 0.0f);
    EXPECT_EQ(standing.againAfter, 0);
    const Flight held = jump(lab, JumpStart::STANDING_HELD);
    EXPECT_EQ(held.airFrames, 23);
    EXPECT_EQ(held.againAfter, 1); // landed in the 23rd frame, off again in the 24th

    const Slide pushed = cubePush(lab, false);
    EXPECT_NEAR(pushed.firstFrame, 0.94f, 1e-5f);
    EXPECT_NEAR(pushed.cells, 7.84f, 1e-4f);

    EXPECT_NEAR(belt(lab, 0.5).cubeSpeed, 0.44f, 1e-5f);

    const Fire fire = gun(lab);
    EXPECT_EQ(fire.firstShot, 62);
    EXPECT_EQ(fire.period, 61);
    EXPECT_EQ(fire.bulletSpeed, 0.5f);

    const Patrol walker = patrol(lab, 30, 40);
    EXPECT_EQ(walker.step, 1.0f);
    EXPECT_EQ(walker.leftmost, 29.0f);
    EXPECT_EQ(walker.rightmost, 41.0f);
    EXPECT_EQ(walker.turnFrames, 1);
    EXPECT_EQ(walker.roundTrip, 26);
}

// Figures tried out in the game agree with the flights they come from: the
// step climbed is the rise rounded down, the gap crossed the running jump's
// reach give or take the player's width, and a stronger spring throws higher.
TEST(PhysicsMeasures, TriedObstaclesAndSpringsAgreeWithTheFlights) {
    PhysicsLab lab;
    using namespace PhysicsMeasures;
    const Flight standing = jump(lab, JumpStart::STANDING_TAP);
    EXPECT_EQ(highestStep(lab), static_cast<int>(std::floor(standing.rise)));

    const Flight running = jump(lab, JumpStart::RUNNING);
    EXPECT_GT(running.across, 20.0f);
    const int gap = widestGap(lab);
    EXPECT_GE(static_cast<float>(gap), running.across - 2.0f);
    EXPECT_LE(static_cast<float>(gap), running.across + 2.0f);

    const Throw weaker = spring(lab, -0.8);
    const Throw stronger = spring(lab, -1.2);
    EXPECT_GT(weaker.player.rise, standing.rise);
    EXPECT_GT(stronger.player.rise, weaker.player.rise);
    EXPECT_GT(stronger.player.airFrames, weaker.player.airFrames);
    EXPECT_GT(stronger.player.across, weaker.player.across);
    EXPECT_GT(stronger.cube.rise, weaker.cube.rise);
    EXPECT_GT(weaker.cube.rise, 1.0f);
}

// Each scene starts clean (no key held over, no object left from the one
// before): the whole set measured twice in one process reads the same.
TEST(PhysicsTables, MeasuringTwiceGivesTheSameTables) {
    PhysicsLab lab;
    const std::string first = PhysicsTables::markdown(lab);
    EXPECT_NE(first.find("| Gun's period | 61 frames |"), std::string::npos);
    EXPECT_EQ(PhysicsTables::markdown(lab), first);
}

} // namespace
