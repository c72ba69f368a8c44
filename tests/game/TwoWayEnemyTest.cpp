/*
 * Checks the TwoWayEnemy: how it patrols between its two limits, how it falls, and how it meets
 * the player. EnemyOnFloor puts one enemy over a wide floor; place() sets its x and both limits,
 * and Scene::run steps the world. Tests trace positions frame by frame: the patrol overshooting
 * each limit by one cell and pausing a step to turn, crossed limits holding the enemy still, walls
 * and ledges. A stomp from above must defeat the enemy and bounce the player without a reload. A
 * touch from the side must kill the player and restart the level, and a spike event must remove
 * the enemy.
 */
#include "ActorScene.h"

#include "GameEvents.h"
#include "LevelParser.h"
#include "Physics.h"
#include "Player.h"
#include "TwoWayEnemy.h"

#include <gtest/gtest.h>

#include <vector>

using actors::Block;
using actors::Scene;

namespace {

/// An enemy on a wide floor (top at row 20), dropped from one row up.
class EnemyOnFloor : public ::testing::Test {
protected:
    // Only the x of each limit bounds the patrol; the y passed here is not checked by any test.
    void place(float x, float left, float right) {
        enemy.setPosition(ql::Vector(x, 17));
        enemy.leftLimit = ql::Vector(left, 17);
        enemy.rightLimit = ql::Vector(right, 17);
    }
    Scene scene;
    Block floor{ql::Vector(0, 20), 80, 1};
    TwoWayEnemy enemy;
};

TEST_F(EnemyOnFloor, PatrolsOneCellPastEachLimitAndPausesToTurn) {
    place(10, 5, 15);
    // From 10 the enemy steps 1 per frame up to 16, one cell past the right limit 15. It stays at
    // 16 for one frame while it turns, walks back to 4, one past the left limit 5, pauses again,
    // and ends heading right with direction 1.
    const float expected[] = {11, 12, 13, 14, 15, 16, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 4, 5, 6};
    for (float x : expected) {
        scene.run(1);
        EXPECT_EQ(enemy.getPosition().x, x);
    }
    EXPECT_EQ(enemy.patrolDirection, 1);
    // Resting on the floor, at most one step of gravity above it.
    EXPECT_LT(enemy.getPosition().y + 2.0f, 20.0f);
    EXPECT_GE(enemy.getPosition().y + 2.0f, 20.0f - 0.05f);
}

TEST_F(EnemyOnFloor, CrossedLimitsTurnEveryStepAndNeverMove) {
    // A left limit of 20 and a right limit of 5 put x 10 beyond both, so each step only turns the
    // enemy and it never moves.
    place(10, 20, 5);
    for (int step = 0; step < 6; ++step) {
        scene.run(1);
        EXPECT_EQ(enemy.getPosition().x, 10.0f);
    }
}

TEST_F(EnemyOnFloor, AWallBlocksWithoutTurningIt) {
    Block wall(ql::Vector(14, 10), 1, 10);
    place(10, 5, 30);
    scene.run(8);
    EXPECT_EQ(enemy.getPosition().x, 11.0f); // 12 would touch the wall at 14
    // Being blocked by the wall does not flip the patrol direction; only the limits do.
    EXPECT_EQ(enemy.patrolDirection, 1);
}

TEST(EnemyFall, WalksOffALedgeAndRestsJustAboveTheFloor) {
    Scene scene;
    Block ledge(ql::Vector(0, 10), 14, 1);
    Block floor(ql::Vector(0, 20), 80, 1);
    TwoWayEnemy enemy;
    enemy.setPosition(ql::Vector(10, 7));
    enemy.leftLimit = ql::Vector(5, 0);
    enemy.rightLimit = ql::Vector(70, 0);
    scene.run(40);
    const float bottom = enemy.getPosition().y + 2.0f;
    EXPECT_LT(bottom, 20.0f);
    EXPECT_GE(bottom, 20.0f - 0.05f);
    // 50 = 10 + 40: one cell in each of the 40 frames, whether on the ledge or falling, while
    // still short of the right limit at 70.
    EXPECT_EQ(enemy.getPosition().x, 50.0f); // walked on at one cell per step while falling
}

struct PlacementCase {
    float y;
    bool walks;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << "y " << c.y;
}

class EnemyPlacement : public ::testing::TestWithParam<PlacementCase> {};

// With height 2, y 18 puts the enemy's bottom exactly on the floor top at 20, and it must not
// walk; from y 17 it drops and walks past 15 within 10 frames.
TEST_P(EnemyPlacement, ExactlyOnAFloorNeverWalks) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    TwoWayEnemy enemy;
    enemy.setPosition(ql::Vector(10, GetParam().y));
    enemy.leftLimit = ql::Vector(0, 0);
    enemy.rightLimit = ql::Vector(30, 0);
    scene.run(10);
    if (GetParam().walks)
        EXPECT_GT(enemy.getPosition().x, 15.0f);
    else
        EXPECT_EQ(enemy.getPosition().x, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, EnemyPlacement,
                         ::testing::Values(PlacementCase{18, false}, PlacementCase{17, true}),
                         [](const auto& info) { return info.param.walks ? "OneRowHigher" : "OnTheFloor"; });

TEST_F(EnemyOnFloor, AStompBouncesThePlayerAndDefeatsOnlyThatEnemy) {
    // Crossed limits keep this enemy at x 30, directly under the player, who falls from y 5.
    place(30, 40, 20); // stands still, turning every step
    TwoWayEnemy walker;
    walker.setPosition(ql::Vector(50, 17));
    walker.leftLimit = ql::Vector(45, 0);
    walker.rightLimit = ql::Vector(70, 0);
    Player player;
    player.setPosition(ql::Vector(30, 5));
    int frames = 0;
    while (Scene::inWorld(&enemy) && frames < 40) {
        scene.run(1);
        ++frames;
    }
    ASSERT_FALSE(Scene::inWorld(&enemy));
    EXPECT_EQ(player.verticalSpeed, JUMP_SPEED); // the stomp came after the player's landing
    EXPECT_TRUE(player.airborne);
    // The stomp plays the spring sound once and raises no reload, unlike a side touch.
    EXPECT_EQ(scene.soundCount("spring"), 1);
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 0);
    const float stompedAt = player.getPosition().y;
    EXPECT_LT(stompedAt + 2.0f, enemy.getPosition().y); // set down above it
    scene.run(5);
    EXPECT_LT(player.getPosition().y, stompedAt); // rising as after a jump
    // The defeated enemy is deaf; the other walks on.
    const ql::Vector still = enemy.getPosition();
    // A step event sent straight to the defeated enemy must leave it where it was.
    const ql::EventStep step(99);
    EXPECT_EQ(enemy.eventHandler(&step), 0);
    EXPECT_EQ(enemy.getPosition(), still);
    const float walkerX = walker.getPosition().x;
    scene.run(2);
    EXPECT_NE(walker.getPosition().x, walkerX);
    // Falling again, the player passes where the enemy stood and lands on the floor.
    scene.run(40);
    // Falling through the spot where the enemy stood, the player lands at 20 - 2 - 0.01 = 17.99.
    EXPECT_NEAR(player.getPosition().y, 17.99f, 1e-4f);
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 0);
}

