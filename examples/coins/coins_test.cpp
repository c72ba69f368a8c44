// The coin game played headless, as a game author tests their own game: keys
// from a script, the picture from the recorded cells, the sounds from the
// resource manager's observer. Nothing here reads the game's insides. Built
// with the game when GoogleTest is there (ctest runs each case in a process
// of its own); the engine's own test run builds it too.
#include "CoinGame.h"
#include "Tone.h"

#include <Quillon/CellGrid.h>
#include <Quillon/GameManager.h>
#include <Quillon/ResourceManager.h>
#include <Quillon/ScriptedInputSource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class CoinsExampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        startAfresh();
        ASSERT_TRUE(coins::writeSounds(soundFolder()));
        // Headless, nothing is drawn in a window: the font is never read.
        ASSERT_TRUE(game.configure(coins::settings("ql-font.ttf")).ok);
        game.startUpHeadless(script, &picture);
        ASSERT_TRUE(coins::loadSounds(soundFolder()));
        ql::ResourceManager::getInstance().setSoundObserver([this](const std::string& name) { sounds.push_back(name); });
        coins::buildGame();
        game.frame();
    }
    void TearDown() override { startAfresh(); }

    // The engine as a new process has it: no objects, frame 0, nothing
    // loaded, no key held, no picture.
    void startAfresh() {
        game.shutDown();
        game.setGameOver(false);
        game.setStepCount(0);
        ql::ResourceManager::getInstance().setSoundObserver(nullptr);
        ql::ResourceManager::getInstance().unloadAll();
        script.reset();
        picture.clear();
    }
    // The sounds are written where nothing else writes: a folder of this process.
    static std::string soundFolder() {
        const std::string folder = ::testing::TempDir() + "coins-sounds-" + std::to_string(getpid());
        mkdir(folder.c_str(), 0700);
        return folder;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) game.frame();
    }
    // Plays until the picture shows what is looked for; false if it never does.
    bool playUntil(const std::function<bool()>& shown, int most) {
        for (int i = 0; i < most; ++i) {
            game.frame();
            if (shown()) return true;
        }
        return false;
    }
    std::string topLine() const { return picture.rowText(0); }
    bool topLineHas(const std::string& text) const { return topLine().find(text) != std::string::npos; }
    // How often a piece shows inside the room: its glyph in its colour (the
    // game-over text holds letters too).
    int countOf(char glyph) const {
        const int color = glyph == '@' ? ql::GREEN : glyph == '$' ? ql::YELLOW : glyph == 'E' ? ql::MAGENTA : ql::RED;
        int found = 0;
        for (int row = coins::TOP; row <= coins::BOTTOM; ++row)
            for (int column = coins::LEFT; column <= coins::RIGHT; ++column)
                found += picture.charAt(column, row) == glyph && picture.colorAt(column, row) == color;
        return found;
    }
    int count(const std::string& sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }

    ql::GameManager& game = ql::GameManager::getInstance();
    ql::ScriptedInputSource script;
    ql::CellGrid picture;
    std::vector<std::string> sounds;
};

TEST_F(CoinsExampleTest, TheFirstPictureShowsTheRoomTheScoreAndEveryPiece) {
    EXPECT_EQ(topLine().substr(4, 7), "Score 0");
    EXPECT_EQ(topLine().substr(69, 7), "Lives 3");
    EXPECT_EQ(picture.colorAt(74, 0), ql::RED);
    EXPECT_EQ(picture.rowText(2).substr(3, 74), " " + std::string(72, '#') + " ");
    EXPECT_EQ(picture.rowText(12).substr(4, 42), "#                                   @   $ ");
    EXPECT_EQ(countOf('$'), 8);
    EXPECT_EQ(countOf('E'), 2);
    EXPECT_EQ(picture.charAt(69, 19), 'X'); // the enemies took their first step in frame 0
    EXPECT_NE(picture.rowText(23).find("R restarts   Escape quits"), std::string::npos);
    EXPECT_EQ(picture.overdrawnCount(), 0) << picture.toString();
    EXPECT_TRUE(sounds.empty());
}

TEST_F(CoinsExampleTest, WalkingOntoACoinScoresItAndRings) {
    script.pressKey(ql::key::D);
    frames(4); // one cell a frame: the coin four cells to the right
    script.releaseKey(ql::key::D);
    EXPECT_EQ(picture.charAt(44, 12), '@');
    EXPECT_EQ(topLine().substr(4, 8), "Score 10");
    EXPECT_EQ(countOf('$'), 7);
    EXPECT_EQ(sounds, std::vector<std::string>{"coin"});

    // Standing still on the coin's cell takes nothing more.
    frames(3);
    EXPECT_EQ(topLine().substr(4, 8), "Score 10");
    EXPECT_EQ(count("coin"), 1);
    EXPECT_EQ(picture.overdrawnCount(), 0) << picture.toString();
}

// Every direction, by letter and by arrow, walks until the wall stops it.
TEST_F(CoinsExampleTest, EachDirectionKeyWalksUpToTheWall) {
    struct Case {
        int letter, arrow, column, row;
    };
    const Case cases[] = {{ql::key::A, ql::key::LEFT, 5, 12},
                          {ql::key::D, ql::key::RIGHT, 74, 12},
                          {ql::key::W, ql::key::UP, 40, 3},
                          {ql::key::S, ql::key::DOWN, 40, 20}};
    for (const Case& walk : cases) {
        for (int key : {walk.letter, walk.arrow}) {
            SCOPED_TRACE("key " + std::to_string(key));
            script.pressKey(ql::key::R); // a fresh game from the start cell
            frames(1);
            script.releaseKey(ql::key::R);
            script.pressKey(key);
            frames(40);
            script.releaseKey(key);
            EXPECT_EQ(picture.charAt(walk.column, walk.row), '@') << picture.toString();
            EXPECT_TRUE(topLineHas("Lives 3")) << topLine();
        }
    }
}

