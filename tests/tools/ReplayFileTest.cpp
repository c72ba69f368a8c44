/*
 * Tests ReplayFile's text format. It has leading comment lines, then level, hash and limit header
 * lines, then runs written as a frame count and key names, with "-" for none. The tests cover
 * per-frame key lookup with keysAt and round trips through toText. They also cover a leading byte
 * order mark, fast lookup in very long replays, and errors tagged with their line. Repeated errors
 * are held to fifty listed lines plus a count.
 */
#include "ReplayFile.h"
#include "Keys.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using ql::key::A;
using ql::key::D;
using ql::key::ENTER;
using ql::key::SPACE;

TEST(ReplayFile, ReadsHeaderRunsAndComments) {
    ReplayFile replay;
    // Mixes a CRLF line, a blank line and a comment between runs; only the first comment ends up
    // in comments.
    ASSERT_TRUE(
        replay.parse("# Walk right.\r\nlevel Resources/levels/Alpha Level 1.txt\nhash 9f2c4a1b0e3d5f67\n"
                     "limit 600\n\n30 -\n12 D\n1 D Space\n# jump done\n20 A\n"))
        << replay.errors.front();
    EXPECT_EQ(replay.comments, std::vector<std::string>{"# Walk right."});
    EXPECT_EQ(replay.level, "Resources/levels/Alpha Level 1.txt");
    EXPECT_FALSE(replay.isGame());
    EXPECT_EQ(replay.hash, 0x9f2c4a1b0e3d5f67ULL);
    EXPECT_EQ(replay.limit, 600);
    ASSERT_EQ(replay.runs.size(), 4u);
    // 30 + 12 + 1 + 20 = 63 frames.
    EXPECT_EQ(replay.totalFrames(), 63);
    // Frames count from 1; run boundaries and past the end.
    EXPECT_EQ(replay.keysAt(30), std::vector<int>{});
    EXPECT_EQ(replay.keysAt(31), std::vector<int>{D});
    EXPECT_EQ(replay.keysAt(43), (std::vector<int>{D, SPACE}));
    EXPECT_EQ(replay.keysAt(44), std::vector<int>{A});
    EXPECT_EQ(replay.keysAt(64), std::vector<int>{});
}

TEST(ReplayFile, WritesWhatItReads) {
    ReplayFile replay;
    replay.comments = {"# Whole game."};
    replay.level = ReplayFile::GAME;
    replay.hash = 0xabcULL;
    replay.limit = 90;
    replay.appendFrames(2, {});
    replay.appendFrames(3, {});
    replay.appendFrames(1, {ENTER, D}); // written in the names' order
    const std::string text = replay.toText();
    // The two empty runs merge into "5 -", and the hash is written as sixteen zero-padded hex
    // digits.
    EXPECT_EQ(text, "# Whole game.\nlevel game\nhash 0000000000000abc\nlimit 90\n5 -\n1 D Enter\n");
    ReplayFile again;
    ASSERT_TRUE(again.parse(text));
    EXPECT_TRUE(again.isGame());
    EXPECT_EQ(again.toText(), text);
}

TEST(ReplayFile, SkipsAByteOrderMark) {
    ReplayFile replay;
    ASSERT_TRUE(replay.parse("\xEF\xBB\xBFlevel x.txt\nhash 1\nlimit 5\n2 D\n")) << replay.errors.front();
    EXPECT_EQ(replay.level, "x.txt");
    // Only at the very start: elsewhere it is an unknown line.
    EXPECT_FALSE(replay.parse("level x.txt\n\xEF\xBB\xBFhash 1\nlimit 5\n2 D\n"));
}

TEST(ReplayFile, KeysOfAWholeLongReplayAreFoundInLogTime) {
    // 200,000 one-frame runs: a walk from the first run for every frame
    // takes minutes (2e10 steps); an index takes milliseconds.
    ReplayFile replay;
    const int frames = 200000;
    // Keys alternate every frame, so no two neighbouring runs merge and there are exactly 200,000
    // runs.
    for (int frame = 1; frame <= frames; ++frame)
        replay.appendFrames(1, frame % 2 ? std::vector<int>{D} : std::vector<int>{A});
    ASSERT_EQ(replay.runs.size(), static_cast<size_t>(frames));
    // Processor time, which a loaded machine does not inflate.
    const std::clock_t start = std::clock();
    int seenD = 0;
    for (int frame = 1; frame <= frames; ++frame) seenD += replay.keysAt(frame) == std::vector<int>{D};
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // Odd frames hold D, so half of the frames match.
    EXPECT_EQ(seenD, frames / 2);
    EXPECT_LT(seconds, 5.0);
    // Growing at the end keeps the answers right.
    replay.appendFrames(3, {SPACE});
    replay.appendFrames(2, {SPACE});
    // Frames + 1 to + 5 hold Space; the next frame and frame 0 fall outside every run and give no
    // keys.
    EXPECT_EQ(replay.keysAt(frames + 5), std::vector<int>{SPACE});
    EXPECT_EQ(replay.keysAt(frames + 6), std::vector<int>{});
    EXPECT_EQ(replay.keysAt(0), std::vector<int>{});
}

