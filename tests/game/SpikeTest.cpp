/*
 * Checks how spikes behave in play. A player who falls onto one dies and the level restarts within
 * the same move. Two spikes hit in one move kill twice but leave a single level. Cubes, enemies
 * and bullets touch spikes without raising any event. A button removes only the spike standing
 * exactly at its trigger, and the direction number picks a spike's picture and box. Level tests
 * load a fixture through the LevelParser singleton, step the Scene one frame at a time, and count
 * "kill" sounds and broadcast events. DeathWitness listens to the same broadcasts to record where
 * the player stood.
 */
#include "ActorScene.h"

#include "Bullet.h"
#include "Cube.h"
#include "GameEvents.h"
#include "LevelParser.h"
#include "Player.h"
#include "Spike.h"
#include "Sprite.h"
#include "TwoWayEnemy.h"

#include <gtest/gtest.h>

using actors::Scene;

namespace {

/// Notes where the level's player stood when the "spike" and "reload"
/// events went out.
class DeathWitness : public ql::Object {
public:
    DeathWitness() { setSolidity(ql::GHOST); }
    // Reads the level player's position at the moment each event is handled, so comparing the two
    // lists shows whether the reload went out before anything moved the player again.
    int eventHandler(const ql::Event* event) override {
        if (event->getType() == EventSpike::TYPE)
            spikeAt.push_back(LevelParser::getInstance().player.getPosition());
        if (event->getType() == EventReload::TYPE)
            reloadAt.push_back(LevelParser::getInstance().player.getPosition());
        return 0;
    }
    std::vector<ql::Vector> spikeAt;
    std::vector<ql::Vector> reloadAt;
};

// Queues the fixture with the parser and moves on to it, so every level test starts from a freshly
// loaded level.
void startLevel(const std::string& fixture) {
    LevelParser& levels = LevelParser::getInstance();
    levels.addLevel(testsupport::testData("levels/" + fixture));
    levels.nextLevel();
}

TEST(SpikeLevel, FallingOntoASpikeRestartsTheLevelWithinTheMove) {
    Scene scene;
    DeathWitness witness;
    startLevel("actors-spike.txt");
    Player& player = LevelParser::getInstance().player;
    ASSERT_EQ(player.getPosition(), ql::Vector(10, 14));
    int frames = 0;
    // Stops at the first frame that plays "kill", with a 40-frame cap, so the checks below see the
    // world right after the death frame.
    while (scene.soundCount("kill") == 0 && frames < 40) {
        scene.run(1);
        ++frames;
    }
    ASSERT_EQ(scene.soundCount("kill"), 1);
    // Landed 0.01 above the spike (top at row 19), then died in that same move.
    ASSERT_EQ(witness.spikeAt.size(), 1u);
    // The spike's top is at row 19, and the player sits 2 above its own bottom and 0.01 clear: 19
    // - 2 - 0.01 = 16.99.
    EXPECT_NEAR(witness.spikeAt[0].y, 19.0f - 2.0f - 0.01f, 1e-4f);
    ASSERT_EQ(witness.reloadAt.size(), 1u);
    // Identical positions mean the reload was broadcast inside the same move as the spike, before
    // any later movement.
    EXPECT_EQ(witness.reloadAt[0], witness.spikeAt[0]);
    // By the end of the frame the level is new: player at spawn, speeds 0.
    EXPECT_EQ(player.getPosition(), ql::Vector(10, 14));
    EXPECT_EQ(player.verticalSpeed, 0.0f);
    EXPECT_EQ(player.horizontalSpeed, 0.0f);
    // A single spike and a single cube after the restart show the old level's objects were removed
    // and not stacked with the new copy.
    EXPECT_EQ(Scene::objectsOfType("Spike").size(), 1u);
    ASSERT_EQ(Scene::objectsOfType("Cube").size(), 1u);
    EXPECT_EQ(Scene::objectsOfType("Cube")[0]->getPosition(), ql::Vector(40, 15));
}

TEST(SpikeLevel, AMoveOntoTwoSpikesKillsTwiceAndLeavesOneLevel) {
    Scene scene;
    startLevel("actors-twospikes.txt");
    int frames = 0;
    while (scene.soundCount("kill") == 0 && frames < 40) {
        scene.run(1);
        ++frames;
    }
    // One move onto two spikes gives two kills, two spike events and two reloads, yet the checks
    // below find only one set of spikes and the player at this fixture's spawn (11, 14).
    EXPECT_EQ(scene.soundCount("kill"), 2);
    EXPECT_EQ(scene.events->count(EventSpike::TYPE), 2);
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 2);
    // Both the old level and the first reload are gone; one set remains.
    EXPECT_EQ(Scene::objectsOfType("Spike").size(), 2u);
    EXPECT_EQ(LevelParser::getInstance().player.getPosition(), ql::Vector(11, 14));
}

