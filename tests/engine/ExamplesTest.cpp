// Each example's scene run headless and judged by its picture, as a player
// would see it: the recorded cells, not only the log.
#include "hello/Hello.h"
#include "walker/WalkerRoom.h"

#include "CellGrid.h"
#include "GameManager.h"
#include "LogManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

class ExampleTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetProcess(); }
    void TearDown() override { testsupport::resetProcess(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) game.frame();
    }
    // Every cell the window shows as one glyph: no two drawn over each other.
    void expectNoOverdraw(const ql::CellGrid& picture) {
        EXPECT_EQ(picture.overdrawnCount(), 0) << picture.toString();
    }

    ql::GameManager& game = ql::GameManager::getInstance();
    ql::ScriptedInputSource script;
};

TEST_F(ExampleTest, TheWalkerShowsItsWholeHelpLineAndWalksToTheWall) {
    ql::CellGrid picture;
    game.startUpHeadless(script, &picture);
    walker::buildRoom();
    frames(1);
    EXPECT_EQ(picture.rowText(1).substr(0, 26), "  A/D walk, Escape quits  ");
    EXPECT_EQ(picture.rowText(8).substr(19, 43), " ######################################### ");
    EXPECT_EQ(picture.rowText(12).substr(20, 21), "#                   @");
    EXPECT_EQ(picture.colorAt(40, 12), ql::YELLOW);
    expectNoOverdraw(picture);

    // Half a cell a frame: 39 frames reach the cell beside the wall, and the
    // next step bumps into it, which turns the walker red.
    script.pressKey(ql::key::D);
    frames(45);
    EXPECT_EQ(picture.charAt(59, 12), '@');
    EXPECT_EQ(picture.colorAt(59, 12), ql::RED);
    EXPECT_EQ(picture.charAt(60, 12), '#');
    expectNoOverdraw(picture);

    script.pressKey(ql::key::ESCAPE);
    frames(1);
    EXPECT_TRUE(game.getGameOver());
}

TEST_F(ExampleTest, HelloGreetsInGreenNamesTheHeldKeysAndEnds) {
    ASSERT_TRUE(game.configure(hello::settings("ql-font.ttf")).ok);
    ql::CellGrid picture(40, 12);
    game.startUpHeadless(script, &picture);
    new hello::Hello;
    frames(1);
    EXPECT_EQ(picture.rowText(1), " Hello, world!" + std::string(26, ' '));
    EXPECT_EQ(picture.colorAt(1, 1), ql::GREEN);
    EXPECT_EQ(picture.rowText(3).substr(0, 12), " keys down: ");
    EXPECT_EQ(picture.rowText(10).substr(28), "Escape ends ");
    EXPECT_EQ(picture.colorAt(37, 10), ql::CYAN);
    expectNoOverdraw(picture);

    script.pressKey(ql::key::Z);
    script.pressKey(ql::key::A);
    frames(1);
    EXPECT_EQ(picture.rowText(3).substr(0, 17), " keys down: 0 25 ");
    EXPECT_FALSE(game.getGameOver());

    script.requestClose();
    frames(1);
    EXPECT_TRUE(game.getGameOver());
    game.setGameOver(false);
    script.pressKey(ql::key::ESCAPE);
    frames(1);
    EXPECT_TRUE(game.getGameOver());
}

} // namespace
