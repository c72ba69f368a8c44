/*
 * Checks how LevelSequence turns command-line arguments into the levels to play, and that it plays
 * them. collect keeps named files in argument order and expands each folder to its .txt regular
 * files in name order. It fails with a message on a missing path, a folder with no level, or no
 * arguments. start hands the list to a Session, which plays the levels in turn until game over.
 */
#include "LevelSequence.h"

#include "Keys.h"
#include "LevelParser.h"
#include "Session.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A folder of two fixture levels, given out of name order, beside things
// that are not levels.
void makeFolder() {
    // The levels are copied out of name order. notes.md lacks the .txt ending, and 3-folder.txt is
    // a directory, so collect must skip both.
    fs::create_directory("mine");
    fs::copy_file(testsupport::testData("tools/door.txt"), "mine/2-door.txt");
    fs::copy_file(testsupport::testData("tools/walk.txt"), "mine/1-walk.txt");
    testsupport::writeFile("mine/notes.md", "not a level\n");
    fs::create_directory("mine/3-folder.txt");
}

TEST(LevelSequence, CollectsFilesAsGivenAndFoldersInNameOrder) {
    makeFolder();
    fs::copy_file(testsupport::testData("tools/walk.txt"), "single.txt");
    std::vector<std::string> levels;
    std::string error;
    // A file named twice is played twice, and the folder's levels come in between.
    ASSERT_TRUE(LevelSequence::collect({"single.txt", "mine", "single.txt"}, levels, error)) << error;
    const std::vector<std::string> expected = {"single.txt", "mine/1-walk.txt", "mine/2-door.txt",
                                               "single.txt"};
    EXPECT_EQ(levels, expected);
}

TEST(LevelSequence, RefusesWhatItCannotPlay) {
    makeFolder();
    fs::create_directory("empty");
    struct Case {
        std::vector<std::string> arguments;
        const char* problem;
    };
    const Case cases[] = {
        {{"mine", "missing.txt"}, "missing.txt: "},
        {{"empty"}, "empty: the folder holds no .txt level"},
        {{}, "no level to play"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> levels;
        std::string error;
        EXPECT_FALSE(LevelSequence::collect(c.arguments, levels, error));
        // rfind with position 0 matches only at the start, so this checks a prefix; after
        // "missing.txt: " comes a reason that is not pinned here.
        EXPECT_EQ(error.rfind(c.problem, 0), 0u) << error;
    }
}

TEST(LevelSequence, PlaysEachLevelInTurnThenTheGameOverScreen) {
    makeFolder();
    std::vector<std::string> levels;
    std::string error;
    ASSERT_TRUE(LevelSequence::collect({"mine"}, levels, error)) << error;
    Session session;
    LevelSequence::start(session, levels);
    EXPECT_EQ(LevelParser::getInstance().levelCount, 2);

    // D held all along walks both levels to their exits.
    session.input().pressKey(ql::key::D);
    int exitsSeenAt[2] = {-1, -1};
    // Runs at most 300 frames, stopping once game over is set, and notes the frame on which the
    // first and the second exit were counted.
    for (int frame = 1; frame <= 300 && session.outcome().gameOverFrame < 0; ++frame) {
        const int exits = session.outcome().exitCount;
        session.frame();
        if (session.outcome().exitCount > exits && exits < 2) exitsSeenAt[exits] = frame;
    }
    EXPECT_EQ(session.outcome().exitCount, 2);
    EXPECT_GT(exitsSeenAt[0], 0);
    EXPECT_GT(exitsSeenAt[1], exitsSeenAt[0]);
    EXPECT_GT(session.outcome().gameOverFrame, 0);
    // Reaching both exits without a reload shows neither level had to be replayed.
    EXPECT_EQ(session.outcome().reloadCount, 0);
}

} // namespace
