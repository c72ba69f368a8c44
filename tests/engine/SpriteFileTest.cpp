/*
 * Pins down how ResourceManager parses a sprite text file: one line each for the frames, width,
 * height and color tags, then blocks of height rows of width characters, each closed by an end
 * line. A parameterised table writes each text to sprite.txt and loads it as thing. It then
 * compares the return value, the exact sequence of log lines and, on success, the colour and the
 * cells of every stored frame. Separate tests cover a missing file, Sprite's frame bounds, and the
 * two tag readers line by line.
 */
#include "Color.h"
#include "ResourceManager.h"
#include "Sprite.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace {

// One table row; frames lists only the frames actually stored, so its length is the sprite's
// stored frame count rather than the declared one.
struct SpriteCase {
    const char* name;
    std::string text;
    int result;                        // of loadSprite
    int color;                         // when loaded
    std::vector<std::string> frames;   // the cells of each stored frame, "" for an empty frame
    std::vector<std::string> messages; // log lines, in order
};

// gtest calls PrintTo to show a parameter in failure output; printing only the name keeps that to
// one word instead of a dump of the struct.
void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteFile : public ::testing::TestWithParam<SpriteCase> {
protected:
    void SetUp() override { testsupport::startHeadless(); }
};

TEST_P(SpriteFile, LoadsAsExpected) {
    const SpriteCase& c = GetParam();
    ql::ResourceManager& resources = ql::ResourceManager::getInstance();
    // writeFile returns the path, and passing it on makes the load read exactly the file just
    // written.
    const std::string path = testsupport::writeFile("sprite.txt", c.text);
    EXPECT_EQ(resources.loadSprite(path, "thing"), c.result);
    // The log is compared exactly, so a case expecting no messages fails on any stray line.
    EXPECT_EQ(testsupport::logMessages(), c.messages);
    ql::Sprite* sprite = resources.getSprite("thing");
    // On a failed load, no sprite may be stored under the name.
    if (c.result != 0) {
        EXPECT_EQ(sprite, nullptr);
        return;
    }
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getColor(), c.color);
    std::vector<std::string> frames;
    // Frames are collected up to getFrameCount, so the comparison also checks how many frames were
    // stored.
    for (int i = 0; i < sprite->getFrameCount(); ++i) frames.push_back(sprite->getFrame(i).cells);
    EXPECT_EQ(frames, c.frames);
}

using Lines = std::vector<std::string>;

