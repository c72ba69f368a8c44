// A death restarts the level once, however many things kill the player in the
// same frame. A pile of spikes in one place used to reload the level once per
// spike touched; every reload added another copy of the pile, which the
// player's next move in the frame touched again, so a frame could take
// seconds and leave the world full of stale copies and the level empty.
#include "ActorScene.h"

#include "LevelParser.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    scene.keys.pressKey(actors::KEY_D);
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
    EXPECT_GE(scene.events->count("spike"), deaths * PILE);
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
    scene.keys.pressKey(actors::KEY_L);
    scene.keys.releaseKey(actors::KEY_L);
    scene.run(1);
    EXPECT_GE(loadsLogged() - loadsBefore, 1);
}

} // namespace
