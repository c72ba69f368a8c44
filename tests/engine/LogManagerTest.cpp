/*
 * Tests the log manager singleton: time-stamped lines, buffering and flushing, start-up and
 * shut-down, paths that cannot hold a log, and how runs of identical messages are cut short. Each
 * test starts the log and writes through writeLog with printf-style formats. It then reads the
 * file back either raw through rawLog or as bare messages through testsupport::logMessages. Two
 * parameterised suites hold the table-driven cases: odd log paths, each made before startUp, and
 * runs of repeated messages, each closed with shutDown so any pending count reaches the file.
 */
#include "LogManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when the line is "HH:MM:SS: " followed by the message.
bool isStamped(const std::string& line, const std::string& message) {
    // A stamp is ten characters, so the line must be exactly stamp plus message and must end with
    // the message; "09:05:07: I STARTED" passes, while a stamp with a one-digit hour fails on
    // length.
    if (line.size() != 10 + message.size() || line.compare(10, std::string::npos, message) != 0) return false;
    // Positions 0-1, 3-4 and 6-7 hold the hour, minute and second digits; the cast keeps isdigit
    // defined for chars with the high bit set.
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!std::isdigit(static_cast<unsigned char>(line[static_cast<size_t>(i)]))) return false;
    return line[2] == ':' && line[5] == ':' && line[8] == ':' && line[9] == ' ';
}