// In this table, tags and colour names match exactly, but the character right after a tag is
// skipped unchecked, so frames:1 and color/green both load. An unknown or blank colour leaves
// WHITE, and a width of letters reads as 0. A bad tag or a negative frame count refuses the load.
// Fewer blocks than declared leave empty frames, while extra blocks are ignored. A lone carriage
// return ending the file leaves an empty frame and NO END TOKEN. A declared count of 2000000000
// still stores only the frames read plus one empty frame.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteFile,
    ::testing::Values(
        SpriteCase{"the_example",
                   "frames 2\nwidth 3\nheight 1\ncolor red\nabc\nend\nxyz\nend\neof\n",
                   0,
                   ql::RED,
                   {"abc", "xyz"},
                   {"NO END TOKEN"}},
        SpriteCase{"crlf_line_ends",
                   "frames 1\r\nwidth 2\r\nheight 2\r\ncolor cyan\r\nab\r\ncd\r\nend\r\neof\r\n",
                   0,
                   ql::CYAN,
                   {"abcd"},
                   {}},
        SpriteCase{"carriage_return_at_the_very_end_stays_in_the_line",
                   "frames 1\r\nwidth 1\r\nheight 1\r\ncolor red\r\na\r\nend\r",
                   0,
                   ql::RED,
                   {""},
                   {"NO END TOKEN"}},
        SpriteCase{"colour_names_are_case_sensitive",
                   "frames 1\nwidth 1\nheight 1\ncolor Red\na\nend\n",
                   0,
                   ql::WHITE,
                   {"a"},
                   {}},
        SpriteCase{"colour_with_trailing_blank",
                   "frames 1\nwidth 1\nheight 1\ncolor red \na\nend\n",
                   0,
                   ql::WHITE,
                   {"a"},
                   {}},
        SpriteCase{"empty_colour",
                   "frames 1\nwidth 1\nheight 1\ncolor \na\nend\n",
                   0,
                   ql::WHITE,
                   {"a"},
                   {"NO COLOR LOADED"}},
        SpriteCase{"bare_colour_tag",
                   "frames 1\nwidth 1\nheight 1\ncolor\na\nend\n",
                   0,
                   ql::WHITE,
                   {"a"},
                   {"NOT RIGHT TAG", "NO COLOR LOADED"}},
        SpriteCase{"separator_not_examined",
                   "frames:1\nwidth=1\nheight_1\ncolor/green\na\nend\n",
                   0,
                   ql::GREEN,
                   {"a"},
                   {}},
        SpriteCase{"width_with_trailing_letters",
                   "frames 1\nwidth 2abc\nheight 1\ncolor blue\nab\nend\n",
                   0,
                   ql::BLUE,
                   {"ab"},
                   {}},
        SpriteCase{"width_of_letters_reads_zero",
                   "frames 1\nwidth abc\nheight 1\ncolor blue\n\nend\n",
                   0,
                   ql::BLUE,
                   {""},
                   {"NO END TOKEN"}},
        SpriteCase{
            "bad_width_tag", "frames 1\nwdth 1\nheight 1\ncolor red\na\nend\n", -1, 0, {}, {"NOT RIGHT TAG"}},
        SpriteCase{"bad_height_tag_reads_colour_first",
                   "frames 1\nwidth 1\nhigh 1\ncolr red\na\nend\n",
                   -1,
                   0,
                   {},
                   {"NOT RIGHT TAG", "NOT RIGHT TAG"}},
        SpriteCase{"missing_frames_line_is_refused",
                   "width 1\nheight 1\ncolor red\nx\na\nend\n",
                   -1,
                   0,
                   {},
                   {"NOT RIGHT TAG", "NOT RIGHT TAG", "NOT RIGHT TAG", "NOT RIGHT TAG"}},
        SpriteCase{"wrong_frames_tag_is_refused",
                   "frame 1\nwidth 1\nheight 1\ncolor red\na\nend\n",
                   -1,
                   0,
                   {},
                   {"NOT RIGHT TAG"}},
        SpriteCase{
            "negative_frames_is_refused", "frames -3\nwidth 1\nheight 1\ncolor red\na\nend\n", -1, 0, {}, {}},
        SpriteCase{"fewer_blocks_than_declared",
                   "frames 3\nwidth 2\nheight 1\ncolor red\nab\nend\ncd\nend\neof\n",
                   0,
                   ql::RED,
                   {"ab", "cd", ""},
                   {}},
        SpriteCase{"more_blocks_than_declared",
                   "frames 1\nwidth 1\nheight 1\ncolor red\na\nend\nb\nend\neof\n",
                   0,
                   ql::RED,
                   {"a"},
                   {}},
        SpriteCase{"wrong_row_length_reads_out_of_step",
                   "frames 3\nwidth 2\nheight 1\ncolor red\nabc\nend\nde\nend\n",
                   0,
                   ql::RED,
                   {"", "", "de"},
                   {}},
        SpriteCase{"missing_end_line",
                   "frames 2\nwidth 2\nheight 1\ncolor red\nab\nfin\ncd\nend\n",
                   0,
                   ql::RED,
                   {"", "cd"},
                   {"NO END TOKEN"}},
        SpriteCase{"eof_as_a_row_of_width_three",
                   "frames 2\nwidth 3\nheight 1\ncolor red\nabc\nend\neof\n",
                   0,
                   ql::RED,
                   {"abc", ""},
                   {"NO END TOKEN"}},
        SpriteCase{"eof_as_a_row_of_width_three_without_line_feed",
                   "frames 3\nwidth 3\nheight 1\ncolor red\nabc\nend\neof",
                   0,
                   ql::RED,
                   {"abc", ""},
                   {"NO END TOKEN"}},
        SpriteCase{"eof_with_line_feed_fills_spare_slots",
                   "frames 4\nwidth 2\nheight 1\ncolor red\nab\nend\neof\n",
                   0,
                   ql::RED,
                   {"ab", "", ""},
                   {}},
        SpriteCase{"row_length_stops_at_nul",
                   std::string("frames 1\nwidth 1\nheight 1\ncolor red\na\0b\nend\n", 44),
                   0,
                   ql::RED,
                   {"a"},
                   {}},
        SpriteCase{"huge_height_of_width_zero_ends",
                   "frames 1\nwidth 0\nheight 2000000000\ncolor red\n",
                   0,
                   ql::RED,
                   {""},
                   {"NO END TOKEN"}},
        SpriteCase{"huge_frame_count_allocates_nothing_up_front",
                   "frames 2000000000\nwidth 1\nheight 1\ncolor red\na\nend\n",
                   0,
                   ql::RED,
                   {"a", ""},
                   {}}),
    [](const ::testing::TestParamInfo<SpriteCase>& info) { return std::string(info.param.name); });

