#include "Session.h"
#include "Keys.h"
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

} // namespace
