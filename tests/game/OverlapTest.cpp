// A mover that already overlaps a SOLID object (a wall switched on around
// it, a spawn inside a wall) must end clear of it where it can, and every
// frame must finish however the obstacles are arranged.
#include "ActorScene.h"

#include "Belt.h"
#include "Cube.h"
#include "GameEvents.h"
#include "LevelParser.h"
#include "MovingWall.h"
#include "Physics.h"
#include "Player.h"

#include <gtest/gtest.h>

using actors::Block;
using actors::Scene;

namespace {

bool overlaps(const ql::Object& a, const ql::Object& b) {
    return ql::boxesIntersect(ql::worldBox(a.getBox(), a.getPosition()),
                              ql::worldBox(b.getBox(), b.getPosition()));
}

struct AppearCase {
    const char* name;
    int key; // -1: standing still
    float endX;
};

void PrintTo(const AppearCase& c, std::ostream* os) {
    *os << c.name;
}

class WallAppearsAroundPlayer : public ::testing::TestWithParam<AppearCase> {};

// A one-cell-wide moving wall at x = 31 switches on inside the player's
// width (30..32): the player steps out on the side it came from.
TEST_P(WallAppearsAroundPlayer, PlayerEndsClearWithSpeedZero) {
    const AppearCase c = GetParam();
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    Player player;
    player.setPosition(ql::Vector(30, 17));
    MovingWall wall(8);
    wall.setPosition(ql::Vector(31, 14));
    wall.setInvisible(true);
    scene.run(5);
    ASSERT_EQ(player.getPosition().x, 30.0f);

    ql::WorldManager::getInstance().broadcast(EventButton(ql::Vector(31, 14)));
    ASSERT_EQ(wall.getSolidity(), ql::SOLID);
    ASSERT_TRUE(overlaps(player, wall));
    if (c.key >= 0) scene.keys.pressKey(c.key);
    scene.run(1);
    EXPECT_NEAR(player.getPosition().x, c.endX, 1e-4f);
    EXPECT_EQ(player.horizontalSpeed, 0.0f);
    EXPECT_FALSE(overlaps(player, wall));
    scene.run(5); // pressing on does not carry it back in
    EXPECT_NEAR(player.getPosition().x, c.endX, 1e-4f);
    EXPECT_FALSE(overlaps(player, wall));
    EXPECT_NEAR(player.getPosition().y, 17.99f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Headings, WallAppearsAroundPlayer,
                         ::testing::Values(AppearCase{"Standing", -1, 31.0f - 2.0f - 0.01f},
                                           AppearCase{"WalkingRight", ql::key::D, 31.0f - 2.0f - 0.01f},
                                           AppearCase{"WalkingLeft", ql::key::A, 32.0f + 0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two pillars, one inside the player and one just left of it: stepping out
// of the first lands in the second, stepping out of that lands in the first.
struct StepOutCase {
    float intensity;
    float speedBefore;
    float speedAfter;
};

// A tall, narrow obstacle inside the player's width: standing still or walking
// right, the player steps out to the left, onto a belt. Whether the speed is
// cleared afterwards depends on the speed before the step, not on what the
// belt made of it.
TEST(OverlapStepOut, TheSpeedBeforeTheStepDecidesWhetherItIsCleared) {
    const StepOutCase cases[] = {{0.5f, 0.0f, 0.5f}, {-2.0f, 0.3f, -2.0f}};
    for (const StepOutCase& c : cases) {
        SCOPED_TRACE(c.intensity);
        Scene scene;
        Player player;
        player.setPosition(ql::Vector(10, 10));
        player.horizontalSpeed = c.speedBefore;
        Block post(ql::Vector(11, 9), 0.5f, 4);
        Belt belt(c.intensity);
        belt.setPosition(ql::Vector(5.5f, 10));
        scene.run(1);
        EXPECT_EQ(player.horizontalSpeed, c.speedAfter);
    }
}

TEST(OverlapNesting, PlayerTrappedBetweenPillarsStopsAdjustingAndEveryFrameEnds) {
    Scene scene;
    Block left(ql::Vector(28, 10), 1, 12);
    Block inside(ql::Vector(30, 10), 1, 12);
    Player player;
    player.setPosition(ql::Vector(30, 15));
    for (int frame = 0; frame < 20; ++frame) {
        const int before = left.collisions + inside.collisions;
        scene.run(1);
        // Bounded: a handful of nested adjustments, not an endless back and forth.
        EXPECT_LE(left.collisions + inside.collisions - before, 2 * (MAX_ADJUST_DEPTH + 1));
        EXPECT_GT(left.collisions + inside.collisions - before, 0);
    }
    EXPECT_EQ(player.getPosition(), ql::Vector(30, 15)); // no way out: it stays put
    EXPECT_EQ(player.horizontalSpeed, 0.0f);
    // Still steerable: the restart key works.
    scene.keys.pressKey(ql::key::L);
    scene.keys.releaseKey(ql::key::L);
    scene.run(1);
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 1);
}

TEST(OverlapNesting, CubeCaughtInsideAWallStaysAndEveryFrameEnds) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    Cube cube;
    cube.setPosition(ql::Vector(30, 17));
    MovingWall wall(8);
    wall.setPosition(ql::Vector(31, 14));
    wall.setInvisible(true);
    scene.run(10);
    ql::WorldManager::getInstance().broadcast(EventButton(ql::Vector(31, 14)));
    cube.lastPlayerPosition = ql::Vector(27, 0);
    ql::WorldManager::getInstance().broadcast(EventCubeMove(1.0f));
    scene.run(10);
    EXPECT_EQ(cube.getPosition().x, 30.0f);
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
    EXPECT_NEAR(cube.getPosition().y, 17.99f, 1e-4f);
}

TEST(OverlapLevel, SpawnInsideAWallStepsOutAndFalls) {
    Scene scene;
    LevelParser& levels = LevelParser::getInstance();
    levels.addLevel(testsupport::testData("levels/actors-wallspawn.txt"));
    levels.nextLevel();
    Player& player = levels.player;
    ASSERT_EQ(player.getPosition(), ql::Vector(10, 10)); // a 1-wide wall runs through it at x = 11
    scene.run(1);
    EXPECT_NEAR(player.getPosition().x, 11.0f - 2.0f - 0.01f, 1e-4f);
    scene.run(30);
    EXPECT_NEAR(player.getPosition().x, 8.99f, 1e-4f);
    EXPECT_NEAR(player.getPosition().y, 17.99f, 1e-4f);
    EXPECT_FALSE(player.airborne);
}

} // namespace
