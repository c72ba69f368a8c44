// Progress in play: the title's offers, continuing, the level select, what
// the recorder counts, and the store's one log line and one complaint.
#include "CellGrid.h"
#include "DisplayManager.h"
#include "GameEvents.h"
#include "GameManager.h"
#include "Keys.h"
#include "KillPlayer.h"
#include "LevelParser.h"
#include "LevelSelect.h"
#include "ProgressFile.h"
#include "ProgressRecorder.h"
#include "ProgressStore.h"
#include "ResourceManager.h"
#include "Splash.h"
#include "StartupResources.h"
#include "TestSupport.h"
#include "TitleMenu.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ql::key;

class ProgressPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        script = &testsupport::startHeadless();
        ASSERT_EQ(StartupResources::load(), 0);
        ql::DisplayManager::getInstance().setRecorder(&grid);
    }
    void TearDown() override { ql::DisplayManager::getInstance().setRecorder(nullptr); }

    // The game's start: the store read from its file, the recorder, the title.
    void startGame(const std::string& saved = "") {
        if (!saved.empty()) testsupport::writeFile("progress.txt", saved);
        store = std::make_unique<ProgressStore>("progress.txt", LevelParser::getInstance().levelCount);
        store->load();
        new ProgressRecorder(*store);
        TitleMenu::putUp(store.get());
        frame();
    }

    static void frame() { ql::GameManager::getInstance().frame(); }

    // A tap: pressed in one frame, released in the next.
    void tap(int key) {
        script->pressKey(key);
        frame();
        script->releaseKey(key);
        frame();
    }

    template <class T>
    static int count() {
        int found = 0;
        const ql::ObjectArray all = ql::WorldManager::getInstance().getAllObjects();
        for (int i = 0; i < all.getCount(); ++i)
            if (dynamic_cast<T*>(all[i])) ++found;
        return found;
    }

    template <class T>
    static T* find() {
        const ql::ObjectArray all = ql::WorldManager::getInstance().getAllObjects();
        for (int i = 0; i < all.getCount(); ++i)
            if (auto* found = dynamic_cast<T*>(all[i])) return found;
        return nullptr;
    }

    static int current() { return LevelParser::getInstance().currentLevel; }

    // The text of a row without its padding.
    std::string row(int y) const {
        std::string text = grid.rowText(y);
        text.erase(text.find_last_not_of(' ') + 1);
        text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                       : text.find_first_not_of(' '));
        return text;
    }

    // Level 8 reached; level 1 finished with 3 deaths in 191 frames.
    static std::string somePlay() { return "quillon progress 1\nreached 7\nlevel 0 deaths 3 frames 191\n"; }

    ql::ScriptedInputSource* script = nullptr;
    ql::CellGrid grid;
    std::unique_ptr<ProgressStore> store;
};

TEST_F(ProgressPlayTest, WithNothingPlayedTheTitleIsTheSplashAlone) {
    startGame();
    EXPECT_EQ(count<TitleMenu>(), 0);
    EXPECT_EQ(count<ql::Splash>(), 1);
    EXPECT_EQ(row(20), "");
    EXPECT_EQ(row(21), "");
    // The new keys do nothing; Enter starts the first level as ever.
    tap(TitleMenu::CONTINUE_KEY);
    tap(TitleMenu::SELECT_KEY);
    EXPECT_EQ(current(), -1);
    EXPECT_EQ(count<LevelSelect>(), 0);
    tap(ENTER);
    EXPECT_EQ(current(), 0);
}

TEST_F(ProgressPlayTest, WithProgressTheTitleOffersContinueAndTheLevelSelect) {
    startGame(somePlay());
    EXPECT_EQ(count<TitleMenu>(), 1);
    EXPECT_EQ(row(20), "press C to continue at level 8, Spike Challenge 3");
    EXPECT_EQ(row(21), "press S to choose a level");
    EXPECT_EQ(grid.colorAt(40, 21), ql::YELLOW);
}

TEST_F(ProgressPlayTest, EnterStillStartsTheFirstLevelAndTheOffersGo) {
    startGame(somePlay());
    tap(ENTER);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(count<TitleMenu>(), 0);
    EXPECT_EQ(count<ql::Splash>(), 0);
    for (int y = 0; y < 24; ++y) EXPECT_EQ(grid.rowText(y).find("press"), std::string::npos) << y;
}