std::string rawLog() {
    // A missing or unopenable file gives an empty string, which the tests read as nothing written.
    std::ifstream file(ql::LOG_FILE_NAME);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(LogManager, StampsAreTwoDigitFieldsWithAColonAndASpace) {
    EXPECT_EQ(ql::LogManager::timeStamp(9, 5, 7), "09:05:07: ");
    EXPECT_EQ(ql::LogManager::timeStamp(23, 59, 59), "23:59:59: ");
    EXPECT_EQ(ql::LogManager::timeStamp(0, 0, 0), "00:00:00: ");
}

TEST(LogManager, WritesOneStampedLinePerMessage) {
    ql::LogManager& log = ql::LogManager::getInstance();
    // ASSERT, since reading the file back means nothing if the log did not open.
    ASSERT_EQ(log.startUp(), 0);
    log.setFlush(true);
    log.writeLog("I STARTED");
    log.writeLog("sprite '%s' has %d frames", "cube", 3);
    const std::string text = rawLog();
    // The last line must end in a newline too, not only the first.
    ASSERT_EQ(text.back(), '\n');
    const size_t firstEnd = text.find('\n');
    EXPECT_TRUE(isStamped(text.substr(0, firstEnd), "I STARTED")) << text;
    // The second line runs from just past the first newline to just before the final one: for a
    // text of length L, that is L - firstEnd - 2 characters.
    EXPECT_TRUE(
        isStamped(text.substr(firstEnd + 1, text.size() - firstEnd - 2), "sprite 'cube' has 3 frames"))
        << text;
}

TEST(LogManager, AValueWithAPercentSignIsWrittenLiterally) {
    ql::LogManager& log = ql::LogManager::getInstance();
    log.startUp();
    log.setFlush(true);
    // The text goes in as an argument, so its % signs are not read as conversions.
    log.writeLog("%s", "100% %d %s");
    EXPECT_EQ(testsupport::logMessages(), std::vector<std::string>{"100% %d %s"});
}

TEST(LogManager, WithoutFlushingALineWaitsInTheBufferWithFlushingItIsOnDisk) {
    ql::LogManager& log = ql::LogManager::getInstance();
    log.startUp();
    log.setFlush(false);
    log.writeLog("buffered");
    // Without flushing, the written line waits in the stream's buffer and the file is still empty.
    EXPECT_EQ(rawLog(), "");
    // Turning flushing on writes out what waited ("I STARTED" at start-up).
    log.setFlush(true);
    EXPECT_EQ(testsupport::logMessages(), std::vector<std::string>{"buffered"});
    log.writeLog("flushed");
    EXPECT_EQ(testsupport::logMessages(), (std::vector<std::string>{"buffered", "flushed"}));
}

TEST(LogManager, StartUpEmptiesAnOldLogAndWritingWithoutAFileIsHarmless) {
    testsupport::writeFile(ql::LOG_FILE_NAME, "old line\n");
    ql::LogManager& log = ql::LogManager::getInstance();
    // Writing with no open log returns 0 and writes nowhere.
    EXPECT_EQ(log.writeLog("before start"), 0);
    log.startUp();
    log.setFlush(true);
    // Start-up empties the old file rather than appending to it.
    EXPECT_EQ(rawLog(), "");
    log.shutDown();
    EXPECT_EQ(log.writeLog("after shut-down"), 0);
    // After shut-down the file stays as it was.
    EXPECT_EQ(rawLog(), "");
}

// A log path that is not a regular file is never opened: a FIFO would block
// the program (or, with a reader, swallow the log), a directory or a device
// is no log. Each is said once on stderr, and the program runs on without.
struct OddLogCase {
    const char* name;
    // Builds the odd path before startUp runs.
    void (*make)(const char* path);
    bool reader; // a FIFO with a reader opens for writing; one without blocks
};

// Names the case in gtest's output instead of a byte dump of the struct.
void PrintTo(const OddLogCase& c, std::ostream* os) {
    *os << c.name;
}

class LogPathNotAFile : public ::testing::TestWithParam<OddLogCase> {};

TEST_P(LogPathNotAFile, IsNotOpenedAndIsSaidOnceOnStderr) {
    GetParam().make(ql::LOG_FILE_NAME);
    // O_NONBLOCK lets the test open a FIFO's read end with no writer present; without it this open
    // would itself block. In cases without a reader, -1 marks that there is none.
    const int reader = GetParam().reader ? open(ql::LOG_FILE_NAME, O_RDONLY | O_NONBLOCK) : -1;
    ql::LogManager& log = ql::LogManager::getInstance();
    // A hang guard, not a wait: the open must come back at once.
    alarm(60);
    ::testing::internal::CaptureStderr();
    // startUp must refuse with -1 at once; if the open blocked, the pending alarm's SIGALRM would
    // end the process instead of letting the run hang.
    EXPECT_EQ(log.startUp(), -1);
    // Writing with the log refused still returns 0.
    EXPECT_EQ(log.writeLog("nowhere to go %d", 1), 0);
    EXPECT_EQ(log.startUp(), -1); // a restarted log says nothing more
    // One stderr line in all, though startUp ran twice on the same path; it names the program, the
    // path and the reason.
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Cancels the alarm once the opens have come back.
    alarm(0);
    EXPECT_EQ(said, "quillon: cannot write the log quillon.log: not a regular file; running without a log\n");
    // The failure text stays available after start-up and names the path.
    EXPECT_NE(log.getOpenFailure().find("quillon.log"), std::string::npos);
    if (reader >= 0) {
        char byte;
        // On the non-blocking read end, read returns 0 at end of file or -1 with EAGAIN; either
        // way, no byte of the log reached the FIFO.
        EXPECT_LE(read(reader, &byte, 1), 0) << "the FIFO received the log";
        close(reader);
    }
    // Shut down so the next test starts from a closed log.
    log.shutDown();
}

// Test names come from each case's name, so a failure reads as
// Paths/LogPathNotAFile.FifoWithReader and the like.
INSTANTIATE_TEST_SUITE_P(
    Paths, LogPathNotAFile,
    ::testing::Values(
        OddLogCase{"Directory", [](const char* path) { std::filesystem::create_directory(path); }, false},
        OddLogCase{"FifoWithoutReader", [](const char* path) { ASSERT_EQ(mkfifo(path, 0600), 0); }, false},
        OddLogCase{"FifoWithReader", [](const char* path) { ASSERT_EQ(mkfifo(path, 0600), 0); }, true},
        OddLogCase{"LinkToADevice", [](const char* path) { ASSERT_EQ(symlink("/dev/null", path), 0); },
                   false},
        OddLogCase{"LinkToAFifoWithReader",
                   [](const char* path) {
                       // The FIFO lives under another name and the log path only links to it; the
                       // test's reader, opened through the log path, reaches it by way of the
                       // link.
                       ASSERT_EQ(mkfifo("elsewhere", 0600), 0);
                       ASSERT_EQ(symlink("elsewhere", path), 0);
                   },
                   true}),
    [](const ::testing::TestParamInfo<OddLogCase>& info) { return std::string(info.param.name); });

TEST(LogManager, AnotherFailingPathIsSaidAgainAndAToolNamesItsOwnLog) {
    ql::LogManager& log = ql::LogManager::getInstance();
    // Changing the program name also moves the default path to that name plus .log, and stderr
    // lines start with it.
    log.setProgram("quillon-lint");
    EXPECT_EQ(log.getFilePath(), "quillon-lint.log");
    log.setFilePath("missing/x.log");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(log.startUp(), -1);
    log.setFilePath("missing/y.log");
    // Each new failing path gets its own stderr line; only a repeat of the same path stays quiet.
    EXPECT_EQ(log.startUp(), -1);
    EXPECT_EQ(
        ::testing::internal::GetCapturedStderr(),
        "quillon-lint: cannot write the log missing/x.log: No such file or directory; running without a log\n"
        "quillon-lint: cannot write the log missing/y.log: No such file or directory; running without a "
        "log\n");
    // An empty path is a choice made and said elsewhere: no word here.
    log.setFilePath("");
    ::testing::internal::CaptureStderr();
    // An empty path refuses start-up without any stderr line.
    EXPECT_EQ(log.startUp(), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(LogManager, AFilePathSetBeforeStartUpIsWhereTheLogGoesAndNotTheWorkingDirectory) {
    std::filesystem::create_directory("state");
    ql::LogManager& log = ql::LogManager::getInstance();
    // The default path is LOG_FILE_NAME.
    EXPECT_EQ(log.getFilePath(), ql::LOG_FILE_NAME);
    log.setFilePath("state/game.log");
    // The path is relative to the working directory, so the state directory made above must exist
    // before startUp.
    ASSERT_EQ(log.startUp(), 0);
    log.setFlush(true);
    log.writeLog("I STARTED");
    log.shutDown();
    std::ifstream file("state/game.log");
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_TRUE(isStamped(line, "I STARTED")) << line;
    // Nothing was created under the default name.
    EXPECT_FALSE(std::filesystem::exists(ql::LOG_FILE_NAME));
    // An empty path opens nothing; writing stays harmless.
    log.setFilePath("");
    EXPECT_EQ(log.startUp(), -1);
    EXPECT_EQ(log.writeLog("nowhere"), 0);
}

// One parameterised case: the messages passed to writeLog in order, and the message lines expected
// in the file.
struct RepeatCase {
    const char* name;
    std::vector<std::string> written;
    std::vector<std::string> logged; // after the log is closed
};

void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << c.name;
}

class LogRepeats : public ::testing::TestWithParam<RepeatCase> {};

// Identical consecutive messages: three copies are written, the rest counted
// and reported in one line when another message comes or the log closes.
TEST_P(LogRepeats, OnlyTheFirstCopiesOfARunAreWrittenAndTheRestCounted) {
    ql::LogManager& log = ql::LogManager::getInstance();
    log.startUp();
    log.setFlush(true);
    // Each message goes through "%s", so its text is logged as it stands.
    for (const std::string& message : GetParam().written) log.writeLog("%s", message.c_str());
    // Shut down before reading, so a count still pending at the end of a run gets written.
    log.shutDown();
    EXPECT_EQ(testsupport::logMessages(), GetParam().logged);
}

// Returns count copies of message; count must not be negative, since it is cast to size_t.
std::vector<std::string> copies(int count, const std::string& message) {
    return std::vector<std::string>(static_cast<size_t>(count), message);
}

// Concatenates the parts in order, to build an expected log out of runs.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const char* const BAD = "Couldnt determine line.";
// R is how many copies of a run are written before counting starts.
constexpr int R = ql::REPEATS_WRITTEN;

// With R copies nothing is counted, and one more gives the singular "1 more time". A run of 100000
// writes R lines and one count of 100000 - R. A different message writes the pending count before
// itself, and the next run of the old message again gets R written copies. Interleaved a, b, then
// R a and R b are all written, because each new message starts its run from zero. Messages equal
// for 300 characters still differ, so the comparison covers the whole text.
INSTANTIATE_TEST_SUITE_P(
    Runs, LogRepeats,
    ::testing::Values(RepeatCase{"CopiesUpToTheBoundAreAllWritten", copies(R, BAD), copies(R, BAD)},
                      RepeatCase{"TheFirstCopyPastTheBoundIsCounted", copies(R + 1, BAD),
                                 join({copies(R, BAD), {"previous message repeated 1 more time"}})},
                      RepeatCase{"ALongRunIsOneLine", copies(100000, BAD),
                                 join({copies(R, BAD),
                                       {"previous message repeated " + std::to_string(100000 - R) +
                                        " more times"}})},
                      RepeatCase{"AnotherMessageEndsTheRun",
                                 join({copies(R + 2, BAD), {"NO END TOKEN"}, copies(R + 2, BAD)}),
                                 join({copies(R, BAD),
                                       {"previous message repeated 2 more times", "NO END TOKEN"},
                                       copies(R, BAD),
                                       {"previous message repeated 2 more times"}})},
                      RepeatCase{"InterleavedMessagesAreAllWritten",
                                 join({copies(1, "a"), copies(1, "b"), copies(R, "a"), copies(R, "b")}),
                                 join({copies(1, "a"), copies(1, "b"), copies(R, "a"), copies(R, "b")})},
                      RepeatCase{"MessagesThatDifferOnlyAfterManyCharactersAreDifferent",
                                 {std::string(300, 'x') + "1", std::string(300, 'x') + "2",
                                  std::string(300, 'x') + "1", std::string(300, 'x') + "2"},
                                 {std::string(300, 'x') + "1", std::string(300, 'x') + "2",
                                  std::string(300, 'x') + "1", std::string(300, 'x') + "2"}}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

TEST(LogManager, TheSameTextFromDifferentFormatsIsOneRun) {
    ql::LogManager& log = ql::LogManager::getInstance();
    log.startUp();
    log.setFlush(true);
    for (int i = 0; i < R; ++i) log.writeLog("sprite '%s' not found", "cube");
    // Same text as the formatted calls, so it extends their run and is counted, though its format
    // string differs.
    log.writeLog("%s", "sprite 'cube' not found");
    // A different value gives different text, which ends the run and writes its count first.
    log.writeLog("sprite '%s' not found", "spike");
    log.shutDown();
    EXPECT_EQ(testsupport::logMessages(),
              join({copies(R, "sprite 'cube' not found"),
                    {"previous message repeated 1 more time", "sprite 'spike' not found"}}));
}

TEST(LogManager, TheCountWaitsForTheNextMessageOrTheCloseAndIsStamped) {
    ql::LogManager& log = ql::LogManager::getInstance();
    log.startUp();
    log.setFlush(true);
    // R + 7 writes: R copies written, 7 held in the pending count.
    for (int i = 0; i < R + 7; ++i) log.writeLog("%s", BAD);
    // Flushed: the copies up to the bound are on disk, the count not yet.
    EXPECT_EQ(testsupport::logMessages(), copies(R, BAD));
    // Closing writes the pending count as its own stamped line.
    log.shutDown();
    const std::string text = rawLog();
    std::vector<std::string> lines;
    // Splits on newlines; anything after the last newline would be dropped, so every line must be
    // complete.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // R copies plus one count line.
    ASSERT_EQ(lines.size(), static_cast<size_t>(R + 1)) << text;
    for (int i = 0; i < R; ++i) EXPECT_TRUE(isStamped(lines[static_cast<size_t>(i)], BAD)) << lines[i];
    EXPECT_TRUE(isStamped(lines.back(), "previous message repeated 7 more times")) << lines.back();

    // A new log starts with no run: the first copy of the same message is written.
    log.startUp();
    log.setFlush(true);
    log.writeLog("%s", BAD);
    log.shutDown();
    EXPECT_EQ(testsupport::logMessages(), std::vector<std::string>{BAD});
}

} // namespace