struct BadReplay {
    const char* text;
    const char* error;
};

void PrintTo(const BadReplay& c, std::ostream* os) {
    *os << c.error;
}

class ReplayFileErrors : public testing::TestWithParam<BadReplay> {};

TEST_P(ReplayFileErrors, AreReportedWithTheirLine) {
    ReplayFile replay;
    EXPECT_FALSE(replay.parse(GetParam().text));
    std::string all;
    for (const std::string& error : replay.errors) all += error + "\n";
    EXPECT_NE(all.find(GetParam().error), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplayFileErrors,
    testing::Values(BadReplay{"hash 1\nlimit 5\n1 -\n", "line 0: no \"level\" line"},
                    BadReplay{"level x\nlimit 5\n", "line 0: no \"hash\" line"},
                    BadReplay{"level x\nhash 1\n", "line 0: no \"limit\" line"},
                    BadReplay{"level x\nhash 12345678901234567\nlimit 5\n", "line 2: hash is not"},
                    BadReplay{"level x\nhash zz\nlimit 5\n", "line 2: hash is not"},
                    BadReplay{"level x\nhash 1\nlimit 0\n", "line 3: limit is not"},
                    BadReplay{"level x\nhash 1\nlimit 5\n3 W\n", "line 4: unknown key \"W\""},
                    BadReplay{"level x\nhash 1\nlimit 5\n3\n", "line 4: a run needs its keys"},
                    BadReplay{"level x\nhash 1\nlimit 5\n3 - D\n", "line 4: a run needs its keys"},
                    BadReplay{"level x\nhash 1\nlimit 5\n0 D\n", "line 4: expected"},
                    BadReplay{"level x\nhash 1\nlimit 5\n2 D D\n", "line 4: key D named twice"},
                    BadReplay{"level x\nlevel y\nhash 1\nlimit 5\n", "line 2: second \"level\" line"},
                    BadReplay{"level x\nhash 1\nlimit 5\nwalk 3\n", "line 4: expected"}),
    [](const testing::TestParamInfo<BadReplay>& info) { return "Case" + std::to_string(info.index); });

// The separator follows every word, the last one included.
std::string repeated(const std::string& word, int times, const std::string& separator) {
    std::string text;
    for (int i = 0; i < times; ++i) text += word + separator;
    return text;
}

// A file that repeats one mistake a hundred thousand times gets a few lines
// and a count, never a line per mistake.
struct Flood {
    const char* name;
    std::string text;
    /// A line that must be among the errors.
    std::string counted;
};

void PrintTo(const Flood& c, std::ostream* os) {
    *os << c.name;
}

class ReplayFileFlood : public testing::TestWithParam<Flood> {};

TEST_P(ReplayFileFlood, IsCountedInOneLine) {
    ReplayFile replay;
    EXPECT_FALSE(replay.parse(GetParam().text));
    std::string all;
    for (const std::string& error : replay.errors) all += error + "\n";
    // Fifty problems and a line of what was not listed, at most.
    EXPECT_LE(replay.errors.size(), 51u) << all.substr(0, 2000);
    EXPECT_NE(all.find(GetParam().counted), std::string::npos) << all.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplayFileFlood,
    testing::Values(
        Flood{"OneKeyNamedOverAndOver", "level x\nhash 1\nlimit 5\n2 " + repeated("D", 100000, " ") + "\n",
              "line 4: key D named twice (99996 more times)"},
        Flood{"ManyBadLines", "level x\nhash 1\nlimit 5\n" + repeated("walk", 100000, "\n"),
              "99950 more problems not listed"},
        Flood{"OneHugeWord", "level x\nhash 1\nlimit 5\n1 " + std::string(1000000, 'W') + "\n",
              "line 4: unknown key \"" + std::string(60, 'W') + "...\" (keys"}),
    [](const testing::TestParamInfo<Flood>& info) { return info.param.name; });

} // namespace