TEST_F(ProgressPlayTest, ContinuePlaysTheFurthestLevelAndTheSequenceGoesOn) {
    startGame(somePlay());
    tap(TitleMenu::CONTINUE_KEY);
    EXPECT_EQ(current(), 7);
    EXPECT_EQ(count<ql::Splash>(), 0);
    EXPECT_EQ(count<TitleMenu>(), 0);
    EXPECT_NE(ql::ResourceManager::getInstance().getSound("jump"), nullptr);
    ql::WorldManager::getInstance().broadcast(EventNextLevel());
    frame();
    EXPECT_EQ(current(), 8);
    // The level reached is saved at once.
    Progress saved;
    std::string problem;
    ASSERT_EQ(ProgressFile::read("progress.txt", 24, saved, problem), ProgressFile::Outcome::LOADED)
        << problem;
    EXPECT_EQ(saved.furthest(), 8);
    EXPECT_TRUE(saved.best(7).finished);

    // Quit there: the next start offers to continue at that level.
    script = &testsupport::startHeadless();
    ASSERT_EQ(StartupResources::load(), 0);
    ql::DisplayManager::getInstance().setRecorder(&grid);
    startGame();
    EXPECT_EQ(row(20), "press C to continue at level 9, Alpha Level 9");
    tap(TitleMenu::CONTINUE_KEY);
    EXPECT_EQ(current(), 8);
}

TEST_F(ProgressPlayTest, TheLevelSelectChoosesAmongTheLevelsReached) {
    startGame(somePlay());
    tap(TitleMenu::SELECT_KEY);
    auto* select = find<LevelSelect>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(count<ql::Splash>(), 0);
    EXPECT_EQ(select->chosen(), 7);
    // Down stops at the furthest level reached; Up and W go back.
    tap(DOWN);
    tap(S);
    EXPECT_EQ(select->chosen(), 7);
    tap(W);
    tap(UP);
    tap(UP);
    EXPECT_EQ(select->chosen(), 4);
    tap(S);
    EXPECT_EQ(select->chosen(), 5);
    // Holding a key moves once.
    script->pressKey(UP);
    for (int i = 0; i < 5; ++i) frame();
    script->releaseKey(UP);
    frame();
    EXPECT_EQ(select->chosen(), 4);

    tap(ENTER);
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(count<LevelSelect>(), 0);
    ql::WorldManager::getInstance().broadcast(EventNextLevel());
    EXPECT_EQ(current(), 5);
    // Escape quits again once a level is played.
    tap(ESCAPE);
    EXPECT_TRUE(ql::GameManager::getInstance().getGameOver());
}

TEST_F(ProgressPlayTest, TheLevelSelectShowsNamesTeachingsAndBests) {
    startGame(somePlay());
    tap(TitleMenu::SELECT_KEY);
    EXPECT_EQ(row(0), "CHOOSE A LEVEL");
    EXPECT_EQ(row(2), "#    level                         fewest deaths   best time");
    // 191 frames of 33 ms: 6.3 s.
    EXPECT_EQ(row(3), "1   Alpha Level 1                 3               6.3 s");
    EXPECT_EQ(row(4), "2   Alpha Level 2                 not finished yet");
    EXPECT_EQ(row(10), ">  8   Spike Challenge 3             not finished yet");
    EXPECT_EQ(grid.colorAt(7, 10), ql::YELLOW);
    EXPECT_EQ(row(11), "9   Alpha Level 9                 not reached yet");
    EXPECT_EQ(grid.colorAt(7, 11), ql::MAGENTA);
    EXPECT_EQ(row(20), "teaches: walkers patrolling between rows of spikes");
    // Sixteen rows are shown: the list scrolls further down for the rest.
    EXPECT_EQ(row(18), "16   Button Challenge 2            not reached yet");
    EXPECT_EQ(row(19), "v");
}

