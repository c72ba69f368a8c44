// Replays and tools play from a title with no progress, whatever the
// player's saved file says, and never write it.
#include "GameEvents.h"
#include "LevelParser.h"
#include "Session.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(SessionProgress, ASavedProgressFileChangesNothingAndIsNotWritten) {
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    const std::string state = std::string(here) + "/state";
    ASSERT_EQ(mkdir(state.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((state + "/quillon").c_str(), 0700), 0);
    const std::string saved = "quillon progress 1\nreached 7\nlevel 0 deaths 3 frames 191\n";
    testsupport::writeFile("state/quillon/progress.txt", saved);
    ASSERT_EQ(setenv("XDG_STATE_HOME", state.c_str(), 1), 0);

    Session session;
    session.startGame();
    // The plain title: nothing offers to continue, nothing records play.
    const ql::ObjectArray all = ql::WorldManager::getInstance().getAllObjects();
    for (int i = 0; i < all.getCount(); ++i) {
        EXPECT_NE(all[i]->getType(), "TitleMenu");
        EXPECT_NE(all[i]->getType(), "ProgressRecorder");
    }
    session.frame();
    EXPECT_EQ(LevelParser::getInstance().currentLevel, 0);
    ql::WorldManager::getInstance().broadcast(EventNextLevel());
    session.frame();
    EXPECT_EQ(LevelParser::getInstance().currentLevel, 1);

    std::ifstream file("state/quillon/progress.txt");
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), saved);
    unsetenv("XDG_STATE_HOME");
}

} // namespace
