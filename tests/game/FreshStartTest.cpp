// The level sequence's fresh starts (what tools and tests use instead of
// setting fields by hand) and its life across the world's shutdowns.
#include "GameEvents.h"
#include "GameManager.h"
#include "Keys.h"
#include "LevelParser.h"
#include "LogManager.h"
#include "RecordingObject.h"
#include "ResourceManager.h"
#include "Splash.h"
#include "StartupResources.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const ql::Vector PARKED(-10, -10);

std::string fixtureLevel(const std::string& name) {
    return testsupport::testData("levels/" + name);
}

std::string fixtureText(const std::string& name) {
    std::ifstream file(fixtureLevel(name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What the level's objects are and where they stand, in the world's order.
std::vector<std::string> levelContents(const LevelParser& parser) {
    std::vector<std::string> contents;
    for (int i = 0; i < parser.levelObjects.getCount(); ++i) {
        const ql::Object* object = parser.levelObjects[i];
        contents.push_back(object->getType() + " " + std::to_string(object->getPosition().x) + "," +
                           std::to_string(object->getPosition().y));
    }
    return contents;
}

int worldCount() {
    return ql::WorldManager::getInstance().liveObjects().getCount();
}

bool inWorld(const ql::Object* object) {
    return ql::WorldManager::getInstance().liveObjects().contains(object);
}

class FreshStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        script = &testsupport::startHeadless();
        StartupResources::loadResources();
        parser = &LevelParser::getInstance();
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) ql::GameManager::getInstance().frame();
    }

    ql::ScriptedInputSource* script = nullptr;
    LevelParser* parser = nullptr;
};

// The world's shutdown met the sequence, which lives in static storage, and
// freed memory new never gave (ASan: "attempting free on address which was
// not malloc()-ed"). It now lets the three go, and the next start makes the
// sequence anew, back in the world.
TEST(LevelSequenceLife, ShuttingTheWorldDownLeavesTheSequenceAlone) {
    ql::LogManager::getInstance().startUp();
    ql::WorldManager& world = ql::WorldManager::getInstance();
    world.startUp();
    StartupResources::loadResources();
    LevelParser& first = LevelParser::getInstance();
    first.addLevel(fixtureLevel("sequence-one.txt"));
    first.nextLevel();
    ASSERT_GT(first.levelObjects.getCount(), 0);
    world.shutDown();
    EXPECT_EQ(world.liveObjects().getCount(), 0);

    world.startUp();
    LevelParser& again = LevelParser::getInstance();
    ASSERT_EQ(world.liveObjects().getCount(), 3);
    EXPECT_EQ(world.liveObjects()[0], &again);
    EXPECT_EQ(world.liveObjects()[1], &again.player);
    EXPECT_EQ(world.liveObjects()[2], &again.exit);
    EXPECT_EQ(again.levelCount, 0);
    EXPECT_EQ(again.currentLevel, -1);
    EXPECT_EQ(again.levelObjects.getCount(), 0);
    EXPECT_EQ(again.player.getPosition(), PARKED);
    EXPECT_EQ(again.player.getSprite(), ql::ResourceManager::getInstance().getSprite("player"));

    // The whole engine's shutdown goes through the world's.
    ql::GameManager::getInstance().shutDown();
    EXPECT_EQ(world.liveObjects().getCount(), 0);
}

TEST_F(FreshStartTest, StartingALevelAgainLeavesNothingOfTheLastRun) {
    parser->startLevelFile(fixtureLevel("actors-gun.txt"));
    const int fresh = worldCount();
    const ql::Vector spawn = parser->player.getPosition();

    // Bullets in flight, a stray game-over screen, an object the test owns,
    // and the player walking in mid-air.
    testsupport::RecordingObject watcher("watcher", nullptr);
    watcher.setOwnedByWorld(false);
    watcher.setSolidity(ql::GHOST);
    new ql::Splash;
    script->pressKey(ql::key::D);
    script->pressKey(ql::key::SPACE);
    run(70);                            // a gun fires every 61 frames
    ASSERT_GT(worldCount(), fresh + 2); // the guns have fired
    ASSERT_EQ(parser->player.walking, 1);
    ASSERT_TRUE(parser->player.airborne);
    script->reset();
    parser->startLevel(0);

    // The old objects are gone at once, not at the end of the next frame.
    EXPECT_EQ(worldCount(), fresh + 1);
    for (int i = 0; i < worldCount(); ++i) {
        const ql::Object* object = ql::WorldManager::getInstance().liveObjects()[i];
        EXPECT_NE(object->getType(), "Bullet");
        EXPECT_EQ(dynamic_cast<const ql::Splash*>(object), nullptr);
    }
    EXPECT_EQ(ql::WorldManager::getInstance().pendingDeletions().getCount(), 0);
    EXPECT_TRUE(inWorld(&watcher));
    EXPECT_EQ(parser->currentLevel, 0);
    EXPECT_EQ(parser->player.getPosition(), spawn);
    EXPECT_EQ(parser->player.walking, 0);
    EXPECT_FALSE(parser->player.airborne);
    EXPECT_EQ(parser->player.horizontalSpeed, 0.0f);
    EXPECT_EQ(parser->player.verticalSpeed, 0.0f);
}