TEST_F(ProgressPlayTest, EscapeInTheLevelSelectReturnsToTheTitle) {
    startGame(somePlay());
    tap(TitleMenu::SELECT_KEY);
    script->pressKey(ESCAPE);
    frame();
    frame(); // held
    EXPECT_FALSE(ql::GameManager::getInstance().getGameOver());
    script->releaseKey(ESCAPE);
    frame();
    EXPECT_FALSE(ql::GameManager::getInstance().getGameOver());
    EXPECT_EQ(count<LevelSelect>(), 0);
    EXPECT_EQ(count<ql::Splash>(), 1);
    EXPECT_EQ(count<TitleMenu>(), 1);
    EXPECT_EQ(current(), -1);
    frame();
    EXPECT_EQ(row(21), "press S to choose a level");
    // On the title, Escape quits as it always has.
    tap(ESCAPE);
    EXPECT_TRUE(ql::GameManager::getInstance().getGameOver());
}

// Deaths are counted from the level's start, several in one frame once, the
// restart key not at all; the time runs from the last (re)start.
TEST_F(ProgressPlayTest, TheRecorderCountsDeathsAndTheLastRunsFrames) {
    startGame();
    tap(ENTER);
    ASSERT_EQ(current(), 0);
    frame();
    killPlayer();
    killPlayer(); // the same frame: one death
    frame();
    killPlayer();
    frame();
    tap(L); // a restart, no death
    for (int i = 0; i < 4; ++i) frame();
    const int restart = ql::GameManager::getInstance().getStepCount() - 5; // the frame L was let go
    ql::WorldManager::getInstance().broadcast(EventNextLevel());
    const Progress::Best& best = store->progress().best(0);
    ASSERT_TRUE(best.finished);
    EXPECT_EQ(best.deaths, 2);
    EXPECT_EQ(best.frames, ql::GameManager::getInstance().getStepCount() - restart);
    EXPECT_EQ(store->progress().furthest(), 1);

    // A clean, slower second visit keeps the faster time and takes the fewer deaths.
    LevelParser::getInstance().playFrom(0);
    frame();
    for (int i = 0; i < 30; ++i) frame();
    ql::WorldManager::getInstance().broadcast(EventNextLevel());
    EXPECT_EQ(store->progress().best(0).deaths, 0);
    EXPECT_EQ(store->progress().best(0).frames, best.frames);
}

TEST_F(ProgressPlayTest, LoadingSaysOneLineWhateverItFinds) {
    const struct {
        const char* name;
        const char* saved;
        const char* line;
        int furthest;
    } cases[] = {
        {"Missing", nullptr, "progress: none saved yet in progress.txt; nothing played yet", -1},
        {"Corrupt", "quillon progress 1\nreached 77\n",
         "progress: progress.txt ignored (line 2 is not \"reached\" and a level of the 24); nothing played "
         "yet",
         -1},
        {"Saved", "quillon progress 1\nreached 7\n", "progress: read progress.txt (furthest level 8)", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::startHeadless();
        std::remove("progress.txt");
        if (c.saved) testsupport::writeFile("progress.txt", c.saved);
        ProgressStore loaded("progress.txt", 24);
        loaded.load();
        EXPECT_EQ(testsupport::logMessages(), std::vector<std::string>{c.line});
        EXPECT_EQ(loaded.progress().furthest(), c.furthest);
    }
}

// A place that cannot be written: the game plays on, remembers the progress
// for this run and says so once, on stderr and in the log.
TEST_F(ProgressPlayTest, AnUnwritablePlaceIsSaidOnceAndPlayGoesOn) {
    testsupport::writeFile("afile", "a file, not a folder\n");
    for (const std::string& path : {std::string("afile/progress.txt"), std::string()}) {
        SCOPED_TRACE(path);
        testsupport::startHeadless();
        ProgressStore unwritable(path, 24);
        testing::internal::CaptureStderr();
        unwritable.reached(1);
        unwritable.finished(1, 0, 50);
        unwritable.reached(2);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("progress: cannot be saved"), std::string::npos) << said;
        const std::vector<std::string> log = testsupport::logMessages();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].rfind("progress: cannot be saved (", 0), 0u) << log[0];
        EXPECT_TRUE(unwritable.saveFailed());
        EXPECT_EQ(unwritable.progress().furthest(), 2);
        EXPECT_TRUE(unwritable.progress().best(1).finished);
    }
}

} // namespace
