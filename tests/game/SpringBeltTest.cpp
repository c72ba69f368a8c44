/*
 * Checks springs and belts, the two soft blocks that change the speed of whatever overlaps them on
 * a move. A spring sets the vertical speed of a player or cube to its constructor value and plays
 * "spring", whether the overlapping move comes from above or from the side. A belt sets a cube's
 * horizontal speed, adds its intensity to a player's speed on every overlapping move, and picks
 * its picture by the sign of that intensity. Each test builds a Scene with a Block floor, then
 * either runs frames or calls moveObject directly, so that each overlap is exactly one move. A
 * parameterised suite checks that the player's animation slowdown stays a valid int even when a
 * belt's intensity is huge or infinite.
 */
#include "ActorScene.h"

#include "Belt.h"
#include "Cube.h"
#include "GameEvents.h"
#include "Physics.h"
#include "Player.h"
#include "Spring.h"
#include "Sprite.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

using actors::Block;
using actors::Scene;

namespace {

TEST(SpringTest, PlayerFallingOntoASpringIsThrownUpAndCannotJump) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    // The constructor value, -1, is what the thrown player's verticalSpeed becomes, as checked
    // below.
    Spring spring(-1.0f);
    spring.setPosition(ql::Vector(30, 19));
    Player player;
    player.setPosition(ql::Vector(30, 12));
    EXPECT_EQ(spring.getSolidity(), ql::SOFT);
    EXPECT_EQ(spring.getBox().horizontal, 3.0f);

    // Fall until a move overlaps the spring.
    int steps = 0;
    // Steps frames until the first spring sound, with a 30-step cap, so the check of exactly one
    // sound fails if no move ever overlapped the spring.
    while (scene.soundCount("spring") == 0 && steps < 30) {
        scene.run(1);
        ++steps;
    }
    ASSERT_EQ(scene.soundCount("spring"), 1);
    EXPECT_EQ(player.verticalSpeed, -1.0f);
    EXPECT_TRUE(player.airborne);
    // The lowest point of the fall; every later check measures the rise from here.
    const float bottom = player.getPosition().y;

    scene.run(1);
    EXPECT_LT(player.getPosition().y, bottom);
    // Airborne: Space does nothing on the way up.
    scene.keys.pressKey(ql::key::SPACE);
    scene.keys.releaseKey(ql::key::SPACE);
    scene.run(1);
    EXPECT_EQ(scene.soundCount("jump"), 0);
    EXPECT_LT(player.verticalSpeed, 0.0f);
    scene.run(5);
    EXPECT_LT(player.getPosition().y, bottom - 4.0f);
}

TEST(SpringTest, ACubeSlidingIntoASpringFromTheSideIsThrownUp) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    Spring spring(-0.8f);
    spring.setPosition(ql::Vector(25, 19));
    Cube cube;
    cube.setPosition(ql::Vector(20, 17));
    scene.run(10);
    ASSERT_EQ(scene.soundCount("spring"), 0);
    // With the last player position to the cube's left, the broadcast EventCubeMove sets the cube
    // sliding right, as the right-edge positions below show.
    cube.lastPlayerPosition = ql::Vector(17, 0);
    ql::WorldManager::getInstance().broadcast(EventCubeMove(1.0f));
    scene.run(2); // right edge 23.94, then 24.82: short of the spring at 25
    EXPECT_EQ(scene.soundCount("spring"), 0);
    scene.run(1); // 25.64 overlaps it: a sideways move counts too
    EXPECT_GE(scene.soundCount("spring"), 1);
    scene.run(1);
    EXPECT_LT(cube.getPosition().y, 17.99f - 0.5f);
}

TEST(SpringTest, OnlyPlayersAndCubesAreThrown) {
    Scene scene;
    Spring spring(-1.0f);
    spring.setPosition(ql::Vector(30, 10));
    Block stone(ql::Vector(30, 5), 1, 1);
    // Moving a Block straight into the spring must throw nothing and play no spring sound.
    EXPECT_EQ(ql::WorldManager::getInstance().moveObject(&stone, ql::Vector(30, 10)), 0);
    EXPECT_EQ(scene.soundCount("spring"), 0);
}

