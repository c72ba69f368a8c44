/*
 * Tests a 3×2 cube on a 90-wide floor whose top is at 20, checking how it slides, stops and falls.
 * The CubeOnFloor fixture builds the scene, the floor and the cube. place drops the cube onto the
 * floor. push announces a player position and then sends a move request, so the cube picks its
 * direction from where the player last stood. Each test then runs frames and checks the steps and
 * where the cube stops. A free slide moves 0.94 on the first frame, and each later step is 0.06
 * shorter.
 */
#include "ActorScene.h"

#include "Bullet.h"
#include "Cube.h"
#include "GameEvents.h"
#include "HorizontalWall.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <cmath>

using actors::Block;
using actors::Scene;

namespace {

/// A cube (3 × 2) resting on a wide floor whose top is row 20.
class CubeOnFloor : public ::testing::Test {
protected:
    // Drops the cube one row above its rest and runs ten frames to settle it. Its bottom at 17.99
    // + 2 sits one hundredth above the floor, and the x check shows the fall moved it only
    // downward.
    void place(float x) {
        cube.setPosition(ql::Vector(x, 17.0f));
        scene.run(10);
        ASSERT_NEAR(cube.getPosition().y, 17.99f, 1e-4f);
        ASSERT_EQ(cube.getPosition().x, x);
    }
    /// A request as if the player's last announced x were playerX.
    int push(float playerX) {
        ql::WorldManager& world = ql::WorldManager::getInstance();
        // The order matters: the move request is judged against the player position announced just
        // before it.
        world.broadcast(EventPlayer(ql::Vector(playerX, 17.99f)));
        world.broadcast(EventCubeMove(1.0f));
        // Reports whether the request started a slide, that is, whether the player stood inside a
        // push range.
        return cube.horizontalSpeed != 0.0f;
    }
    // Declared first, the scene is constructed before the floor and the cube and destroyed after
    // them.
    Scene scene;
    Block floor{ql::Vector(0, 20), 90, 1};
    Cube cube;
};

// A player 4 cells before the cube, with one press and release of F, gives one push. Step k moves
// 1 − 0.06k, so sixteen steps sum to 16 − 0.06 × 136 = 7.84.
TEST_F(CubeOnFloor, PlayerPushSlides094Then088AndSoOn784InAll) {
    Player player;
    player.setPosition(ql::Vector(16, 17));
    place(20);
    scene.keys.pressKey(ql::key::F);
    scene.keys.releaseKey(ql::key::F);
    float last = cube.getPosition().x;
    for (int step = 1; step <= 16; ++step) {
        scene.run(1);
        const float x = cube.getPosition().x;
        EXPECT_NEAR(x - last, 1.0f - 0.06f * step, 1e-5f) << "step " << step;
        last = x;
    }
    scene.run(3); // speed 0.04 is below the friction: the slide ends
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
    EXPECT_EQ(cube.getPosition().x, last);
    EXPECT_NEAR(last - 20.0f, 7.84f, 1e-4f);
    EXPECT_NEAR(cube.getPosition().y, 17.99f, 1e-4f);
}

TEST_F(CubeOnFloor, HoldingFKeepsItAtFullSpeedWhileInRange) {
    Player player;
    player.setPosition(ql::Vector(17.9f, 17));
    place(20);
    scene.keys.pressKey(ql::key::F);
    scene.run(3);
    // Each request restarts the slide while the player's x is within 4 cells
    // before the cube: at 20, 20.94 and 21.88, not at 22.82.
    EXPECT_NEAR(cube.getPosition().x, 20.0f + 3 * 0.94f, 1e-4f);
    scene.run(1);
    EXPECT_NEAR(cube.getPosition().x, 20.0f + 3 * 0.94f + 0.88f, 1e-4f);
    // Holding F pushes the cube without moving the player.
    EXPECT_EQ(player.getPosition().x, 17.9f);
}

// speed is the horizontal speed expected right after the request: 1 for right, −1 for left, 0 for
// no slide.
struct RangeCase {
    float playerX;
    float speed;
};

// Lets gtest name a failing case by the player's x.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "player at " << c.playerX;
}

class CubePushRange : public CubeOnFloor, public ::testing::WithParamInterface<RangeCase> {};

