#include "LogManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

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
    EXPECT_TRUE(std::regex_match(
        text, std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]: I STARTED\n"
                         "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]: sprite 'cube' has 3 frames\n")))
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

} // namespace