TEST(BeltTest, ACubeOnAHalfSpeedBeltTravels044PerStep) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    std::vector<std::unique_ptr<Belt>> belts;
    for (float x = 10; x < 40; x += 4) {
        belts.push_back(std::make_unique<Belt>(0.5f));
        belts.back()->setPosition(ql::Vector(x, 19));
    }
    Cube cube;
    cube.setPosition(ql::Vector(12, 17));
    // Ten frames of falling land the cube at 20 - 2 - 0.01 = 17.99 on the floor, standing between
    // the belt cells placed at x 10, 14, …, 38.
    scene.run(10); // lands on the floor among the belt's cells
    ASSERT_NEAR(cube.getPosition().y, 17.99f, 1e-4f);
    float last = cube.getPosition().x;
    for (int step = 0; step < 10; ++step) {
        scene.run(1);
        // The stored speed stays 0.5, yet each step moves the cube only 0.44, so the expected
        // distance per step is not the speed itself.
        EXPECT_NEAR(cube.getPosition().x - last, 0.44f, 1e-5f) << "step " << step;
        last = cube.getPosition().x;
    }
    EXPECT_EQ(cube.horizontalSpeed, 0.5f);
    // The belt plays the spring sound on its overlapping moves; more than 10 sounds over the 20
    // frames shows it sounds again and again.
    EXPECT_GT(scene.soundCount("spring"), 10);
}

TEST(BeltTest, SpriteFollowsTheDirection) {
    Scene scene;
    // A positive intensity picks "belt"; zero and negative intensities both pick "belt2".
    const std::pair<float, const char*> cases[] = {{0.5f, "belt"}, {0.0f, "belt2"}, {-0.5f, "belt2"}};
    for (const auto& [intensity, name] : cases) {
        Belt belt(intensity);
        ASSERT_NE(belt.getSprite(), nullptr);
        EXPECT_EQ(belt.getSprite()->getName(), name) << intensity;
        EXPECT_EQ(belt.getSolidity(), ql::SOFT);
        EXPECT_EQ(belt.getAltitude(), 3);
        EXPECT_EQ(belt.getBox().horizontal, 4.0f);
    }
}

TEST(BeltTest, AStillBeltStopsASlidingCubeAndStillPlaysItsSound) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    Belt belt(0.0f);
    belt.setPosition(ql::Vector(26, 19));
    Cube cube;
    cube.setPosition(ql::Vector(20, 17));
    scene.run(10);
    cube.lastPlayerPosition = ql::Vector(17, 0);
    ql::WorldManager::getInstance().broadcast(EventCubeMove(1.0f));
    scene.run(10);
    // Right edge 23.94, 24.82, 25.64, then 26.40 overlaps the belt, which sets the speed to 0.
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
    // 23.40 is the cube's x when its right edge is at 26.40, so the move that reached the belt was
    // kept and only the speed was zeroed.
    EXPECT_NEAR(cube.getPosition().x, 23.40f, 1e-4f);
    EXPECT_GE(scene.soundCount("spring"), 1);
}

TEST(BeltTest, PlayerGetsTheIntensityAddedAtEveryOverlappingMove) {
    Scene scene;
    Belt belt(0.5f);
    belt.setPosition(ql::Vector(30, 13));
    Player player;
    player.setPosition(ql::Vector(30, 10));
    ql::WorldManager& world = ql::WorldManager::getInstance();
    // The belt sits at row 13, and moving the player's top to 11.5 makes it overlap the belt: one
    // move gives one addition of 0.5.
    world.moveObject(&player, ql::Vector(30, 11.5f));
    EXPECT_EQ(player.horizontalSpeed, 0.5f);
    world.moveObject(&player, ql::Vector(30.5f, 11.5f));
    EXPECT_EQ(player.horizontalSpeed, 1.0f); // added, not set
    EXPECT_EQ(scene.soundCount("spring"), 2);
    world.moveObject(&player, ql::Vector(30.5f, 5.0f)); // clear of the belt
    EXPECT_EQ(player.horizontalSpeed, 1.0f);
    EXPECT_EQ(scene.soundCount("spring"), 2);
}