// A 3-wide cube at x = 20: pushed right from [16, 20), left from (23, 26).
TEST_P(CubePushRange, ThreeWideCubeAtTwenty) {
    const RangeCase c = GetParam();
    place(20);
    push(c.playerX);
    EXPECT_EQ(cube.horizontalSpeed, c.speed) << "player at " << c.playerX;
}

// The first four cases sit just inside each range. 15.9, 20, 23 and 26 sit just outside, so 16 is
// inside the range and 20, 23 and 26 are not.
INSTANTIATE_TEST_SUITE_P(PlayerColumns, CubePushRange,
                         ::testing::Values(RangeCase{16.0f, 1.0f}, RangeCase{19.9f, 1.0f},
                                           RangeCase{23.1f, -1.0f}, RangeCase{25.9f, -1.0f},
                                           RangeCase{15.9f, 0.0f}, RangeCase{20.0f, 0.0f},
                                           RangeCase{23.0f, 0.0f}, RangeCase{26.0f, 0.0f}));

// A player at 6 is right of the cube's side at 5 and within (5, 8), so the cube slides left. Only
// two steps fit before x would drop below 0.
TEST_F(CubeOnFloor, LeftEdgeStopsAtTheLastStepInside) {
    place(2);
    push(6); // pushed left
    scene.run(5);
    EXPECT_NEAR(cube.getPosition().x, 2.0f - 0.94f - 0.88f, 1e-4f); // the 0.82 step would go below 0
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
}

// The bound applies to the cube's x only: resting at 79.40, its right side reaches 82.40.
TEST_F(CubeOnFloor, RightEdgeLetsItSlidePartlyOffScreen) {
    place(76);
    push(73);
    scene.run(6);
    // 76.94, 77.82, 78.64, 79.40; the next step would reach 80.
    EXPECT_NEAR(cube.getPosition().x, 79.40f, 1e-4f);
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
}

TEST_F(CubeOnFloor, SlidingIntoAWallStopsOneHundredthShort) {
    // The full slide from 20 would carry the cube's right side past the wall at 26, so it stops
    // with the right side at 25.99, which puts x at 22.99.
    Block wall(ql::Vector(26, 10), 1, 10);
    place(20);
    push(17);
    scene.run(6);
    EXPECT_NEAR(cube.getPosition().x + 3.0f, 25.99f, 1e-4f);
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
}

// The cube slides off a ledge that ends at 25, keeps its full 7.84 slide while falling, and lands
// on the floor ten rows lower.
TEST(CubeFall, SlidesOffALedgeWhileFallingAndLandsOnTheFloor) {
    Scene scene;
    Block ledge(ql::Vector(0, 10), 25, 1);
    Block floor(ql::Vector(0, 20), 80, 1);
    Cube cube;
    cube.setPosition(ql::Vector(20, 7));
    scene.run(15);
    ASSERT_NEAR(cube.getPosition().y, 7.99f, 1e-4f);
    // Set directly in place of a broadcast: 17 is 3 cells before the cube, inside the right-hand
    // push range.
    cube.lastPlayerPosition = ql::Vector(17, 7.99f);
    ql::WorldManager::getInstance().broadcast(EventCubeMove(1.0f));
    bool slidAndFell = false;
    for (int step = 0; step < 40; ++step) {
        const ql::Vector before = cube.getPosition();
        scene.run(1);
        const ql::Vector after = cube.getPosition();
        if (after.x > before.x && after.y > before.y) slidAndFell = true;
    }
    EXPECT_TRUE(slidAndFell);
    EXPECT_NEAR(cube.getPosition().x, 27.84f, 1e-4f);
    EXPECT_NEAR(cube.getPosition().y, 17.99f, 1e-4f);
}

// The upper cube shares columns with the lower one, so it stops at 17.99 − 2 − 0.01 = 15.98 with
// no vertical speed left.
TEST(CubeFall, RestsOneHundredthAboveACubeBelow) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    Cube lower;
    lower.setPosition(ql::Vector(30, 17));
    Cube upper;
    upper.setPosition(ql::Vector(31, 5));
    scene.run(30);
    EXPECT_NEAR(lower.getPosition().y, 17.99f, 1e-4f);
    EXPECT_NEAR(upper.getPosition().y, 17.99f - 2.0f - 0.01f, 1e-4f);
    EXPECT_EQ(upper.verticalSpeed, 0.0f);
}