// Plays as a player would, from the picture alone: before each frame, holds
// the arrow towards the nearest coin shown.
class CoinsBotTest : public CoinsExampleTest {
protected:
    struct Cell {
        int column, row;
    };
    std::vector<Cell> cellsOf(char glyph) const {
        std::vector<Cell> found;
        for (int row = coins::TOP; row <= coins::BOTTOM; ++row)
            for (int column = coins::LEFT; column <= coins::RIGHT; ++column)
                if (picture.charAt(column, row) == glyph) found.push_back({column, row});
        return found;
    }
    void holdOnly(int key) {
        for (int each : {ql::key::LEFT, ql::key::RIGHT, ql::key::UP, ql::key::DOWN})
            if (each != key) script.releaseKey(each);
        script.pressKey(key);
    }
    void stepTowardsNearestCoin() {
        const std::vector<Cell> players = cellsOf('@');
        const std::vector<Cell> coinCells = cellsOf('$');
        if (players.size() != 1 || coinCells.empty()) return;
        const Cell me = players[0];
        auto distance = [me](Cell c) { return std::abs(c.column - me.column) + std::abs(c.row - me.row); };
        const Cell goal = *std::min_element(coinCells.begin(), coinCells.end(),
                                            [&](Cell a, Cell b) { return distance(a) < distance(b); });
        if (goal.column != me.column) holdOnly(goal.column < me.column ? ql::key::LEFT : ql::key::RIGHT);
        else holdOnly(goal.row < me.row ? ql::key::UP : ql::key::DOWN);
    }
};

TEST_F(CoinsBotTest, TakingEveryCoinOfAWaveBringsEightNewOnesTheSameInEveryRun) {
    std::vector<std::string> secondWaves;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        if (run > 0) {
            sounds.clear();
            SetUp(); // the engine started afresh, from frame 0
        }
        for (int frame = 0; frame < 600 && !topLineHas("Wave 2"); ++frame) {
            stepTowardsNearestCoin();
            game.frame();
        }
        ASSERT_TRUE(topLineHas("Wave 2")) << picture.toString();
        EXPECT_EQ(topLine().substr(4, 8), "Score 80");
        EXPECT_EQ(count("coin"), 8);
        // Eight coins in eight cells, none under the player.
        EXPECT_EQ(cellsOf('$').size(), 8u) << picture.toString();
        EXPECT_EQ(cellsOf('@').size(), 1u);
        std::string where;
        for (Cell coin : cellsOf('$')) where += std::to_string(coin.column) + "," + std::to_string(coin.row) + " ";
        secondWaves.push_back(where);
    }
    EXPECT_EQ(secondWaves[0], secondWaves[1]);
}

TEST_F(CoinsExampleTest, TheChaserCatchesThePlayerUntilTheGameIsOverAndRRestarts) {
    script.pressKey(ql::key::D);
    frames(4);
    script.releaseKey(ql::key::D);
    ASSERT_EQ(picture.charAt(44, 12), '@');

    // Standing still: the chaser comes, and everyone goes back to the start.
    ASSERT_TRUE(playUntil([this] { return topLineHas("Lives 2"); }, 300)) << picture.toString();
    EXPECT_EQ(count("caught"), 1);
    EXPECT_EQ(picture.charAt(40, 12), '@');
    EXPECT_EQ(picture.charAt(70, 19), 'X');
    EXPECT_EQ(topLine().substr(4, 8), "Score 10");

    ASSERT_TRUE(playUntil([this] { return picture.rowText(9).find("GAME OVER") != std::string::npos; }, 600))
        << picture.toString();
    EXPECT_EQ(count("caught"), 3);
    EXPECT_TRUE(topLineHas("Lives 0"));
    EXPECT_NE(picture.rowText(11).find("Final score 10"), std::string::npos) << picture.toString();
    EXPECT_EQ(picture.rowText(9).substr(36, 9), "GAME OVER");
    EXPECT_EQ(picture.colorAt(36, 9), ql::RED);
    // The room is empty on the game-over picture, and stays so.
    frames(30);
    for (char piece : {'@', '$', 'E', 'X'}) EXPECT_EQ(countOf(piece), 0) << piece;
    EXPECT_EQ(count("caught"), 3);
    EXPECT_EQ(picture.overdrawnCount(), 0) << picture.toString();

    script.pressKey(ql::key::R);
    frames(1);
    script.releaseKey(ql::key::R);
    EXPECT_EQ(topLine().substr(4, 7), "Score 0");
    EXPECT_TRUE(topLineHas("Lives 3"));
    EXPECT_EQ(picture.rowText(9).find("GAME OVER"), std::string::npos);
    EXPECT_EQ(picture.charAt(40, 12), '@');
    EXPECT_EQ(picture.charAt(44, 12), '$');
    EXPECT_EQ(countOf('$'), 8);

    script.pressKey(ql::key::ESCAPE);
    frames(1);
    EXPECT_TRUE(game.getGameOver());
}

} // namespace