TEST(BeltTest, AStillBeltAddsNothingToThePlayer) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    Player player;
    player.setPosition(ql::Vector(30, 17.99f));
    Belt belt(0.0f);
    belt.setPosition(ql::Vector(30, 19));
    scene.run(3);
    EXPECT_EQ(player.horizontalSpeed, 0.0f);
    EXPECT_EQ(player.getPosition().x, 30.0f);
    EXPECT_GE(scene.soundCount("spring"), 3); // at least the gravity move of every step
}

// A belt of -0.1 under a resting player: the speed must end negative and the player left of where
// it started, showing the belt's additions outweigh ground friction.
TEST(BeltTest, PlayerRestingOnABeltIsCarriedAgainstFriction) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    Player player;
    player.setPosition(ql::Vector(10, 17.99f));
    std::vector<std::unique_ptr<Belt>> belts;
    for (float x = 10; x < 30; x += 4) {
        belts.push_back(std::make_unique<Belt>(-0.1f));
        belts.back()->setPosition(ql::Vector(x, 19));
    }
    scene.run(5);
    EXPECT_LT(player.horizontalSpeed, 0.0f);
    EXPECT_LT(player.getPosition().x, 10.0f);
}

TEST(BeltTest, WalkingOntoABeltIsNotBoundedByTheWalkingLimit) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    std::vector<std::unique_ptr<Belt>> belts;
    for (float x = 20; x < 60; x += 4) {
        belts.push_back(std::make_unique<Belt>(0.3f));
        belts.back()->setPosition(ql::Vector(x, 19));
    }
    Player player;
    player.setPosition(ql::Vector(10, 17.99f));
    scene.keys.pressKey(ql::key::D);
    float fastest = 0.0f;
    for (int i = 0; i < 15; ++i) {
        scene.run(1);
        fastest = std::max(fastest, player.horizontalSpeed);
    }
    EXPECT_GT(fastest, WALK_LIMIT + 0.5f);
}

// A belt's intensity is read from the level file and can be enormous, even
// infinite; the walking animation must still get a sound slowdown from it.
struct BeltSpeedCase {
    float intensity;
    int slowdown;
};

// Gives each instantiated case a readable name in gtest's output.
void PrintTo(const BeltSpeedCase& c, std::ostream* os) {
    *os << "intensity " << c.intensity;
}

class PlayerWalkingIntoABelt : public ::testing::TestWithParam<BeltSpeedCase> {};

TEST_P(PlayerWalkingIntoABelt, AnimationSlowdownStaysInRange) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    Belt belt(GetParam().intensity);
    // The belt starts 2.05 to the right of the player, so a single walking step is enough to
    // overlap it.
    belt.setPosition(ql::Vector(12.05f, 18));
    Player player;
    player.setPosition(ql::Vector(10, 17.99f));
    scene.keys.pressKey(ql::key::D);
    scene.run(1); // the walking move reaches the belt and takes its intensity
    EXPECT_EQ(player.getSpriteSlowdown(), GetParam().slowdown);
    scene.run(5);
}

// 4 - 6.575 is -2.575, and truncation toward zero gives -2. Every other case expects the smallest
// int, because its result lies outside int's range, and a plain float-to-int cast of such a value
// is undefined in C++.
INSTANTIATE_TEST_SUITE_P(Intensities, PlayerWalkingIntoABelt,
                         ::testing::Values(BeltSpeedCase{6.5f, -2}, // 4 - 6.575 truncated toward zero
                                           BeltSpeedCase{1e30f, std::numeric_limits<int>::min()},
                                           BeltSpeedCase{std::numeric_limits<float>::infinity(),
                                                         std::numeric_limits<int>::min()},
                                           BeltSpeedCase{-std::numeric_limits<float>::infinity(),
                                                         std::numeric_limits<int>::min()}));

} // namespace