// A floor spike under a dropped cube, a side spike at 55 inside the enemy's 40..70 patrol, and a
// bullet fired right from x 20; after 80 frames none of them may have raised a spike or reload
// event.
TEST(SpikeTest, CubesEnemiesAndBulletsTouchSpikesHarmlessly) {
    Scene scene;
    actors::Block floor(ql::Vector(0, 20), 80, 1);
    Spike floorSpike(0);
    floorSpike.setPosition(ql::Vector(30, 19));
    Cube cube;
    cube.setPosition(ql::Vector(30, 15));
    Spike wallSpike(1);
    wallSpike.setPosition(ql::Vector(55, 18));
    TwoWayEnemy enemy;
    enemy.setPosition(ql::Vector(50, 17));
    enemy.rightLimit = ql::Vector(70, 0);
    enemy.leftLimit = ql::Vector(40, 0);
    Bullet* bullet = new Bullet(ql::Vector(20, 18.5f), 1);
    scene.run(80);
    // The cube rests on the spike like on a floor; the enemy keeps pressing against it.
    EXPECT_NEAR(cube.getPosition().y, 19.0f - 2.0f - 0.01f, 1e-4f);
    EXPECT_EQ(enemy.getPosition().x, 52.0f);   // 53 would touch the spike at 55
    EXPECT_GT(bullet->getPosition().x, 56.0f); // flew through spike, cube and enemy
    EXPECT_EQ(scene.events->count(EventSpike::TYPE), 0);
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 0);
    // The bullet alone was created with new; it is handed to the world's delete queue, and one
    // more frame lets that queue run.
    ql::WorldManager::getInstance().queueDelete(bullet);
    scene.run(1);
}

TEST(SpikeTest, AButtonRemovesOnlyTheSpikeAtItsTriggerPosition) {
    Scene scene;
    Spike atTrigger(0);
    atTrigger.setPosition(ql::Vector(10, 5));
    Spike coveringTrigger(1); // 1 × 2 from row 4: its box covers (10, 5)
    coveringTrigger.setPosition(ql::Vector(10, 4));
    const EventButton button(ql::Vector(10, 5));
    // The handler is called directly with a button at (10, 5). Only the spike whose position
    // equals that point leaves the world. The covering spike, whose box contains the point, stays,
    // so matching is by position and not by overlap.
    EXPECT_EQ(atTrigger.eventHandler(&button), 0);
    EXPECT_FALSE(Scene::inWorld(&atTrigger));
    ql::WorldManager::getInstance().broadcast(button); // a later press changes nothing
    EXPECT_FALSE(Scene::inWorld(&atTrigger));
    EXPECT_TRUE(Scene::inWorld(&coveringTrigger));
}

TEST(SpikeTest, DirectionChoosesThePicture) {
    Scene scene;
    struct Case {
        int direction;
        const char* sprite;
        float width;
        float height;
    };
    // Direction 5 is none of 0..2, so it gets no sprite and a 1 × 1 box, yet it is still solid, at
    // altitude 1 and of type "Spike".
    const Case cases[] = {
        {0, "spike", 2, 1}, {1, "spikeleft", 1, 2}, {2, "spikeright", 1, 2}, {5, nullptr, 1, 1}};
    for (const Case& c : cases) {
        Spike spike(c.direction);
        if (c.sprite) {
            ASSERT_NE(spike.getSprite(), nullptr);
            EXPECT_EQ(spike.getSprite()->getName(), c.sprite);
        } else {
            EXPECT_EQ(spike.getSprite(), nullptr);
        }
        EXPECT_EQ(spike.getBox().horizontal, c.width) << c.direction;
        EXPECT_EQ(spike.getBox().vertical, c.height) << c.direction;
        EXPECT_EQ(spike.getAltitude(), 1);
        EXPECT_EQ(spike.getSolidity(), ql::SOLID);
        EXPECT_EQ(spike.getType(), "Spike");
    }
}

} // namespace