TEST_F(FreshStartTest, StartingAFileRegistersThatFileAlone) {
    parser->addLevel(fixtureLevel("sequence-one.txt"));
    parser->addLevel(fixtureLevel("sequence-two.txt"));
    parser->startLevelFile(fixtureLevel("reload.txt"));
    EXPECT_EQ(parser->levelCount, 1);
    EXPECT_EQ(parser->levels[0], fixtureLevel("reload.txt"));
    EXPECT_EQ(parser->levels[1], "");
    EXPECT_EQ(parser->currentLevel, 0);
    EXPECT_GT(parser->levelObjects.getCount(), 0);
}

TEST_F(FreshStartTest, StartingPastTheLastLevelShowsTheGameOverScreen) {
    parser->addLevel(fixtureLevel("sequence-one.txt"));
    parser->startLevel(1);
    EXPECT_EQ(parser->currentLevel, 1);
    EXPECT_EQ(parser->levelObjects.getCount(), 0);
    EXPECT_EQ(parser->player.getPosition(), PARKED);
    bool splash = false;
    for (int i = 0; i < worldCount(); ++i)
        splash = splash || dynamic_cast<ql::Splash*>(ql::WorldManager::getInstance().liveObjects()[i]);
    EXPECT_TRUE(splash);
}

TEST_F(FreshStartTest, APreviewShowsTheFileWithoutRegisteringIt) {
    parser->startLevelFile(fixtureLevel("sequence-one.txt"));
    parser->previewLevel(fixtureLevel("sequence-two.txt"));
    EXPECT_EQ(parser->levelCount, 1);
    EXPECT_EQ(parser->currentLevel, 0);
    EXPECT_GT(parser->levelObjects.getCount(), 0);
    EXPECT_NE(parser->player.getPosition(), PARKED);

    // A file that does not load shows neither the Player nor the Exit.
    parser->previewLevel(testsupport::writeFile("broken.txt", "no header\n"));
    EXPECT_EQ(parser->levelObjects.getCount(), 0);
    EXPECT_EQ(parser->player.getPosition(), PARKED);
    EXPECT_EQ(parser->exit.getPosition(), PARKED);
    EXPECT_EQ(worldCount(), 3);
}

// A level's first picture (the header the editor saves) shows the Player as
// a new one stands, whatever was played before: after a walk its legs were
// drawn mid-stride and the saved header was stale.
TEST_F(FreshStartTest, EveryFreshStartShowsThePlayerStandingOnItsFirstFrame) {
    parser->startLevelFile(fixtureLevel("sequence-one.txt"));
    parser->player.setSpriteIndex(1);
    parser->player.setSpriteSlowdown(3);
    parser->previewLevel(fixtureLevel("sequence-two.txt"));
    EXPECT_EQ(parser->player.getSpriteIndex(), 0);
    EXPECT_EQ(parser->player.getSpriteSlowdown(), 0);

    parser->player.setSpriteIndex(1);
    parser->startLevel(0);
    EXPECT_EQ(parser->player.getSpriteIndex(), 0);
}

TEST_F(FreshStartTest, ALevelHeldInMemoryLoadsAsItsFileDoes) {
    parser->previewLevel(fixtureLevel("reload.txt"));
    const std::vector<std::string> fromFile = levelContents(*parser);
    const ql::Vector spawn = parser->player.getPosition();
    ASSERT_EQ(fromFile.size(), 5u);

    parser->previewLevelText(fixtureText("reload.txt"));
    EXPECT_EQ(levelContents(*parser), fromFile);
    EXPECT_EQ(parser->player.getPosition(), spawn);

    parser->previewLevelText("no header\n");
    EXPECT_EQ(parser->levelObjects.getCount(), 0);
    EXPECT_EQ(parser->player.getPosition(), PARKED);
}

// The editor plays its document under the level's own name, while the file
// of that name on disk holds something else (the last save): a death must
// restart the document, not the file.
TEST_F(FreshStartTest, ALevelPlayedFromMemoryRestartsFromItsTextNotFromTheFileOfItsName) {
    const std::string name = testsupport::writeFile("edited.txt", fixtureText("sequence-one.txt"));
    parser->previewLevel(fixtureLevel("reload.txt"));
    const std::vector<std::string> document = levelContents(*parser);

    parser->startLevelText(name, fixtureText("reload.txt"));
    EXPECT_EQ(parser->levelCount, 1);
    EXPECT_EQ(parser->levels[0], name);
    EXPECT_EQ(levelContents(*parser), document);
    run(1);
    ql::WorldManager::getInstance().broadcast(EventReload());
    run(1);
    EXPECT_EQ(levelContents(*parser), document);

    // Starting a file afterwards reads files again.
    parser->startLevelFile(name);
    EXPECT_EQ(parser->levelObjects.getCount(), 1);
}

} // namespace
