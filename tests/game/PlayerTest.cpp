/*
 * Drives a Player through a test Scene one step at a time and checks its walking, jumping,
 * collisions, key handling and missing-sprite fallback against exact numbers. Tests build a Scene
 * and the actors they need. scene.run(n) advances n steps, and scene.keys presses and releases
 * keys between steps. scene.soundCount and scene.events count the sounds played and the events
 * raised. The PlayerOnFloor fixture sets the player down on an 80-wide floor at row 20, and the
 * parameterised fixtures reuse it for both walking directions and for four obstacles.
 */
#include "ActorScene.h"

#include "Belt.h"
#include "Bullet.h"
#include "Cube.h"
#include "GameEvents.h"
#include "GunEnemy.h"
#include "HorizontalWall.h"
#include "LogManager.h"
#include "Physics.h"
#include "Player.h"
#include "Spike.h"
#include "Spring.h"
#include "TwoWayEnemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using actors::Block;
using actors::Scene;

namespace {

/// A player standing on a full-width floor whose top is row 20.
class PlayerOnFloor : public ::testing::Test {
protected:
    // The player is 2 high, so placed at row 17 its bottom is at 19, one row above the floor top
    // at 20. Ten steps cover that gap. A failed ASSERT here only returns from place, so the
    // calling test goes on running.
    void place(float x) {
        player.setPosition(ql::Vector(x, 17.0f));
        scene.run(10); // falls one row and lands 0.01 above the floor
        ASSERT_FALSE(player.airborne);
        // 17.99 is the floor top 20, minus the player's height 2, minus the 0.01 gap kept above a
        // surface.
        ASSERT_NEAR(player.getPosition().y, 17.99f, 1e-4f);
    }
    Scene scene;
    Player player;
    // Spans x 0 to 80, the full width the screen-edge test walks across, and is one row high at
    // row 20.
    Block floor{ql::Vector(0, 20), 80, 1};
};

TEST_F(PlayerOnFloor, JumpRises374CellsAndLandsInThe23rdStep) {
    place(30);
    const float ground = player.getPosition().y;
    // Pressed and released before any step runs, the press alone still makes one jump, as the
    // single jump sound shows.
    scene.keys.pressKey(ql::key::SPACE);
    scene.keys.releaseKey(ql::key::SPACE);
    float highest = ground;
    int landedIn = 0;
    // The loop stops at the first step in which airborne is false, so landedIn is the landing
    // step; 40 steps is only a cap in case the player never lands.
    for (int step = 1; step <= 40 && landedIn == 0; ++step) {
        scene.run(1);
        // y grows downward, so the highest point of the jump is the smallest y seen.
        highest = std::min(highest, player.getPosition().y);
        if (!player.airborne) landedIn = step;
    }
    EXPECT_NEAR(ground - highest, 3.74f, 1e-3f);
    EXPECT_EQ(landedIn, 23);
    EXPECT_NEAR(player.getPosition().y, ground, 1e-4f);
    // Landing sets the vertical speed to exactly 0.
    EXPECT_EQ(player.verticalSpeed, 0.0f);
    EXPECT_EQ(scene.soundCount("jump"), 1);
}

TEST_F(PlayerOnFloor, NoJumpWhileAirborneAndHeldSpaceJumpsAgainOnLanding) {
    place(30);
    scene.keys.pressKey(ql::key::SPACE); // held from now on
    scene.run(1);
    EXPECT_EQ(scene.soundCount("jump"), 1);
    // These are steps 2 to 22 of the 23-step jump measured in the test above.
    scene.run(21); // in the air: the held Space does nothing
    EXPECT_EQ(scene.soundCount("jump"), 1);
    scene.run(2); // landed in step 23, jumps again in step 24
    EXPECT_EQ(scene.soundCount("jump"), 2);
    EXPECT_TRUE(player.airborne);
}

// start is the x the player is placed at, far from the edge it walks toward. stopSteps counts the
// steps after release until the speed is exactly 0.
struct FrictionCase {
    int key;
    float start;
    int accelerations; // held steps until the top speed is reached
    float topSpeed;
    int stopSteps;
};

// gtest uses this to name a failing parameter, for example "right to 1.05".
void PrintTo(const FrictionCase& c, std::ostream* os) {
    *os << (c.key == ql::key::D ? "right" : "left") << " to " << c.topSpeed;
}

class PlayerFriction : public PlayerOnFloor, public ::testing::WithParamInterface<FrictionCase> {};

TEST_P(PlayerFriction, TopSpeedAndStopAfterRelease) {
    const FrictionCase c = GetParam();
    place(c.start);
    scene.keys.pressKey(c.key);
    int reached = 0;
    for (int step = 1; step <= 20; ++step) {
        scene.run(1);
        // The comparison is exact, so the top speed must come out as that same float. One held
        // step gives 0.075, so 14 steps reach 1.05 to the right and 15 reach -1.125 to the left.
        if (reached == 0 && player.horizontalSpeed == c.topSpeed) reached = step;
    }
    EXPECT_EQ(reached, c.accelerations);
    EXPECT_EQ(player.horizontalSpeed, c.topSpeed);
    // walking is 1 while a direction key is held and 0 after it is let go.
    EXPECT_EQ(player.walking, 1);

    scene.keys.releaseKey(c.key);
    int stoppedAfter = 0;
    for (int step = 1; step <= 30 && stoppedAfter == 0; ++step) {
        scene.run(1);
        if (player.horizontalSpeed == 0.0f) stoppedAfter = step;
    }
    EXPECT_EQ(player.walking, 0);
    EXPECT_EQ(stoppedAfter, c.stopSteps);
    EXPECT_EQ(player.getSpriteSlowdown(), 0);
}

// The name lambda gives the test suffixes Right and Left.
INSTANTIATE_TEST_SUITE_P(BothDirections, PlayerFriction,
                         ::testing::Values(FrictionCase{ql::key::D, 10, 14, 1.05f, 15},
                                           FrictionCase{ql::key::A, 60, 15, -1.125f, 16}),
                         [](const auto& info) { return info.param.key == ql::key::D ? "Right" : "Left"; });

// A slower walk animates with a larger slowdown: 3 at 0.075 and 2 at the top speed of 1.05.
TEST_F(PlayerOnFloor, SpriteSpeedFollowsWalkingSpeed) {
    place(10);
    scene.keys.pressKey(ql::key::D);
    scene.run(1); // 0.075
    EXPECT_EQ(player.getSpriteSlowdown(), 3);
    scene.run(13); // 1.05
    EXPECT_EQ(player.getSpriteSlowdown(), 2);
}

// Any speed that is not exactly zero, however small, animates with slowdown 3 rather than the 0 of
// a stopped player.
TEST_F(PlayerOnFloor, ATinySpeedLeftFromReversingStillAnimatesAtThree) {
    place(40);
    scene.keys.pressKey(ql::key::A);
    scene.run(20); // top speed to the left
    ASSERT_EQ(player.horizontalSpeed, -1.125f);
    scene.keys.releaseKey(ql::key::A);
    scene.keys.pressKey(ql::key::D);
    scene.run(15); // fifteen steps of 0.075 leave float rounding behind, not 0
    ASSERT_NE(player.horizontalSpeed, 0.0f);
    ASSERT_LT(std::fabs(player.horizontalSpeed), 1e-6f);
    EXPECT_EQ(player.getSpriteSlowdown(), 3);
}

// With both keys held, left wins: after three steps the speed is negative and x is below the
// starting 40.
TEST_F(PlayerOnFloor, HoldingAAndDTogetherWalksLeft) {
    place(40);
    scene.keys.pressKey(ql::key::D);
    scene.keys.pressKey(ql::key::A);
    scene.run(3);
    EXPECT_LT(player.horizontalSpeed, 0.0f);
    EXPECT_LT(player.getPosition().x, 40.0f);
}

struct WallCase {
    const char* name;
    int key;
    bool cubeObstacle;
};

void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerIntoObstacle : public PlayerOnFloor, public ::testing::WithParamInterface<WallCase> {};

TEST_P(PlayerIntoObstacle, StopsOneHundredthShortWithSpeedZero) {
    const WallCase c = GetParam();
    const bool right = c.key == ql::key::D;
    // The obstacle is a local of the test body, so it is destroyed when the body returns, before
    // the fixture's scene and player.
    std::unique_ptr<ql::Object> obstacle;
    if (c.cubeObstacle) {
        obstacle = std::make_unique<Cube>();
        obstacle->setPosition(ql::Vector(right ? 40.0f : 17.0f, 17.9f));
    } else {
        // A 3-wide, 10-high block covering rows 10 to 20. Its near face is at x 40 on the right,
        // or at 17 + 3 = 20 on the left.
        obstacle = std::make_unique<Block>(ql::Vector(right ? 40.0f : 17.0f, 10.0f), 3.0f, 10.0f);
    }
    // From x 29 there are 9 cells to either stop: 38 - 29 on the right and 29 - 20 on the left.
    // That is room enough to pass a speed of 0.5 before contact.
    place(29);
    scene.keys.pressKey(c.key);
    bool stoppedWithSpeed0 = false;
    for (int step = 0; step < 30; ++step) {
        const float before = player.horizontalSpeed;
        scene.run(1);
        // In the step that meets the obstacle the speed drops to 0 and the animation stops.
        if (std::fabs(before) > 0.5f && player.horizontalSpeed == 0.0f) {
            stoppedWithSpeed0 = true;
            EXPECT_EQ(player.getSpriteSlowdown(), 0);
        }
    }
    EXPECT_TRUE(stoppedWithSpeed0);
    const float x = player.getPosition().x;
    if (right)
        EXPECT_NEAR(x, 40.0f - 2.0f - 0.01f, 1e-4f);
    else
        EXPECT_NEAR(x, 20.0f + 0.01f, 1e-4f);
    EXPECT_EQ(player.horizontalSpeed, 0.0f);
    if (c.cubeObstacle) {
        // Walking into a cube does not shove it.
        EXPECT_FLOAT_EQ(obstacle->getPosition().x, right ? 40.0f : 17.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, PlayerIntoObstacle,
                         ::testing::Values(WallCase{"WallRight", ql::key::D, false},
                                           WallCase{"WallLeft", ql::key::A, false},
                                           WallCase{"CubeRight", ql::key::D, true},
                                           WallCase{"CubeLeft", ql::key::A, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerOnFloor, ScreenEdgesStopTheWalk) {
    place(5);
    scene.keys.pressKey(ql::key::A);
    scene.run(12);
    // Refused before x would go below 0: up to one step's distance short.
    EXPECT_GE(player.getPosition().x, 0.0f);
    EXPECT_LT(player.getPosition().x, 1.125f);
    // After the refused move the speed is at most one step's acceleration, not the walking speed
    // it had built up.
    EXPECT_LE(std::fabs(player.horizontalSpeed), WALK_ACCELERATION);
    scene.keys.releaseKey(ql::key::A);
    scene.keys.pressKey(ql::key::D);
    scene.run(100);
    // The right edge x + 2 stays inside 80 and within one top-speed step (1.05) of it.
    EXPECT_LT(player.getPosition().x + 2.0f, 80.0f);
    EXPECT_GT(player.getPosition().x + 2.0f, 80.0f - 1.05f);
}

// With no floor, the player falls from row 2 until its bottom y + 2 stops less than one step of
// gravity short of row 24. It then rests there and can jump as from a floor.
TEST(PlayerScreen, BottomEdgeActsAsAFloorToJumpFrom) {
    Scene scene;
    Player player;
    player.setPosition(ql::Vector(30, 2));
    scene.run(40);
    const float y = player.getPosition().y;
    EXPECT_LT(y + 2.0f, 24.0f);
    EXPECT_GE(y + 2.0f, 24.0f - PLAYER_GRAVITY);
    scene.run(1);
    EXPECT_EQ(player.getPosition().y, y); // at rest
    EXPECT_FALSE(player.airborne);
    scene.keys.pressKey(ql::key::SPACE);
    scene.keys.releaseKey(ql::key::SPACE);
    scene.run(1);
    EXPECT_LT(player.getPosition().y, y);
    EXPECT_EQ(scene.soundCount("jump"), 1);
}

// At (-10, -10) the player never becomes airborne and never moves, yet every Space press still
// plays the jump sound: three presses give three sounds.
TEST(PlayerScreen, ParkedOutsideTheWorldNeverMovesButStillPlaysJump) {
    Scene scene;
    Player player;
    player.setPosition(ql::Vector(-10, -10));
    for (int i = 0; i < 3; ++i) {
        scene.keys.pressKey(ql::key::SPACE);
        scene.keys.releaseKey(ql::key::SPACE);
        scene.run(1);
        EXPECT_FALSE(player.airborne);
    }
    EXPECT_EQ(player.getPosition(), ql::Vector(-10, -10));
    EXPECT_EQ(scene.soundCount("jump"), 3);
}

struct SpawnCase {
    float y;
    // Whether a player spawned at row y is expected to stay caught in the floor.
    bool stuck;
};

void PrintTo(const SpawnCase& c, std::ostream* os) {
    *os << "y " << c.y;
}

class PlayerSpawn : public ::testing::TestWithParam<SpawnCase> {};

// The floor's top edge is row 20; a 2-high player at y = 18 touches it.
TEST_P(PlayerSpawn, ExactlyOnAFloorIsStuckOneRowHigherLands) {
    const SpawnCase c = GetParam();
    Scene scene;
    Player player;
    // A HorizontalWall at row 20 is used here in place of the fixture's Block.
    HorizontalWall floor(80);
    floor.setPosition(ql::Vector(0, 20));
    player.setPosition(ql::Vector(30, c.y));
    scene.run(10);
    if (c.stuck) {
        EXPECT_EQ(player.getPosition(), ql::Vector(30, 18));
        EXPECT_TRUE(player.airborne);
        // Each of the ten steps adds PLAYER_GRAVITY, because the stuck player never lands.
        EXPECT_NEAR(player.verticalSpeed, 10 * PLAYER_GRAVITY, 1e-4f); // never zeroed
    } else {
        EXPECT_NEAR(player.getPosition().y, 17.99f, 1e-4f);
        EXPECT_FALSE(player.airborne);
    }
    scene.keys.pressKey(ql::key::D);
    // Five held steps of rising speed carry a free player more than one cell; a stuck player does
    // not move at all.
    scene.run(5);
    if (c.stuck)
        EXPECT_EQ(player.getPosition().x, 30.0f);
    else
        EXPECT_GT(player.getPosition().x, 31.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayerSpawn, ::testing::Values(SpawnCase{18, true}, SpawnCase{17, false}),
                         [](const auto& info) { return info.param.stuck ? "OnTheFloor" : "OneRowHigher"; });

// F raises EventCubeMove on the press and again in each step it is held, the press step included,
// then once on release. That gives 2 after the first step, 4 after three, 5 after the release, and
// no more after that.
TEST(PlayerKeys, FRaisesAPushAtPressEveryHeldStepAndRelease) {
    Scene scene;
    Player player;
    player.setPosition(ql::Vector(-10, -10)); // wherever it is
    scene.keys.pressKey(ql::key::F);
    scene.run(1);
    EXPECT_EQ(scene.events->count(EventCubeMove::TYPE), 2); // press and held
    scene.run(2);
    EXPECT_EQ(scene.events->count(EventCubeMove::TYPE), 4);
    scene.keys.releaseKey(ql::key::F);
    scene.run(1);
    EXPECT_EQ(scene.events->count(EventCubeMove::TYPE), 5);
    scene.run(2);
    EXPECT_EQ(scene.events->count(EventCubeMove::TYPE), 5);
}

// Holding L for five steps raises nothing; only the release raises one EventReload.
TEST(PlayerKeys, LRaisesReloadOnlyOnRelease) {
    Scene scene;
    Player player;
    scene.keys.pressKey(ql::key::L);
    scene.run(5);
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 0);
    scene.keys.releaseKey(ql::key::L);
    scene.run(1);
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 1);
    EXPECT_EQ(scene.soundCount("kill"), 0); // a restart, not a death
}

TEST(PlayerKeys, EveryStepAnnouncesThePositionAfterBothMoves) {
    Scene scene;
    Player player;
    // A ghost object that records the sourcePosition of every EventPlayer it receives. Three steps
    // give three records, and the last one matches where the player ended.
    struct Listener : ql::Object {
        Listener() { setSolidity(ql::GHOST); }
        int eventHandler(const ql::Event* event) override {
            if (event->getType() == EventPlayer::TYPE)
                heard.push_back(static_cast<const EventPlayer*>(event)->sourcePosition);
            return 0;
        }
        std::vector<ql::Vector> heard;
    } listener;
    scene.run(3);
    ASSERT_EQ(listener.heard.size(), 3u);
    EXPECT_EQ(listener.heard.back(), player.getPosition());
}

TEST(PlayerKeys, KillPlaysKillAndReloads) {
    Scene scene;
    Player player;
    const EventSpike spike;
    // The EventSpike is broadcast straight to the world with no step run, and that alone plays
    // kill and raises one reload.
    ql::WorldManager::getInstance().broadcast(spike);
    EXPECT_EQ(scene.soundCount("kill"), 1);
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 1);
}

TEST(MissingSprites, EveryActorWarnsAndKeepsAOneCellBox) {
    // No sprites are loaded, so each constructor fails its sprite lookup, logs a warning naming
    // the sprite, and keeps a 1×1 box with no sprite.
    testsupport::startHeadless(); // no sprites loaded
    struct Case {
        std::function<ql::Object*()> make;
        const char* warning;
    };
    // The constructor argument picks the sprite name. Belt 0.5 looks up belt and Belt 0.0 looks up
    // belt2; Spike 1 looks up spikeleft, GunEnemy -1 gunenemyleft, and Bullet 1 bulletright.
    const Case cases[] = {
        {[] { return new Player(); }, "Player::Player(): Warning! Sprite 'player' not found"},
        {[] { return new Cube(); }, "Cube::Cube(): Warning! Sprite 'cube' not found"},
        {[] { return new Spring(-1.0f); }, "Spring::Spring(): Warning! Sprite 'spring' not found"},
        {[] { return new Belt(0.5f); }, "Belt::Belt(): Warning! Sprite 'belt' not found"},
        {[] { return new Belt(0.0f); }, "Belt::Belt(): Warning! Sprite 'belt2' not found"},
        {[] { return new Spike(1); }, "Spike::Spike(): Warning! Sprite 'spikeleft' not found"},
        {[] { return new TwoWayEnemy(); },
         "twowayenemy::twowayenemy(): Warning! Sprite 'twowayenemy' not found"},
        {[] { return new GunEnemy(-1); }, "GunEnemy::GunEnemy(): Warning! Sprite 'gunenemyleft' not found"},
        {[] { return new Bullet(ql::Vector(3, 3), 1); },
         "Bullet::Bullet(): Warning! Sprite 'bulletright' not found"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ql::Object> object(c.make());
        // The expected warning is streamed as the failure message, so a failing check names its
        // actor.
        EXPECT_EQ(object->getSprite(), nullptr) << c.warning;
        EXPECT_EQ(object->getBox().horizontal, 1.0f) << c.warning;
        EXPECT_EQ(object->getBox().vertical, 1.0f) << c.warning;
        const std::vector<std::string> log = testsupport::logMessages();
        // Only the latest log line is compared, so each case's warning must be the last thing it
        // logged.
        EXPECT_EQ(log.empty() ? "" : log.back(), c.warning);
    }
    // Other directions look nothing up and say nothing.
    const size_t lines = testsupport::logMessages().size();
    // Spike 7, GunEnemy 0 and Bullet 0 must leave the log size unchanged.
    Spike plainSpike(7);
    GunEnemy plainGun(0);
    Bullet plainBullet(ql::Vector(1, 1), 0);
    EXPECT_EQ(testsupport::logMessages().size(), lines);
}

} // namespace
