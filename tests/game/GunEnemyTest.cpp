#include "ActorScene.h"

#include "Bullet.h"
#include "GameEvents.h"
#include "GunEnemy.h"
#include "LevelParser.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <vector>

using actors::Block;
using actors::Scene;

namespace {

/// The steps (counted from 1) in which "fire" was played.
std::vector<int> fireSteps(Scene& scene, int steps) {
    std::vector<int> fired;
    for (int step = 1; step <= steps; ++step) {
        const int before = scene.soundCount("fire");
        scene.run(1);
        if (scene.soundCount("fire") > before) fired.push_back(step);
    }
    return fired;
}

TEST(GunEnemyTest, FiresInSteps62_123_184) {
    Scene scene;
    GunEnemy gun(1);
    gun.setPosition(ql::Vector(10, 5));
    EXPECT_EQ(fireSteps(scene, 200), (std::vector<int>{62, 123, 184}));
    // The first bullet left the world in step 196.
    EXPECT_EQ(Scene::objectsOfType("Bullet").size(), 2u);
    EXPECT_EQ(gun.nextBulletSlot, 3);
}

TEST(GunEnemyTest, ARightBulletStartsPastTheGunAndIsDeletedPastColumn80) {
    Scene scene;
    GunEnemy gun(1);
    gun.setPosition(ql::Vector(10, 5));
    EXPECT_EQ(gun.getBox().horizontal, 3.0f);
    EXPECT_EQ(gun.getSolidity(), ql::SOFT);
    scene.run(61);
    EXPECT_TRUE(Scene::objectsOfType("Bullet").empty());
    scene.run(1);
    ASSERT_EQ(Scene::objectsOfType("Bullet").size(), 1u);
    Bullet* bullet = gun.recentBullets[0];
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getPosition(), ql::Vector(13.5f, 5)); // made at 13, moved once
    EXPECT_EQ(bullet->getSpeed(), BULLET_SPEED);
    EXPECT_EQ(bullet->getSolidity(), ql::SOFT);
    scene.run(133);
    EXPECT_EQ(bullet->getPosition(), ql::Vector(80, 5)); // the edge is still inside
    scene.run(1);
    // 80.5 is outside: deleted, and its slot in the ring cleared with it.
    EXPECT_EQ(gun.recentBullets[0], nullptr);
    EXPECT_NE(gun.recentBullets[1], nullptr);
    EXPECT_EQ(Scene::objectsOfType("Bullet").size(), 2u);
}

TEST(GunEnemyTest, ALeftBulletStartsAtTheGunAndLeavesOnTheLeft) {
    Scene scene;
    GunEnemy gun(-1);
    gun.setPosition(ql::Vector(10, 5));
    scene.run(62);
    Bullet* bullet = gun.recentBullets[0];
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getPosition(), ql::Vector(9.5f, 5));
    scene.run(19);
    EXPECT_EQ(bullet->getPosition(), ql::Vector(0, 5));
    scene.run(1);
    EXPECT_EQ(gun.recentBullets[0], nullptr);
    EXPECT_TRUE(Scene::objectsOfType("Bullet").empty());
}

TEST(GunEnemyTest, AGunWithNoDirectionIsInvisibleAndSilentlyEmptyButStillSounds) {
    Scene scene;
    GunEnemy gun(0);
    EXPECT_EQ(gun.getSprite(), nullptr);
    EXPECT_EQ(fireSteps(scene, 130), (std::vector<int>{62, 123}));
    EXPECT_TRUE(Scene::objectsOfType("Bullet").empty());
    EXPECT_EQ(gun.nextBulletSlot, 2);
}

TEST(GunEnemyTest, ABulletKillsThePlayerItMovesInto) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    GunEnemy gun(1);
    gun.setPosition(ql::Vector(10, 18));
    Player player;
    player.setPosition(ql::Vector(20, 17.99f));
    int firstDeath = 0;
    for (int step = 1; step <= 80 && firstDeath == 0; ++step) {
        scene.run(1);
        if (scene.events->count(EventReload::TYPE) > 0) firstDeath = step;
    }
    // Made at 13 in step 62, at 13.5 + 0.5 k; its right edge touches the player at x = 19.
    EXPECT_EQ(firstDeath, 73);
    EXPECT_EQ(scene.soundCount("kill"), 1);
}

TEST(GunEnemyTest, TouchingTheGunIsHarmless) {
    Scene scene;
    Block floor(ql::Vector(0, 20), 80, 1);
    GunEnemy gun(1);
    gun.setPosition(ql::Vector(20, 18));
    Player player;
    player.setPosition(ql::Vector(17, 17.99f));
    scene.keys.pressKey(ql::key::D);
    scene.run(10);
    EXPECT_GT(player.getPosition().x, 20.0f); // walked through it
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 0);
}

TEST(GunEnemyTest, ADestroyedGunTakesItsBulletsAlong) {
    Scene scene;
    GunEnemy* gun = new GunEnemy(1);
    gun->setPosition(ql::Vector(10, 5));
    scene.run(130);
    ASSERT_EQ(Scene::objectsOfType("Bullet").size(), 2u);
    ql::WorldManager::getInstance().queueDelete(gun);
    scene.run(1);
    EXPECT_TRUE(Scene::objectsOfType("Bullet").empty());
    EXPECT_TRUE(Scene::objectsOfType("GunEnemy").empty());
    EXPECT_EQ(ql::WorldManager::getInstance().pendingDeletions().getCount(), 0);
}

/// The level fixture: a gun at (10, 5) and a gun at (76, 8), both facing right.
class GunLevel : public ::testing::Test {
protected:
    void SetUp() override {
        LevelParser& levels = LevelParser::getInstance();
        levels.addLevel(testsupport::testData("levels/actors-gun.txt"));
        levels.nextLevel();
    }
    void restart() {
        scene.keys.pressKey(ql::key::L);
        scene.keys.releaseKey(ql::key::L);
        scene.run(1);
    }
    Scene scene;
};

TEST_F(GunLevel, BulletsVanishWithTheirGunWhenTheLevelRestarts) {
    scene.run(130); // two shots from each gun; the far gun's are both gone already
    EXPECT_EQ(Scene::objectsOfType("Bullet").size(), 2u);
    restart();
    EXPECT_TRUE(Scene::objectsOfType("Bullet").empty());
    EXPECT_EQ(Scene::objectsOfType("GunEnemy").size(), 2u);
    EXPECT_EQ(ql::WorldManager::getInstance().pendingDeletions().getCount(), 0);
    // The new guns were made by the key, before the step: the restart frame is their step 1.
    scene.run(60);
    EXPECT_TRUE(Scene::objectsOfType("Bullet").empty());
    scene.run(1);
    EXPECT_EQ(Scene::objectsOfType("Bullet").size(), 2u);
}

TEST_F(GunLevel, ABulletLeavingTheWorldInTheRestartFrameIsDeletedOnce) {
    // The far gun's first bullet: 79 made in step 62, 79.5, then 80 in step 63
    // and 80.5 (out, queued) in step 64 -- the frame in which the level restarts.
    scene.run(63);
    ASSERT_EQ(Scene::objectsOfType("Bullet").size(), 2u);
    restart();
    EXPECT_TRUE(Scene::objectsOfType("Bullet").empty());
    EXPECT_EQ(ql::WorldManager::getInstance().pendingDeletions().getCount(), 0);
    scene.run(5);
}

} // namespace
