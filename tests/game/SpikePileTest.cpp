// A death restarts the level once, however many things kill the player in the
// same frame. A pile of spikes in one place used to reload the level once per
// spike touched; every reload added another copy of the pile, which the
// player's next move in the frame touched again, so a frame could take
// seconds and leave the world full of stale copies and the level empty.
#include "ActorScene.h"

#include "GameEvents.h"
#include "LevelParser.h"
#include "TwoWayEnemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int PILE = 8;

// Each read of the fixture logs one "Couldnt determine line." (its last line
// ends with a line feed): a count of level loads.
int loadsLogged() {
    const std::vector<std::string> log = testsupport::logMessages();
    return static_cast<int>(std::count(log.begin(), log.end(), "Couldnt determine line."));
}

TEST(SpikePile, EveryFrameLoadsTheLevelAtMostOnceAndKeepsOneCopy) {
    actors::Scene scene;
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(testsupport::testData("levels/spike-pile.txt"));
    parser.nextLevel();
    ASSERT_EQ(actors::Scene::objectsOfType("Spike").size(), static_cast<size_t>(PILE));

    // Walking right while falling onto the pile: two moves a frame touch it.
    scene.keys.pressKey(ql::key::D);
    int deaths = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int loadsBefore = loadsLogged();
        const int killsBefore = scene.soundCount("kill");
        scene.run(1);
        EXPECT_LE(loadsLogged() - loadsBefore, 1) << "frame " << frame;
        EXPECT_EQ(actors::Scene::objectsOfType("Spike").size(), static_cast<size_t>(PILE))
            << "frame " << frame;
        if (scene.soundCount("kill") > killsBefore) ++deaths;
    }
    // The player did land on the pile, again and again, each time killed by
    // every spike it touched.
    EXPECT_GT(deaths, 3);
    EXPECT_GE(scene.events->count(EventSpike::TYPE), deaths * PILE);
    EXPECT_EQ(parser.levelObjects.getCount(), PILE + 1);
}

TEST(SpikePile, TheRestartKeyInTheFrameAfterADeathReadsTheLevelAgain) {
    actors::Scene scene;
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(testsupport::testData("levels/spike-pile.txt"));
    parser.nextLevel();
    int frame = 0;
    while (scene.soundCount("kill") == 0 && frame++ < 60) scene.run(1);
    ASSERT_GT(scene.soundCount("kill"), 0) << "the player never fell on the pile";

    // L pressed and released at once: the release, in the next frame's input, restarts.
    const int loadsBefore = loadsLogged();
    scene.keys.pressKey(ql::key::L);
    scene.keys.releaseKey(ql::key::L);
    scene.run(1);
    EXPECT_GE(loadsLogged() - loadsBefore, 1);
}

// Every object in the world, in order: type and position.
std::vector<std::string> worldState() {
    std::vector<std::string> state;
    const ql::ObjectArray all = ql::WorldManager::getInstance().getAllObjects();
    for (int i = 0; i < all.getCount(); ++i) {
        std::ostringstream line;
        line << all[i]->getType() << " (" << all[i]->getPosition().x << ", " << all[i]->getPosition().y
             << ")";
        state.push_back(line.str());
    }
    return state;
}

// The level as one restart builds it: loaded, restarted once, and the old
// copy deleted.
std::vector<std::string> restartedOnce(const std::string& fixture) {
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(testsupport::testData("levels/" + fixture));
    parser.nextLevel();
    ql::WorldManager::getInstance().broadcast(EventReload());
    ql::WorldManager::getInstance().deleteQueued();
    return worldState();
}

struct DeathsCase {
    const char* name;
    const char* fixture;
    int spikes; // spikes the player lands on at once
};

std::ostream& operator<<(std::ostream& out, const DeathsCase& c) {
    return out << c.name;
}

class DeathsInOneFrame : public ::testing::TestWithParam<DeathsCase> {};

// The first death restarts the level; the later ones share that restart, so
// the spikes they raise must not reach the enemies it built.
TEST_P(DeathsInOneFrame, LeaveTheLevelAsOneRestartBuildsIt) {
    const DeathsCase& c = GetParam();
    actors::Scene scene;
    const std::vector<std::string> expected = restartedOnce(c.fixture);
    ASSERT_EQ(actors::Scene::objectsOfType("TwoWayEnemy").size(), 1u);

    int frames = 0;
    int loads = 0;
    while (scene.soundCount("kill") == 0 && frames++ < 40) {
        const int loadsBefore = loadsLogged();
        scene.run(1);
        loads = loadsLogged() - loadsBefore;
    }
    EXPECT_EQ(scene.soundCount("kill"), c.spikes);
    EXPECT_EQ(scene.events->count(EventReload::TYPE), 1 + c.spikes);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(worldState(), expected);

    // The walker the restart built walks on: three steps right.
    scene.run(3);
    EXPECT_EQ(scene.soundCount("kill"), c.spikes);
    const std::vector<ql::Object*> walkers = actors::Scene::objectsOfType("TwoWayEnemy");
    ASSERT_EQ(walkers.size(), 1u);
    EXPECT_EQ(walkers[0]->getPosition().x, 43.0f);
}

INSTANTIATE_TEST_SUITE_P(Spikes, DeathsInOneFrame,
                         ::testing::Values(DeathsCase{"TwoSpikes", "deaths-twospikes-walker.txt", 2},
                                           DeathsCase{"ThreeSpikes", "deaths-threespikes-walker.txt", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The restart key and a death in one frame: the key restarts the level in the
// frame's input, the spawn stands on a spike, and the player's first fall
// meets the spike of the level the key ended and the one it built. The walker
// the key's restart built takes neither death as its own.
TEST(SpikePile, ARestartKeyAndDeathsInTheSameFrameLeaveTheRestartedWalker) {
    actors::Scene scene;
    // A restart here would share frame 0 with the key's: the first load
    // builds the level as a restart does.
    LevelParser& parser = LevelParser::getInstance();
    parser.addLevel(testsupport::testData("levels/deaths-spawn-on-spike-walker.txt"));
    parser.nextLevel();
    const std::vector<std::string> expected = worldState();
    TwoWayEnemy* before = static_cast<TwoWayEnemy*>(actors::Scene::objectsOfType("TwoWayEnemy").at(0));

    const int loadsBefore = loadsLogged();
    scene.keys.pressKey(ql::key::L);
    scene.keys.releaseKey(ql::key::L);
    scene.run(1);
    EXPECT_EQ(scene.soundCount("kill"), 2);
    EXPECT_EQ(loadsLogged() - loadsBefore, 1);

    // The same objects as one restart builds; the walker, built before the
    // step, has taken its first step.
    const std::vector<ql::Object*> walkers = actors::Scene::objectsOfType("TwoWayEnemy");
    ASSERT_EQ(walkers.size(), 1u);
    EXPECT_NE(walkers[0], before);
    EXPECT_EQ(walkers[0]->getPosition().x, 41.0f);
    walkers[0]->setPosition(ql::Vector(40, 17));
    EXPECT_EQ(worldState(), expected);
}

} // namespace
