// Reading level files: the header, the placement lines, the keyword dispatch,
// the end tokens and the tag readers, with the exact log lines of each fault.
#include "DisplayWords.h"
#include "LevelFileFixture.h"
#include "LevelParser.h"
#include "TagReaders.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using levelfile::header;
using levelfile::level;
using levelfile::LevelFileTest;
using levelfile::Messages;

// One placement line, the player position expected after loading it, and whether the vector reader
// rejects the line with its message.
struct VectorCase {
    const char* line;
    ql::Vector expected;
    bool rejected;
};

TEST_F(LevelFileTest, SpawnLinesGiveThePlayersPosition) {
    // As the expectations show, the tag may be followed by a blank, colon or equals sign;
    // "spawnpoint 5,20" is still accepted but reads x as 0, "3.7" truncates to 3, a missing y is 0
    // and a trailing carriage return is ignored, while a different or capitalised tag is rejected
    // and leaves (0, 0).
    const VectorCase cases[] = {
        {"spawn 5,20", {5, 20}, false},  {"spawn:5,20", {5, 20}, false},      {"spawn=5,20", {5, 20}, false},
        {"spawn 5", {5, 0}, false},      {"spawn -3,4", {-3, 4}, false},      {"spawn 3.7,2", {3, 2}, false},
        {"spawn 5, 20", {5, 20}, false}, {"spawnpoint 5,20", {0, 20}, false}, {"spawn", {0, 0}, true},
        {"pos 5,20", {0, 0}, true},      {"spawn 5,20\r", {5, 20}, false},    {"Spawn 5,20", {0, 0}, true},
    };
    for (const VectorCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Reset before each load so that every result, including a rejection's (0, 0), comes from
        // this case and not from the last one.
        parser->player.setPosition(ql::Vector(-10, -10));
        // The exit line has no line feed after it, because a final line feed would add a "Couldnt
        // determine line." message.
        const Messages log = load(header() + "eol\n" + c.line + "\nfin 70,20");
        EXPECT_EQ(parser->player.getPosition(), c.expected);
        const Messages expected =
            c.rejected ? Messages{"Error parsing sprite file...not right tag."} : Messages{};
        EXPECT_EQ(log, expected);
    }
}

TEST_F(LevelFileTest, RealTagTakesTheLongestDecimalPrefix) {
    struct RealCase {
        const char* line;
        float expected;
        bool rejected;
    };
    // A number is read from the longest decimal prefix: "2e1x" gives 20, "1e" gives 1 and "3."
    // gives 3. Text with no such prefix, including hex and "inf", gives 0 and logs nothing. Only a
    // missing or wrong tag returns -1 and logs "NOT RIGHT TAG".
    const RealCase cases[] = {
        {"sinten -1.5", -1.5f, false}, {"sinten  .25", 0.25f, false}, {"sinten 2e1x", 20.0f, false},
        {"sinten 1e", 1.0f, false},    {"sinten 3.", 3.0f, false},    {"sinten abc", 0.0f, false},
        {"sinten 0x10", 0.0f, false},  {"sinten inf", 0.0f, false},   {"sinten -", 0.0f, false},
        {"sinten:0.1", 0.1f, false},   {"sinten", -1.0f, true},       {"sintex 2", -1.0f, true},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.line);
        // A second line follows so that the check below can prove the reader took exactly one
        // line.
        std::istringstream stream(std::string(c.line) + "\nnext line\n");
        // The shared log only grows, so this call's messages are the ones after the recorded size.
        const size_t before = testsupport::logMessages().size();
        EXPECT_EQ(readRealTag(stream, "sinten"), c.expected);
        const Messages all = testsupport::logMessages();
        EXPECT_EQ(Messages(all.begin() + static_cast<long>(before), all.end()),
                  c.rejected ? Messages{"NOT RIGHT TAG"} : Messages{});
        // Exactly one line was used, whatever it held.
        std::string rest;
        std::getline(stream, rest);
        EXPECT_EQ(rest, "next line");
    }
}

