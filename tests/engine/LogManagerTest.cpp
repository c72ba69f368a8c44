#include "LogManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

// True when the line is "HH:MM:SS: " followed by the message.
bool isStamped(const std::string& line, const std::string& message) {
    if (line.size() != 10 + message.size() || line.compare(10, std::string::npos, message) != 0) return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!std::isdigit(static_cast<unsigned char>(line[static_cast<size_t>(i)]))) return false;
    return line[2] == ':' && line[5] == ':' && line[8] == ':' && line[9] == ' ';
}

std::string rawLog() {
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
    ASSERT_EQ(log.startUp(), 0);
    log.setFlush(true);
    log.writeLog("I STARTED");
    log.writeLog("sprite '%s' has %d frames", "cube", 3);
    const std::string text = rawLog();
    ASSERT_EQ(text.back(), '\n');
    const size_t firstEnd = text.find('\n');
    EXPECT_TRUE(isStamped(text.substr(0, firstEnd), "I STARTED")) << text;
    EXPECT_TRUE(
        isStamped(text.substr(firstEnd + 1, text.size() - firstEnd - 2), "sprite 'cube' has 3 frames"))
        << text;
}

TEST(LogManager, AValueWithAPercentSignIsWrittenLiterally) {
    ql::LogManager& log = ql::LogManager::getInstance();
    log.startUp();
    log.setFlush(true);
    log.writeLog("%s", "100% %d %s");
    EXPECT_EQ(testsupport::logMessages(), std::vector<std::string>{"100% %d %s"});
}

TEST(LogManager, WithoutFlushingALineWaitsInTheBufferWithFlushingItIsOnDisk) {
    ql::LogManager& log = ql::LogManager::getInstance();
    log.startUp();
    log.setFlush(false);
    log.writeLog("buffered");
    EXPECT_EQ(rawLog(), "");
    log.setFlush(true);
    log.writeLog("flushed");
    EXPECT_EQ(testsupport::logMessages(), (std::vector<std::string>{"buffered", "flushed"}));
}

TEST(LogManager, StartUpEmptiesAnOldLogAndWritingWithoutAFileIsHarmless) {
    testsupport::writeFile(ql::LOG_FILE_NAME, "old line\n");
    ql::LogManager& log = ql::LogManager::getInstance();
    EXPECT_EQ(log.writeLog("before start"), 0);
    log.startUp();
    log.setFlush(true);
    EXPECT_EQ(rawLog(), "");
    log.shutDown();
    EXPECT_EQ(log.writeLog("after shut-down"), 0);
    EXPECT_EQ(rawLog(), "");
}

TEST(LogManager, ALogThatCannotBeOpenedFailsStartUpAndWritingIsHarmless) {
    std::filesystem::create_directory(ql::LOG_FILE_NAME); // a directory cannot be opened for writing
    ql::LogManager& log = ql::LogManager::getInstance();
    EXPECT_EQ(log.startUp(), -1);
    EXPECT_EQ(log.writeLog("nowhere to go %d", 1), 0);
    log.shutDown();
    std::filesystem::remove(ql::LOG_FILE_NAME);
}

} // namespace