struct PlacedCase {
    float y;
    bool stuck;
};

void PrintTo(const PlacedCase& c, std::ostream* os) {
    *os << "y " << c.y;
}

class CubePlacement : public ::testing::TestWithParam<PlacedCase> {};

// A cube whose bottom lies exactly on the top at 20 (y 18) never lands or slides, while its
// vertical speed grows by 0.05 in each of the 30 frames. One row higher, it lands at 17.99 and
// slides the full 7.84.
TEST_P(CubePlacement, ExactlyOnAFloorNeverMovesOneRowHigherSlides) {
    const PlacedCase c = GetParam();
    Scene scene;
    HorizontalWall floor(80);
    floor.setPosition(ql::Vector(0, 20));
    Cube cube;
    cube.setPosition(ql::Vector(30, c.y));
    scene.run(10);
    cube.lastPlayerPosition = ql::Vector(27, 0);
    ql::WorldManager::getInstance().broadcast(EventCubeMove(1.0f));
    scene.run(20);
    if (c.stuck) {
        EXPECT_EQ(cube.getPosition(), ql::Vector(30, 18));
        EXPECT_NEAR(cube.verticalSpeed, 30 * 0.05f, 1e-4f); // the landing case never applies
    } else {
        EXPECT_NEAR(cube.getPosition().x, 37.84f, 1e-4f);
        EXPECT_NEAR(cube.getPosition().y, 17.99f, 1e-4f);
    }
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, CubePlacement, ::testing::Values(PlacedCase{18, true}, PlacedCase{17, false}),
                         [](const auto& info) { return info.param.stuck ? "OnTheFloor" : "OneRowHigher"; });

// The bullet starts 0.6 right of the moving cube's side. One frame stops the slide; ten more show
// the cube stays put while the bullet goes on past its left side.
TEST_F(CubeOnFloor, ABulletFlyingThroughStopsTheSlideAndFliesOn) {
    place(20);
    push(17);
    scene.run(2);
    ASSERT_GT(cube.horizontalSpeed, 0.0f);
    // Flying left into the cube's right side.
    Bullet* bullet = new Bullet(ql::Vector(cube.getPosition().x + 3.6f, 18.5f), -1);
    scene.run(1);
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
    const float stoppedAt = cube.getPosition().x;
    scene.run(10);
    EXPECT_EQ(cube.getPosition().x, stoppedAt);
    EXPECT_TRUE(Scene::inWorld(bullet));
    EXPECT_LT(bullet->getPosition().x, stoppedAt);
    // The bullet came from new, so the test queues its deletion and runs a frame to carry it out.
    ql::WorldManager::getInstance().queueDelete(bullet);
    scene.run(1);
}

// The player walks left until within (23, 26), so the push sends the cube left. The faster player
// catches up and ends 0.01 from the cube's right side.
TEST_F(CubeOnFloor, PlayerCatchingUpWithASlidingCubeStopsIt) {
    place(20);
    Player player;
    player.setPosition(ql::Vector(40, 17.99f));
    scene.keys.pressKey(ql::key::A);
    while (player.getPosition().x > 24.5f) scene.run(1);
    push(24); // left, at 0.94 and slowing; the player walks faster
    scene.run(20);
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
    EXPECT_GT(cube.getPosition().x, 20.0f - 5.0f); // cut short of the free 7.84 slide
    EXPECT_NEAR(player.getPosition().x, cube.getPosition().x + 3.0f + 0.01f, 1e-4f);
}

// The player stands still at 26. The cube stops one hundredth short of it, and the player is not
// moved.
TEST_F(CubeOnFloor, ACubeSlidingIntoThePlayerStopsOneHundredthShort) {
    place(20);
    Player player;
    player.setPosition(ql::Vector(26, 17.99f));
    push(17);
    scene.run(10);
    EXPECT_EQ(cube.horizontalSpeed, 0.0f);
    EXPECT_NEAR(cube.getPosition().x + 3.0f, 25.99f, 1e-4f);
    EXPECT_EQ(player.getPosition().x, 26.0f);
}

} // namespace