// A file that cannot be opened returns -1 without logging, unlike a malformed file, whose tag
// errors are logged.
TEST(SpriteFileMissing, ReturnsMinusOneSilently) {
    testsupport::startHeadless();
    EXPECT_EQ(ql::ResourceManager::getInstance().loadSprite("no-such-file.txt", "ghost"), -1);
    EXPECT_TRUE(testsupport::logMessages().empty());
}

TEST(SpriteFrames, GetFrameOutsideTheStoredFramesIsEmpty) {
    // With capacity 2, stores past it are dropped, and any index outside the stored frames,
    // negative included, gives an empty frame.
    ql::Sprite sprite(2);
    sprite.storeFrame(ql::Frame(1, 1, "a"));
    EXPECT_EQ(sprite.getFrame(0).cells, "a");
    EXPECT_TRUE(sprite.getFrame(-1).isEmpty());
    EXPECT_TRUE(sprite.getFrame(1).isEmpty());
    sprite.storeFrame(ql::Frame(1, 1, "b"));
    sprite.storeFrame(ql::Frame(1, 1, "c"));
    EXPECT_EQ(sprite.getFrameCount(), 2);
    // Index 2 would be the dropped third frame; only two were kept.
    EXPECT_TRUE(sprite.getFrame(2).isEmpty());
}

// One tag line, with what readIntTag and readStringTag should return and whether both should
// reject it.
struct TagCase {
    const char* line;
    int intValue;
    const char* stringValue;
    bool rejected;
};

TEST(TagReaders, ReadOneLineAndTheValueAfterTheSeparator) {
    testsupport::startHeadless();
    const TagCase cases[] = {
        {"width 12", 12, "12", false},
        {"width:4", 4, "4", false},
        {"width 12abc", 12, "12abc", false},
        {"width abc", 0, "abc", false},
        {"width  -7", -7, " -7", false},
        {"width -1", -1, "-1", false},
        {"width", -1, "", true},
        {"widt 3", -1, "", true},
        {"Width 3", -1, "", true},
        {"width ", 0, "", false},
        // Beyond int the value saturates instead of overflowing.
        {"width 99999999999", INT_MAX, "99999999999", false},
        {"width -99999999999", INT_MIN, "-99999999999", false},
    };
    for (const TagCase& c : cases) {
        // Each reader gets its own stream because each consumes a line; the trailing next line
        // shows how much was read.
        std::istringstream forInt(std::string(c.line) + "\nnext\n");
        std::istringstream forString(std::string(c.line) + "\nnext\n");
        // The value starts one character after the tag, whatever that character is: width:4 reads
        // 4, and width  -7 gives the string " -7" while the number still parses as -7. A missing
        // or misspelt tag, a capital W included, gives -1 and an empty string.
        EXPECT_EQ(ql::ResourceManager::readIntTag(forInt, "width"), c.intValue) << c.line;
        EXPECT_EQ(ql::ResourceManager::readStringTag(forString, "width"), c.stringValue) << c.line;
        std::string rest;
        std::getline(forInt, rest);
        // Only the int stream is checked here; even a rejected line is consumed.
        EXPECT_EQ(rest, "next") << "exactly one line is read for " << c.line;
    }
    size_t rejections = 0;
    // Each rejected line is logged once by each reader, hence two messages per rejected case.
    for (const TagCase& c : cases) rejections += c.rejected ? 2 : 0;
    const auto messages = testsupport::logMessages();
    EXPECT_EQ(messages.size(), rejections);
    for (const std::string& message : messages) EXPECT_EQ(message, "NOT RIGHT TAG");
}

} // namespace
