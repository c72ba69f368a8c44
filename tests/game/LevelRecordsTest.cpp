// Reading the records of level files: button triggers, moving wall and
// platform flags, and the limits of the trigger list and the level list.
#include "Button.h"
#include "LevelFileFixture.h"
#include "LogManager.h"
#include "MovingPlatform.h"
#include "MovingWall.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using levelfile::level;
using levelfile::LevelFileTest;
using levelfile::Messages;

TEST_F(LevelFileTest, ButtonTriggerCounts) {
    // btrigs 0 or below reads no ptrig line: the next line is the end line.
    for (const char* count : {"0", "-3"}) {
        SCOPED_TRACE(count);
        parser->levelObjects.clear();
        EXPECT_EQ(load(level(std::string("button\nbpos 3,4\nbtime 9\nbtrigs ") + count + "\neob")),
                  Messages{});
        auto* button = dynamic_cast<Button*>(parser->levelObjects[0]);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->triggers.empty());
        EXPECT_EQ(button->releaseDelay, 9);
    }

    parser->levelObjects.clear();
    EXPECT_EQ(load(level("button\nbpos 3,4\nbtime 9\nbtrigs 2\nptrig 50,18\nptrig 7,-2\neob")), Messages{});
    auto* button = dynamic_cast<Button*>(parser->levelObjects[0]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->triggers, (std::vector<ql::Vector>{{50, 18}, {7, -2}}));
}

TEST_F(LevelFileTest, HugeTriggerCountEndsQuicklyWithBoundedMemory) {
    // Processor time, which a loaded machine does not inflate.
    const std::clock_t start = std::clock();
    const Messages log = load(level("button\nbpos 3,4\nbtime 9\nbtrigs 2000000000\nptrig 1,2\n"));
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_LT(seconds, 20.0);

    auto* button = dynamic_cast<Button*>(parser->levelObjects[0]);
    ASSERT_NE(button, nullptr);
    // Reads past the end fill the list with (0, 0) up to its capacity, each
    // logged (the log writes the first copies and counts the rest); then
    // reading stops and the end line is missing.
    ASSERT_EQ(button->triggers.size(), static_cast<size_t>(Button::MAX_TRIGGERS));
    EXPECT_EQ(button->triggers[0], ql::Vector(1, 2));
    EXPECT_EQ(button->triggers.back(), ql::Vector(0, 0));
    const size_t written = static_cast<size_t>(ql::REPEATS_WRITTEN);
    ASSERT_EQ(log.size(), written + 2);
    EXPECT_EQ(log.front(), "Error parsing sprite file...not right tag.");
    EXPECT_EQ(log[written - 1], "Error parsing sprite file...not right tag.");
    EXPECT_EQ(log[written], "previous message repeated " +
                                std::to_string(Button::MAX_TRIGGERS - 1 - ql::REPEATS_WRITTEN) +
                                " more times");
    EXPECT_EQ(log.back(), "No end button token");
}

TEST_F(LevelFileTest, TriggersBeyondCapacityAreReadAndDropped) {
    std::string body = "button\nbpos 3,4\nbtime 9\nbtrigs 5002\n";
    for (int i = 0; i < 5002; ++i) body += "ptrig " + std::to_string(i) + ",1\n";
    body += "eob\ncube\ncpos 2,2\neoc";
    EXPECT_EQ(load(level(body)), Messages{});
    auto* button = dynamic_cast<Button*>(parser->levelObjects[0]);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->triggers.size(), 5000u);
    EXPECT_EQ(button->triggers.back(), ql::Vector(4999, 1));
    EXPECT_EQ(levelTypes(), (std::vector<std::string>{"Button", "Cube"}));
}

TEST_F(LevelFileTest, MovingWallAndPlatformFlags) {
    load(level("moving\nmlength 3\nminvis 1\nmtriggers 1\nmpos 4,5\neom\n"
               "movingp\nmlength 6\nminvis 2\nmtriggers 0\nmpos 6,7\neom"));
    auto* wall = dynamic_cast<MovingWall*>(parser->levelObjects[0]);
    auto* platform = dynamic_cast<MovingPlatform*>(parser->levelObjects[1]);
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(wall->length, 3);
    EXPECT_TRUE(wall->invisible);
    EXPECT_EQ(wall->getSolidity(), ql::GHOST);
    EXPECT_TRUE(wall->retrigger);
    EXPECT_EQ(platform->length, 6);
    EXPECT_FALSE(platform->invisible);
    EXPECT_EQ(platform->getSolidity(), ql::SOLID);
    EXPECT_FALSE(platform->retrigger);
    EXPECT_EQ(platform->toggleCount, 0);
}

// A record read while both the world and the level's list are full makes an
// object that nothing can reach again; it is released at once, not leaked
// (the sanitizer build's leak check fails otherwise).
TEST_F(LevelFileTest, AnObjectNeitherTheWorldNorTheLevelCanHoldIsReleased) {
    ql::WorldManager& world = ql::WorldManager::getInstance();
    std::vector<std::unique_ptr<ql::Object>> crowd;
    while (!world.liveObjects().isFull()) crowd.push_back(std::make_unique<ql::Object>());
    for (const auto& object : crowd) parser->levelObjects.insert(object.get());
    while (!parser->levelObjects.isFull()) parser->levelObjects.insert(crowd.front().get());

    EXPECT_EQ(load(level("horizontal\nhlength 5\nhpos 1,22\neoh")), Messages{});
    EXPECT_EQ(world.liveObjects().getCount(), ql::MAX_OBJECTS);
    EXPECT_EQ(parser->levelObjects.getCount(), ql::MAX_OBJECTS);
    for (int i = 0; i < world.liveObjects().getCount(); ++i)
        EXPECT_NE(world.liveObjects()[i]->getType(), "HorizontalWall");
    parser->levelObjects.clear();
}

} // namespace
