// The saved progress: its text format read strictly, files that are not
// progress files, and replacing it whole or not at all.
#include "ProgressFile.h"
#include "Progress.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr int LEVELS = 24;

std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Names in the working directory that start with the writer's temporary stem.
int leftoverTemporaries() {
    int found = 0;
    DIR* folder = opendir(".");
    while (const dirent* entry = readdir(folder))
        if (std::string(entry->d_name).rfind(".quillon-save-", 0) == 0) ++found;
    closedir(folder);
    return found;
}

Progress played() {
    Progress progress(LEVELS);
    progress.reach(23);
    progress.finish(0, 3, 410);
    progress.finish(5, 0, 100);
    progress.finish(23, 12, 999999999);
    return progress;
}

void expectSame(const Progress& read, const Progress& written) {
    EXPECT_EQ(read.furthest(), written.furthest());
    for (int i = 0; i < LEVELS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.best(i).finished, written.best(i).finished);
        EXPECT_EQ(read.best(i).deaths, written.best(i).deaths);
        EXPECT_EQ(read.best(i).frames, written.best(i).frames);
    }
}

TEST(ProgressFile, WrittenProgressReadsBackTheSame) {
    const Progress written = played();
    EXPECT_EQ(ProgressFile::format(written), "quillon progress 1\n"
                                             "reached 23\n"
                                             "level 0 deaths 3 frames 410\n"
                                             "level 5 deaths 0 frames 100\n"
                                             "level 23 deaths 12 frames 999999999\n");
    std::string error;
    ASSERT_TRUE(ProgressFile::write("progress.txt", written, error)) << error;
    Progress read;
    std::string problem;
    ASSERT_EQ(ProgressFile::read("progress.txt", LEVELS, read, problem), ProgressFile::Outcome::LOADED)
        << problem;
    expectSame(read, written);
    EXPECT_EQ(leftoverTemporaries(), 0);
}

TEST(ProgressFile, BestsAreKeptSeparately) {
    Progress progress(LEVELS);
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_TRUE(progress.reach(0));
    // Reaching the first level alone is nothing to continue from.
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_TRUE(progress.finish(2, 5, 300));
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.furthest(), 2);
    EXPECT_TRUE(progress.finish(2, 7, 200)); // faster, more deaths
    EXPECT_TRUE(progress.finish(2, 1, 400)); // fewer deaths, slower
    EXPECT_FALSE(progress.finish(2, 9, 900));
    EXPECT_EQ(progress.best(2).deaths, 1);
    EXPECT_EQ(progress.best(2).frames, 200);
    // Reaching an earlier level does not move the furthest back.
    EXPECT_FALSE(progress.reach(1));
    EXPECT_EQ(progress.furthest(), 2);
    EXPECT_FALSE(progress.finish(24, 0, 1));
    EXPECT_FALSE(progress.reach(-1));
}

