// The lint's reading of level files against the loader's own: both walk the
// level grammar, and on every file the lint must name exactly the messages
// the loader logs, in order, on the lines that cause them.
#include "LevelRecordReader.h"
#include "LevelParser.h"
#include "LogManager.h"
#include "RegularFile.h"
#include "Session.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Messages = std::vector<std::string>;

const std::string SOURCE = QUILLON_SOURCE_DIR;

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// What one load writes to the log, each copy the log held back and only
// counted written out.
Messages loaderMessages(const std::string& path) {
    LevelParser& parser = LevelParser::getInstance();
    parser.clearLevel();
    ql::WorldManager::getInstance().deleteQueued();
    const size_t before = testsupport::logMessages().size();
    parser.loadLevel(path);
    // A different message makes the log write the count of the copies held back.
    ql::LogManager::getInstance().writeLog("load done");
    const Messages all = testsupport::logMessages();
    Messages messages;
    const std::string repeated = "previous message repeated ";
    for (size_t i = before; i + 1 < all.size(); ++i) {
        if (all[i].compare(0, repeated.size(), repeated) == 0 && !messages.empty())
            messages.insert(messages.end(), std::stoul(all[i].substr(repeated.size())), messages.back());
        else
            messages.push_back(all[i]);
    }
    return messages;
}

// The loader's messages the lint names: 'loader: "message"', or
// 'loader: "message" N times'.
Messages lintMessages(const std::vector<LintProblem>& problems) {
    Messages messages;
    const std::string quote = "loader: \"";
    for (const LintProblem& problem : problems) {
        if (problem.message.compare(0, quote.size(), quote) != 0) continue;
        const size_t end = problem.message.find('"', quote.size());
        const std::string message = problem.message.substr(quote.size(), end - quote.size());
        const std::string rest = problem.message.substr(end + 1);
        const size_t times = rest.size() > 1 && rest[0] == ' ' ? std::stoul(rest.substr(1)) : 1;
        messages.insert(messages.end(), times, message);
    }
    return messages;
}

TEST(LevelRecordReader, NamesEveryMessageTheLoaderLogsOnEveryKnownFile) {
    Session session;
    std::vector<std::string> files = filesIn(SOURCE + "/fuzz/corpus/level");
    for (const std::string& folder : {SOURCE + "/Resources/levels", testsupport::testData("levels")})
        for (const std::string& file : filesIn(folder)) files.push_back(file);
    ASSERT_GT(files.size(), 100u);
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        std::string bytes, reason;
        ASSERT_TRUE(RegularFile::read(path, bytes, reason)) << reason;
        std::vector<LintProblem> problems;
        LevelRecordReader reader(path, problems);
        const bool body = reader.read(bytes);
        const Messages loader = loaderMessages(path);
        EXPECT_EQ(lintMessages(problems), loader);
        if (body) {
            EXPECT_EQ(reader.records.size(),
                      static_cast<size_t>(LevelParser::getInstance().levelObjects.getCount()));
        }
    }
}

std::string level(const std::string& body) {
    return std::string(24, '\n') + "eol\nspawn 5,20\nfin 70,20\n" + body;
}

std::string listed(const std::vector<LintProblem>& problems) {
    std::string all;
    for (const LintProblem& problem : problems) all += problem.toString() + "\n";
    return all;
}

// Records start on line 28.
TEST(LevelRecordReader, ATriggerListCutShortByTheEndIsReadUntilTheButtonIsFull) {
    // The loader reads the two missing triggers past the end (two messages,
    // two triggers at (0, 0)); with a count in the billions it stops once
    // the button holds all it can.
    const struct {
        const char* count;
        const char* end;
        std::string message;
    } cases[] = {
        {"3", "\n", "loader: \"Error parsing sprite file...not right tag.\" 2 times: expected 2 more lines"},
        {"3", "", "loader: \"Error parsing sprite file...not right tag.\" 2 times: expected 2 more lines"},
        {"2", "\n",
         "loader: \"Error parsing sprite file...not right tag.\": expected \"ptrig x,y\", got \"\""},
        {"2000000000", "\n",
         "loader: \"Error parsing sprite file...not right tag.\" 4999 times: expected 4999 more lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + (*c.end ? " with a final line feed" : ""));
        std::vector<LintProblem> problems;
        const std::string path = "level.txt"; // the reader keeps a reference
        LevelRecordReader reader(path, problems);
        ASSERT_TRUE(reader.read(
            level(std::string("button\nbpos 3,4\nbtime 9\nbtrigs ") + c.count + "\nptrig 1,1" + c.end)));
        ASSERT_EQ(problems.size(), 2u) << listed(problems);
        EXPECT_EQ(problems[0].line, 33);
        EXPECT_EQ(problems[0].message.compare(0, c.message.size(), c.message), 0) << problems[0].message;
        EXPECT_EQ(problems[1].message, "loader: \"No end button token\": expected \"eob\", got \"\"");
        // The triggers the loader keeps: (1, 1), then (0, 0) once for all
        // the reads past the end.
        ASSERT_EQ(reader.records.size(), 1u);
        const std::vector<LintField>& fields = reader.records[0].fields;
        ASSERT_EQ(fields.size(), 5u);
        EXPECT_EQ(fields[3].vector, ql::Vector(1, 1));
        EXPECT_EQ(fields[4].vector, ql::Vector(0, 0));
        EXPECT_EQ(fields[4].line, 33);
    }
}

TEST(LevelRecordReader, TriggersPastWhatAButtonKeepsAreDropped) {
    std::string body = "button\nbpos 3,4\nbtime 9\nbtrigs 5003\n";
    for (int i = 0; i < 5003; ++i) body += "ptrig " + std::to_string(i) + ",1\n";
    std::vector<LintProblem> problems;
    const std::string path = "level.txt"; // the reader keeps a reference
    LevelRecordReader reader(path, problems);
    ASSERT_TRUE(reader.read(level(body + "eob")));
    ASSERT_EQ(problems.size(), 1u) << listed(problems).substr(0, 2000);
    // Line 32 holds the first trigger.
    EXPECT_EQ(problems[0].line, 32 + 5000);
    EXPECT_EQ(problems[0].message,
              "the button keeps the first 5000 \"ptrig\" lines: this one and the 2 after it are dropped");
    ASSERT_EQ(reader.records.size(), 1u);
    EXPECT_EQ(reader.records[0].fields.size(), 3u + 5000u);
    EXPECT_EQ(reader.records[0].fields.back().vector, ql::Vector(4999, 1));
}

} // namespace