TEST_F(LevelFileTest, PlacementOnlyFileAndTheFinalLineFeed) {
    // Nonzero speeds show that a load stops the player as well as placing it.
    parser->player.horizontalSpeed = 0.8f;
    parser->player.verticalSpeed = -0.4f;
    // A file with no records must add no object to the world.
    const int objectsBefore = ql::WorldManager::getInstance().getAllObjects().getCount();

    // level() ends the fin line with a line feed, so the loop reads one more, empty line, which
    // matches no keyword and logs once.
    EXPECT_EQ(load(level("")), Messages{"Couldnt determine line."});
    EXPECT_EQ(parser->player.getPosition(), ql::Vector(5, 20));
    EXPECT_EQ(parser->player.horizontalSpeed, 0.0f);
    EXPECT_EQ(parser->player.verticalSpeed, 0.0f);
    EXPECT_EQ(parser->exit.getPosition(), ql::Vector(70, 20));
    EXPECT_EQ(ql::WorldManager::getInstance().getAllObjects().getCount(), objectsBefore);

    // Without a line feed after the last line the loop ends without a word.
    EXPECT_EQ(load(header() + "eol\nspawn 5,20\nfin 70,20"), Messages{});
    // Same with a record's end token last.
    EXPECT_EQ(load(level("cube\ncpos 3,3\neoc")), Messages{});
    // The same empty last line appears after an end token that is followed by a line feed.
    EXPECT_EQ(load(level("cube\ncpos 3,3\neoc\n")), Messages{"Couldnt determine line."});
}

TEST_F(LevelFileTest, BrokenHeadersLeaveTheLevelEmpty) {
    const std::string records = "spawn 5,20\nfin 70,20\ncube\ncpos 3,3\neoc\n";
    // Each case must log only the missing end-of-header message. The CRLF case fails on its
    // capitalised token, since later tests show CRLF line ends read like LF ones.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"23 header lines", header(23) + "eol\n" + records},          {"no eol", header() + records},
        {"eol with a blank", header() + "eol \n" + records},          {"empty file", ""},
        {"CRLF header, wrong token", header() + "EOL\r\n" + records},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These positions are ones no file here sets, so any change would show that the load went
        // past the header.
        parser->player.setPosition(ql::Vector(12, 3));
        parser->exit.setPosition(ql::Vector(40, 4));
        EXPECT_EQ(load(c.text), Messages{"No end level token."});
        EXPECT_EQ(parser->player.getPosition(), ql::Vector(12, 3));
        EXPECT_EQ(parser->exit.getPosition(), ql::Vector(40, 4));
        EXPECT_EQ(parser->levelObjects.getCount(), 0);
    }

    // A missing file, a directory and a FIFO (which would block a reader
    // until something writes to it) all read as a file with no lines.
    ::mkdir("a level that is a folder.txt", 0755);
    ::unlink("a level that is a fifo.txt");
    // The name is unlinked first because mkfifo fails if the name already exists.
    ASSERT_EQ(::mkfifo("a level that is a fifo.txt", 0644), 0);
    // Each of these paths must give the same single message as an empty file.
    for (const char* path :
         {"no such level file.txt", "a level that is a folder.txt", "a level that is a fifo.txt"}) {
        SCOPED_TRACE(path);
        const size_t before = testsupport::logMessages().size();
        parser->loadLevel(path);
        const Messages all = testsupport::logMessages();
        EXPECT_EQ(Messages(all.begin() + static_cast<long>(before), all.end()),
                  Messages{"No end level token."});
    }
    ::unlink("a level that is a fifo.txt");
    ::rmdir("a level that is a folder.txt");
}