// Every text that is not exactly what the game writes is refused whole, and
// the progress it was read into is left empty.
TEST(ProgressFile, AnythingElseIsRefusedWhole) {
    const std::string head = "quillon progress 1\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"Empty", ""},
        {"HeaderOnly", head},
        {"OtherVersion", "quillon progress 2\nreached 3\n"},
        {"NoFinalNewline", head + "reached 3"},
        {"WindowsLineEnds", "quillon progress 1\r\nreached 3\r\n"},
        {"NegativeReached", head + "reached -1\n"},
        {"ReachedPastTheLast", head + "reached 24\n"},
        {"ReachedHuge", head + "reached 99999999999999999999\n"},
        {"SignedNumber", head + "reached +3\n"},
        {"LeadingZero", head + "reached 03\n"},
        {"DoubledSpace", head + "reached  3\n"},
        {"TrailingSpace", head + "reached 3 \n"},
        {"ReachedTwice", head + "reached 3\nreached 4\n"},
        {"UnknownLine", head + "reached 3\ncheats on\n"},
        {"BlankLine", head + "reached 3\n\n"},
        {"LevelOutOfRange", head + "reached 23\nlevel 24 deaths 0 frames 1\n"},
        {"LevelNeverReached", head + "reached 3\nlevel 4 deaths 0 frames 1\n"},
        {"LevelTwice", head + "reached 3\nlevel 1 deaths 0 frames 1\nlevel 1 deaths 2 frames 9\n"},
        {"NegativeDeaths", head + "reached 3\nlevel 1 deaths -2 frames 10\n"},
        {"CountPastTheLimit", head + "reached 3\nlevel 1 deaths 0 frames 1000000000\n"},
        {"FieldsOutOfOrder", head + "reached 3\nlevel 1 frames 10 deaths 0\n"},
        {"NulByte", head + std::string("reached 3\0\n", 11)},
        {"Binary", std::string("\x7f"
                               "ELF\x02\x01\x01\0\0\0\n",
                               11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Progress progress = played();
        std::string problem;
        EXPECT_FALSE(ProgressFile::parse(c.text, LEVELS, progress, problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_TRUE(progress.isEmpty());
        EXPECT_EQ(progress.furthest(), -1);
        EXPECT_EQ(progress.levelCount(), LEVELS);
    }
}

// What lies at the path may be anything: each is refused at once (a FIFO
// with no writer must not block), a missing file is told apart.
TEST(ProgressFile, PathsThatHoldNoProgressFile) {
    ASSERT_EQ(mkdir("folder", 0700), 0);
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    testsupport::writeFile("huge",
                           "quillon progress 1\nreached 3\n" + std::string(ProgressFile::MAX_BYTES, 'x'));
    testsupport::writeFile("corrupt", "quillon progress 1\nreached 99\n");
    const struct {
        const char* path;
        ProgressFile::Outcome outcome;
    } cases[] = {
        {"missing", ProgressFile::Outcome::MISSING}, {"folder", ProgressFile::Outcome::REJECTED},
        {"fifo", ProgressFile::Outcome::REJECTED},   {"/dev/zero", ProgressFile::Outcome::REJECTED},
        {"huge", ProgressFile::Outcome::REJECTED},   {"corrupt", ProgressFile::Outcome::REJECTED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Progress progress = played();
        std::string problem;
        EXPECT_EQ(ProgressFile::read(c.path, LEVELS, progress, problem), c.outcome);
        EXPECT_EQ(problem.empty(), c.outcome == ProgressFile::Outcome::MISSING) << problem;
        EXPECT_TRUE(progress.isEmpty());
    }
}

// A write that fails part way (here the file size limit, as on a full disk)
// leaves the saved file as it was and no temporary file behind.
TEST(ProgressFile, AFailedWriteLeavesTheOldFileWhole) {
    Progress before(LEVELS);
    before.reach(4);
    std::string error;
    ASSERT_TRUE(ProgressFile::write("progress.txt", before, error)) << error;
    const std::string saved = contents("progress.txt");

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit tiny = original;
    tiny.rlim_cur = 20; // shorter than any progress text with a finished level
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = ProgressFile::write("progress.txt", played(), error);
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(contents("progress.txt"), saved);
    EXPECT_EQ(leftoverTemporaries(), 0);
}

// A directory where the file should be, or a folder that is a file: refused
// with a reason, nothing replaced or left behind.
TEST(ProgressFile, PlacesThatCannotBeWritten) {
    ASSERT_EQ(mkdir("taken", 0700), 0);
    testsupport::writeFile("plain", "not a folder\n");
    for (const char* path : {"taken", "plain/progress.txt", "/nonexistent-folder/progress.txt"}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(ProgressFile::write(path, played(), error));
        EXPECT_FALSE(error.empty());
    }
    struct stat info;
    ASSERT_EQ(stat("taken", &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(contents("plain"), "not a folder\n");
    EXPECT_EQ(leftoverTemporaries(), 0);
}

} // namespace
