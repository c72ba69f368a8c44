#include "Session.h"
#include "Color.h"
#include "Keys.h"
#include "LevelParser.h"
#include "OverlayText.h"
#include "ResourceManager.h"
#include "StartupResources.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ql::key::SPACE;

// A level played on its own (the keyboard practice mode, replays) has the
// jump sound the game loads when play starts, and the Player plays it.
TEST(Session, StartingALevelLoadsTheJumpSoundOnceAndAJumpPlaysIt) {
    Session session;
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    EXPECT_EQ(resources.getSound("jump"), nullptr);
    const int startupSounds = resources.getSoundCount();

    session.startLevel(testsupport::testData("tools/walk.txt"));
    EXPECT_NE(resources.getSound("jump"), nullptr);
    EXPECT_EQ(resources.getSoundCount(), startupSounds + 1);
    // A second level in the same session reuses the loaded sound.
    session.startLevel(testsupport::testData("tools/walk.txt"));
    EXPECT_EQ(resources.getSoundCount(), startupSounds + 1);

    std::vector<std::string> played;
    resources.setSoundObserver([&](const std::string& name) { played.push_back(name); });
    for (int i = 0; i < 20; ++i) session.frame(); // lands on the floor
    session.input().pressKey(SPACE);
    session.frame();
    resources.setSoundObserver(nullptr);
    EXPECT_EQ(played, std::vector<std::string>{"jump"});
}

// The explorer, the soak and plain replays play without recording: the game
// must play the same, the picture keep what it held, and recording again
// show the frame as if it had never stopped.
TEST(Session, PlayingWithoutRecordingPlaysTheSameAndLeavesThePicture) {
    struct Play {
        ql::Vector player;
        std::string before;
        std::string after;
    };
    auto play = [](bool recordMiddle) {
        Session session;
        session.startLevel(testsupport::testData("tools/walk.txt"));
        session.input().pressKey(ql::key::D);
        for (int i = 0; i < 5; ++i) session.frame();
        Play result;
        result.before = session.picture().toString();
        session.setRecording(recordMiddle);
        EXPECT_EQ(session.recording(), recordMiddle);
        for (int i = 0; i < 15; ++i) session.frame();
        if (!recordMiddle) {
            EXPECT_EQ(session.picture().toString(), result.before);
        }
        session.setRecording(true);
        session.frame();
        result.player = LevelParser::getInstance().player.getPosition();
        result.after = session.picture().toString();
        return result;
    };
    const Play recorded = play(true);
    testsupport::resetProcess();
    const Play unrecorded = play(false);
    EXPECT_EQ(unrecorded.player.x, recorded.player.x);
    EXPECT_EQ(unrecorded.player.y, recorded.player.y);
    EXPECT_EQ(unrecorded.before, recorded.before);
    EXPECT_EQ(unrecorded.after, recorded.after);
    EXPECT_NE(recorded.after, recorded.before);
}

// The overlay draws over the frame after the world and is recorded on top;
// without one, the same frames record the same pictures.
TEST(Session, TheOverlayDrawsOverEveryFrameAndNothingChangesWithoutIt) {
    Session session;
    session.startLevel(testsupport::testData("tools/walk.txt"));
    session.frame();
    const std::string plain = session.picture().toString();
    ASSERT_NE(session.picture().rowText(2).find("Walk right"), std::string::npos);

    int calls = 0;
    session.setOverlay([&](ql::DisplayManager& display) {
        ++calls;
        // The world is drawn already: the overlay sees the words under it.
        EXPECT_EQ(session.picture().charAt(15, 2), 'W');
        OverlayText::drawRow(display, 2, "over", ql::RED);
    });
    session.startLevel(testsupport::testData("tools/walk.txt"));
    session.frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(session.picture().rowText(2), "over" + std::string(76, ' '));
    EXPECT_EQ(session.picture().colorAt(0, 2), ql::RED);

    session.setOverlay(nullptr);
    session.startLevel(testsupport::testData("tools/walk.txt"));
    session.frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(session.picture().toString(), plain);
}

// A still shows the world, overlay included, with no step and no sprite
// animated; a draw pass would animate.
TEST(Session, AStillAdvancesNoAnimation) {
    Session session;
    session.startLevel(testsupport::testData("tools/walk.txt"));
    ql::Object& player = LevelParser::getInstance().player;
    player.setSpriteSlowdown(1);
    int overlays = 0;
    session.setOverlay([&](ql::DisplayManager&) { ++overlays; });
    const int frames = session.framesRun();
    for (int i = 0; i < 3; ++i) session.showStill();
    EXPECT_EQ(player.getSpriteIndex(), 0);
    EXPECT_EQ(player.getSpriteSlowdown(), 1);
    EXPECT_EQ(overlays, 3);
    EXPECT_EQ(session.framesRun(), frames);
    EXPECT_EQ(session.picture().rowText(18).substr(5, 2), "()");

    session.drawOnce();
    EXPECT_EQ(player.getSpriteIndex(), 1);
}

} // namespace