TEST_F(LevelFileTest, EveryKeywordCreatesItsClass) {
    // The end tokens are shared between records: button and belt both end with "eob", and gun and
    // words both end with "eog".
    const std::string body = "button\nbpos 1,1\nbtime 5\nbtrigs 0\neob\n"
                             "spike\nsdir 0\nspos 2,2\neos\n"
                             "cube\ncpos 3,3\neoc\n"
                             "horizontal\nhlength 4\nhpos 4,4\neoh\n"
                             "vertical\nvlength 4\nvpos 5,5\neov\n"
                             "moving\nmlength 2\nminvis 0\nmtriggers 1\nmpos 6,6\neom\n"
                             "movingp\nmlength 2\nminvis 0\nmtriggers 1\nmpos 7,7\neom\n"
                             "spring\nsinten -1.0\nspos 8,8\neosp\n"
                             "belt\nbinten 0.5\nbpos 9,9\neob\n"
                             "gun\ngdir 1\ngpos 10,10\neog\n"
                             "words\nWwords hello\nwpos 11,11\neog\n"
                             "twoway\ntwpos 12,12\ntwrpos 20,12\ntwlpos 4,12\neotw";
    const Messages log = load(level(body));
    // No reader may reject a tag, and no record may miss its end token.
    for (const std::string& message : log) EXPECT_EQ(message.find("not right tag"), std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), "No end button token"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Couldnt determine line."), 0);
    EXPECT_EQ(levelTypes(), (std::vector<std::string>{
                                "Button", "Spike", "Cube", "HorizontalWall", "VerticalWall", "MovingWall",
                                "MovingPlatform", "Spring", "Belt", "GunEnemy", "Object", "TwoWayEnemy"}));
    // Positions come from the records, in file order.
    for (int i = 0; i < parser->levelObjects.getCount(); ++i) {
        // The records are laid out so that record i stands at (i + 1, i + 1). For example, the
        // gun, the tenth record, is at (10, 10).
        const float cell = static_cast<float>(i + 1);
        EXPECT_EQ(parser->levelObjects[i]->getPosition(), ql::Vector(cell, cell)) << i;
    }
    // The words record reports the type "Object", but it must still be a DisplayWords that holds
    // its text.
    auto* words = dynamic_cast<DisplayWords*>(parser->levelObjects[10]);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->words, "hello");
}

TEST_F(LevelFileTest, UnknownLinesAreLoggedOneByOne) {
    // An unknown record's body lines are each tried as keywords; the cube
    // after it is read normally.
    const Messages log = load(level("ladder\nlpos 3,3\neol\n\nMoving\nmoving \n"
                                    "cube\ncpos 3,3\neoc"));
    // Keywords match exactly. Each of ladder, lpos, eol, the blank line, "Moving" and "moving "
    // with its trailing blank is logged once, which gives six messages.
    EXPECT_EQ(log, Messages(6, "Couldnt determine line."));
    EXPECT_EQ(levelTypes(), std::vector<std::string>{"Cube"});
}

TEST_F(LevelFileTest, MissingEndLineSwallowsTheNextKeyword) {
    // The wall's end line is the cube's keyword: the wall stays, the cube's
    // body is read as keyword lines.
    const Messages log = load(level("horizontal\nhlength 5\nhpos 0,1\ncube\ncpos 1,1\neoc\n"
                                    "words\nWwords hint\nwpos 40,2\neow\n"
                                    "vertical\nvlength 3\nvpos 2,2\neov"));
    // The wall takes "cube" as its end line and logs once. Then "cpos 1,1" and "eoc" are each
    // unknown. The words record ends with "eow" instead of "eog", so it logs, yet it is kept.
    EXPECT_EQ(log, (Messages{"No end button token", "Couldnt determine line.", "Couldnt determine line.",
                             "No end button token"}));
    EXPECT_EQ(levelTypes(), (std::vector<std::string>{"HorizontalWall", "Object", "VerticalWall"}));
}