struct TouchCase {
    const char* name;
    float enemyX;
    float left;
    float right;
    int playerKey; // -1: the player stands still
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the floor fixture with a parameter, so each side-touch case reuses place() and the
// shared scene.
class EnemySideTouch : public EnemyOnFloor, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(EnemySideTouch, KillsThePlayer) {
    const TouchCase c = GetParam();
    place(c.enemyX, c.left, c.right);
    Player player;
    player.setPosition(ql::Vector(30, 17));
    if (c.playerKey >= 0) scene.keys.pressKey(c.playerKey);
    scene.run(10);
    EXPECT_GE(scene.events->count(EventReload::TYPE), 1);
    EXPECT_GE(scene.soundCount("kill"), 1);
    EXPECT_TRUE(Scene::inWorld(&enemy));
    EXPECT_EQ(scene.soundCount("spring"), 0);
}

// In the first case the enemy at 25, patrolling 20..40, walks into a player standing at 30. In the
// other two, crossed limits (50, 10) hold the enemy still, and the player walks into it from 30:
// rightward with D to reach it at 35, leftward with A to reach it at 25.
INSTANTIATE_TEST_SUITE_P(Sides, EnemySideTouch,
                         ::testing::Values(TouchCase{"EnemyWalksIntoPlayer", 25, 20, 40, -1},
                                           TouchCase{"PlayerWalksIntoEnemy", 35, 50, 10, ql::key::D},
                                           TouchCase{"PlayerWalksIntoEnemyFromTheRight", 25, 50, 10,
                                                     ql::key::A}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwoWayEnemyTest, SpikeEventDefeatsAndItAnnouncesNoPosition) {
    Scene scene;
    TwoWayEnemy enemy;
    enemy.leftLimit = ql::Vector(0, 0);
    enemy.rightLimit = ql::Vector(30, 0);
    scene.run(3);
    // Three frames of patrol must broadcast no EventPlayer; after that, one spike broadcast
    // removes the enemy from the world.
    EXPECT_EQ(scene.events->count(EventPlayer::TYPE), 0);
    ql::WorldManager::getInstance().broadcast(EventSpike());
    EXPECT_FALSE(Scene::inWorld(&enemy));
}

TEST(TwoWayEnemyLevel, ASideTouchRestartsTheLevel) {
    Scene scene;
    LevelParser& levels = LevelParser::getInstance();
    levels.addLevel(testsupport::testData("levels/actors-twoway.txt"));
    levels.nextLevel();
    // The enemy walks from 30 into the player standing at 38.
    int frames = 0;
    while (scene.soundCount("kill") == 0 && frames < 20) {
        scene.run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 6); // 31 .. 36: at 36 its right edge touches the player's left
    EXPECT_EQ(scene.soundCount("kill"), 1);
    // After the restart, the player is back at 38 and the single enemy at 30, the fixture's
    // positions, so the level was rebuilt and not continued.
    EXPECT_EQ(levels.player.getPosition(), ql::Vector(38, 17));
    const auto enemies = Scene::objectsOfType("TwoWayEnemy");
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->getPosition(), ql::Vector(30, 17));
}

} // namespace