TEST_F(LevelFileTest, FileEndingInsideARecord) {
    struct EndCase {
        const char* name;
        const char* body;
        Messages expected;
    };
    // Each reader that meets end of file logs its own message and the end check follows. In the
    // last case a final "mlength 4" with no line feed is still read, and minvis, mtriggers and
    // mpos then fail. For the triggers case, btrigs 3 asks for three trigger lines: only one is
    // present, so the vector reader fails twice.
    const EndCase cases[] = {
        {"after bpos", "button\nbpos 3,4\n", {"NOT RIGHT TAG", "NOT RIGHT TAG", "No end button token"}},
        {"inside the triggers",
         "button\nbpos 3,4\nbtime 9\nbtrigs 3\nptrig 1,1\n",
         {"Error parsing sprite file...not right tag.", "Error parsing sprite file...not right tag.",
          "No end button token"}},
        {"moving wall without a line feed",
         "moving\nmlength 4",
         {"NOT RIGHT TAG", "NOT RIGHT TAG", "Error parsing sprite file...not right tag.",
          "No end button token"}},
        {"spring",
         "spring\n",
         {"NOT RIGHT TAG", "Error parsing sprite file...not right tag.", "No end button token"}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each load so that the count below holds this case's objects alone.
        parser->levelObjects.clear();
        EXPECT_EQ(load(level(c.body)), c.expected);
        // The object is created all the same, with the error values.
        ASSERT_EQ(parser->levelObjects.getCount(), 1);
    }
    // The last case loaded is the spring, which its failed position reader placed at (0, 0).
    auto* spring = parser->levelObjects[0];
    EXPECT_EQ(spring->getType(), "Spring");
    EXPECT_EQ(spring->getPosition(), ql::Vector(0, 0));
}

TEST_F(LevelFileTest, EveryBodyLineWithTheWrongTagLogsItsReadersMessage) {
    const std::string vectorMessage = "Error parsing sprite file...not right tag.";
    const std::string tagMessage = "NOT RIGHT TAG";
    struct WrongCase {
        const char* keyword;
        int bodyLines;
        const char* endToken;
        Messages expected;
    };
    // The order of messages gives each body line's reader: the vector reader for positions and
    // triggers, and the tag reader for numbers. For example, a button reads bpos as a vector and
    // then btime and btrigs as numbers.
    const WrongCase cases[] = {
        {"button", 3, "eob", {vectorMessage, tagMessage, tagMessage}},
        {"spike", 2, "eos", {tagMessage, vectorMessage}},
        {"cube", 1, "eoc", {vectorMessage}},
        {"horizontal", 2, "eoh", {tagMessage, vectorMessage}},
        {"vertical", 2, "eov", {tagMessage, vectorMessage}},
        {"moving", 4, "eom", {tagMessage, tagMessage, tagMessage, vectorMessage}},
        {"movingp", 4, "eom", {tagMessage, tagMessage, tagMessage, vectorMessage}},
        {"spring", 2, "eosp", {tagMessage, vectorMessage}},
        {"belt", 2, "eob", {tagMessage, vectorMessage}},
        {"gun", 2, "eog", {tagMessage, vectorMessage}},
        {"words", 2, "eog", {tagMessage, vectorMessage}},
        {"twoway", 3, "eotw", {vectorMessage, vectorMessage, vectorMessage}},
    };
    for (const WrongCase& c : cases) {
        SCOPED_TRACE(c.keyword);
        std::string body = std::string(c.keyword) + "\n";
        // "tag 1,1" carries no reader's tag, so every body line fails.
        for (int i = 0; i < c.bodyLines; ++i) body += "tag 1,1\n";
        body += c.endToken;
        parser->levelObjects.clear();
        EXPECT_EQ(load(level(body)), c.expected);
        EXPECT_EQ(parser->levelObjects.getCount(), 1);
    }

    // The exit's line is read like the spawn's: a wrong tag puts it at (0, 0).
    parser->exit.setPosition(ql::Vector(40, 4));
    // "exit" is not the expected tag, so the exit is placed like a rejected spawn.
    EXPECT_EQ(load(header() + "eol\nspawn 5,20\nexit 70,20"), Messages{vectorMessage});
    EXPECT_EQ(parser->exit.getPosition(), ql::Vector(0, 0));
}

TEST_F(LevelFileTest, CarriageReturnLineEndsReadAlike) {
    std::string text = level("cube\ncpos 3,3\neoc\nwords\nWwords two words\nwpos 40,2\neog\n");
    std::string crlf;
    // Every line feed becomes CR LF, including the final one.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The result is the same as for LF text: the empty final line logs once and the text is read
    // without its carriage return.
    EXPECT_EQ(load(crlf), Messages{"Couldnt determine line."});
    EXPECT_EQ(levelTypes(), (std::vector<std::string>{"Cube", "Object"}));
    EXPECT_EQ(dynamic_cast<DisplayWords*>(parser->levelObjects[1])->words, "two words");
}

TEST_F(LevelFileTest, ACarriageReturnWithNoLineFeedAfterItIsPartOfTheLastLine) {
    // With no line feed after it, the carriage return stays in "eoc\r", so the end token does not
    // match. Followed by a line feed, it is stripped as usual and only the empty last line logs.
    EXPECT_EQ(load(level("cube\ncpos 3,3\neoc\r")), Messages{"No end button token"});
    EXPECT_EQ(load(level("cube\ncpos 3,3\neoc\r\n")), Messages{"Couldnt determine line."});
}

} // namespace
