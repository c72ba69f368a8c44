/*
 * Tests that LevelDocument::parse followed by text() gives back the very bytes it read, for
 * shipped levels, fuzz inputs and a table of odd files. It also checks how the text splits into
 * records, and that each record's note is empty exactly when the record is understood. Further
 * tests edit fields, lists, spawn and added records and then compare the written text. Others
 * check that lineOfRecord and recordAtLine follow that text. The RecordShape tests check record
 * footprints, the record under a cell and the records a button switches.
 */
#include "LevelDocument.h"
#include "LevelFormat.h"
#include "RecordShape.h"
#include "RegularFile.h"
#include "StartupResources.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <string>
#include <vector>

namespace {

const std::string HEADER(LevelFormat::HEADER_LINES, '\n');
// A floor and a button that opens a door, lines 25 to 41.
const std::string BODY = "eol\nspawn 5,18\nfin 70,18\n"
                         "horizontal\nhlength 80\nhpos 0,21\neoh\n"
                         "button\nbpos 30,20\nbtime 60\nbtrigs 1\nptrig 50,16\neob\n"
                         "moving\nmlength 4\nminvis 0\nmtriggers 1\nmpos 50,16\neom";

// A failed read marks the test failed but does not stop it; the bytes read so far are returned.
std::string read(const std::string& path) {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(path, bytes, reason)) << path << ": " << reason;
    return bytes;
}

// Names starting with '.' are skipped, which also drops "." and "..". A folder that cannot be
// opened gives an empty list.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> files;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') files.push_back(folder + "/" + entry->d_name);
        closedir(dir);
    }
    return files;
}

// Summing the matches and comparing the sum with LEVEL_COUNT shows that every shipped level was
// read and that every one of them matched.
TEST(LevelDocument, EveryShippedLevelWritesBackItsOwnBytes) {
    int same = 0;
    for (const char* level : StartupResources::LEVELS) {
        const std::string bytes = read(level);
        ASSERT_FALSE(bytes.empty()) << level;
        const LevelDocument document = LevelDocument::parse(bytes);
        EXPECT_EQ(document.text(), bytes) << level;
        same += document.text() == bytes ? 1 : 0;
        for (const LevelRecord& record : document.records)
            EXPECT_TRUE(record.understood) << level << ": " << record.keyword << ": " << record.note;
    }
    EXPECT_EQ(same, StartupResources::LEVEL_COUNT);
}

TEST(LevelDocument, EveryFuzzCorpusInputAndLevelFixtureWritesBackItsOwnBytes) {
    std::vector<std::string> inputs = filesIn(std::string(QUILLON_SOURCE_DIR) + "/fuzz/corpus/level");
    // At least 50 inputs are required, so a missing or empty corpus folder makes the test fail
    // rather than pass with nothing to check.
    ASSERT_GE(inputs.size(), 50u);
    for (const std::string& fixture : filesIn(testsupport::testData("levels"))) inputs.push_back(fixture);
    for (const std::string& input : inputs) {
        const std::string bytes = read(input);
        EXPECT_EQ(LevelDocument::parse(bytes).text(), bytes) << input;
    }
}

struct OddFile {
    const char* name;
    std::string bytes;
};

void PrintTo(const OddFile& odd, std::ostream* out) {
    *out << odd.name;
}

class LevelDocumentOddFiles : public testing::TestWithParam<OddFile> {};

// Besides the round trip, each record's line number is checked against the written text.
TEST_P(LevelDocumentOddFiles, WriteBackTheirOwnBytes) {
    const LevelDocument document = LevelDocument::parse(GetParam().bytes);
    const std::string text = document.text();
    EXPECT_EQ(text, GetParam().bytes);
    // Each record's first line is where lineOfRecord and recordAtLine count it.
    std::vector<std::string> lines;
    // The loop runs while start <= size, so text ending in '\n' gets a last empty line, and
    // std::min clamps npos. For example, "a\n" splits into "a" and "".
    for (size_t start = 0; start <= text.size();) {
        const size_t feed = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    for (size_t r = 0; r < document.records.size(); ++r) {
        const LevelRecord& record = document.records[r];
        const int line = document.lineOfRecord(static_cast<int>(r));
        ASSERT_GT(line, 0);
        ASSERT_LE(line, static_cast<int>(lines.size()));
        std::string first = lines[static_cast<size_t>(line - 1)];
        // In the CrLf cases the '\r' stays on the line, so it is dropped before comparing.
        if (!first.empty() && first.back() == '\r') first.pop_back();
        EXPECT_EQ(first, record.understood ? record.keyword : record.rawLines[0]) << "record " << r;
        EXPECT_EQ(document.recordAtLine(line), static_cast<int>(r));
        // The line just before a record's first line belongs to the previous record, or to none
        // (-1) before record 0, so records leave no gaps between them.
        EXPECT_EQ(document.recordAtLine(line - 1), static_cast<int>(r) - 1);
    }
}

// Every '\n' becomes "\r\n"; a '\r' that is already there is left alone.
std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelDocumentOddFiles,
    testing::Values(
        OddFile{"Empty", ""}, OddFile{"OneLineFeed", "\n"}, OddFile{"ShortHeader", "a\nb\nc"},
        OddFile{"NoEol", HEADER + "lol\nspawn 1,1\n"}, OddFile{"EolAlone", HEADER + "eol"},
        OddFile{"SpawnOnly", HEADER + "eol\nspawn 3,4\n"}, OddFile{"FinalLineFeed", HEADER + BODY + "\n"},
        OddFile{"CrLf", crlf(HEADER + BODY)}, OddFile{"CrLfFinal", crlf(HEADER + BODY + "\n")},
        OddFile{"MixedEnds", HEADER + "eol\r\nspawn 5,18\nfin 7,7\r\ncube\ncpos 3,3\r\neoc"},
        OddFile{"CarriageReturnAtTheEnd", HEADER + BODY + "\r"},
        OddFile{"BlankLinesBetween", HEADER + "eol\nspawn 1,1\nfin 2,2\n\n\ncube\ncpos 3,3\neoc\n\n"},
        OddFile{"UnknownRecord",
                HEADER + "eol\nspawn 1,1\nfin 2,2\ncubes\ncpos 3,3\neoc\ncube\ncpos 3,3\neoc"},
        OddFile{"Separators", HEADER + "eol\nspawn:5,20\nfin=1, 2\ncube\ncpos\t3,3\neoc"},
        OddFile{"TruncatedRecord", HEADER + BODY + "\nbutton\nbpos 1,1\nbtrigs 3\nptrig 2,2"},
        OddFile{"SwallowedKeyword",
                HEADER + "eol\nspawn 1,1\nfin 2,2\ncube\ncpos 3,3\nhorizontal\nhlength 4\nhpos 1,1\neoh"}),
    [](const testing::TestParamInfo<OddFile>& info) { return std::string(info.param.name); });

// Each expected entry reads "keyword|understood or kept|object or none|note fragment".
struct Reading {
    const char* name;
    std::string records; // after spawn and fin
    // Each record as keyword | understood | makes an object | part of its note.
    std::vector<std::string> expected;
};

void PrintTo(const Reading& reading, std::ostream* out) {
    *out << reading.name;
}

class LevelDocumentReading : public testing::TestWithParam<Reading> {};

std::string summary(const LevelRecord& record) {
    return record.keyword + "|" + (record.understood ? "understood" : "kept") + "|" +
           (record.makesObject() ? "object" : "none");
}

TEST_P(LevelDocumentReading, SplitsRecordsAsTheLoaderReadsThem) {
    const LevelDocument document =
        LevelDocument::parse(HEADER + "eol\nspawn 1,1\nfin 2,2\n" + GetParam().records);
    std::string all;
    for (const LevelRecord& record : document.records) all += summary(record) + "|" + record.note + "\n";
    ASSERT_EQ(document.records.size(), GetParam().expected.size()) << all;
    for (size_t i = 0; i < document.records.size(); ++i) {
        const std::string& want = GetParam().expected[i];
        const size_t notePart = want.rfind('|');
        EXPECT_EQ(summary(document.records[i]), want.substr(0, notePart)) << all;
        EXPECT_NE(document.records[i].note.find(want.substr(notePart + 1)), std::string::npos) << all;
        EXPECT_EQ(document.records[i].understood, document.records[i].note.empty()) << all;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelDocumentReading,
    testing::Values(
        Reading{"WellFormed",
                "cube\ncpos 3,3\neoc\nbutton\nbpos 1,1\nbtime 5\nbtrigs 1\nptrig 3,3\neob",
                {"cube|understood|object|", "button|understood|object|"}},
        // The unknown record's lines are skipped one by one up to its end line.
        Reading{"UnknownKeyword",
                "cubes\ncpos 3,3\neoc\ncube\ncpos 3,3\neoc",
                {"cubes|kept|none|not a record keyword", "cube|understood|object|"}},
        Reading{"BlankLines",
                "cube\ncpos 3,3\neoc\n\n\ncube\ncpos 4,4\neoc",
                {"cube|understood|object|", "|kept|none|blank line", "cube|understood|object|"}},
        Reading{"WrongEndToken",
                "cube\ncpos 3,3\neob",
                {"cube|kept|object|the end line is \"eob\", not \"eoc\""}},
        Reading{"WrongTag", "cube\npos 3,3\neoc", {"cube|kept|object|line 29 should be \"cpos ...\""}},
        Reading{"Truncated",
                "button\nbpos 1,1\nbtime 5\nbtrigs 3\nptrig 2,2",
                {"button|kept|object|the file ends inside the button record"}},
        // The cube's end line is the wall's keyword: the wall's body is skipped.
        Reading{"SwallowedKeyword",
                "cube\ncpos 3,3\nhorizontal\nhlength 4\nhpos 1,1\neoh",
                {"cube|kept|object|not \"eoc\"", "hlength 4|kept|none|not a record keyword"}},
        // Junk in a number is the lint's business: the record is understood.
        Reading{"JunkNumber", "horizontal\nhlength 8O\nhpos 1,1\neoh", {"horizontal|understood|object|"}},
        Reading{"NegativeCountReadsNoList",
                "button\nbpos 1,1\nbtime 5\nbtrigs -2\neob",
                {"button|understood|object|"}}),
    [](const testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

// 5001 triggers is one past the limit of 5000 that the note names. The record is kept but not
// understood, and its bytes are still written back unchanged.
TEST(LevelDocument, TriggersPastTheButtonsLimitAreKeptAsRead) {
    std::string list;
    for (int i = 0; i < 5001; ++i) list += "ptrig 1,1\n";
    const std::string bytes =
        HEADER + "eol\nspawn 1,1\nfin 2,2\nbutton\nbpos 1,1\nbtime 5\nbtrigs 5001\n" + list + "eob";
    const LevelDocument document = LevelDocument::parse(bytes);
    ASSERT_EQ(document.records.size(), 1u);
    EXPECT_FALSE(document.records[0].understood);
    EXPECT_NE(document.records[0].note.find("more than 5000"), std::string::npos);
    EXPECT_EQ(document.text(), bytes);
}

TEST(LevelDocument, AChangedFieldIsWrittenAnewAndTheRestAsRead) {
    LevelDocument document =
        LevelDocument::parse(HEADER + "eol\nspawn:5,20\nfin 2,2\r\n"
                                      "cube\ncpos:3,3\neoc\nhorizontal\nhlength 4\nhpos:1,1\neoh");
    // Only the changed hlength and spawn lines are written anew, with a space between tag and
    // value. The colon separators and the "\r\n" after fin stay as they were read.
    document.records[1].set("hlength", "6");
    document.spawn = ql::Vector(7, 19);
    EXPECT_EQ(document.text(), HEADER + "eol\nspawn 7,19\nfin 2,2\r\n"
                                        "cube\ncpos:3,3\neoc\nhorizontal\nhlength 6\nhpos:1,1\neoh");
    // REWRITTEN writes every field with a space separator but keeps the fin line's "\r\n".
    EXPECT_EQ(document.text(LevelDocument::REWRITTEN),
              HEADER +
                  "eol\nspawn 7,19\nfin 2,2\r\ncube\ncpos 3,3\neoc\nhorizontal\nhlength 6\nhpos 1,1\neoh");
}

TEST(LevelDocument, ARecordAddedAfterTheLastLineStartsOnALineOfItsOwn) {
    // This runs once with and once without a final line feed. In both, the added wall starts on a
    // new line after "eoc", and the file's own ending goes after the new record.
    for (const char* end : {"", "\n"}) {
        LevelDocument document =
            LevelDocument::parse(HEADER + "eol\nspawn 1,1\nfin 2,2\ncube\ncpos 3,3\neoc" + end);
        LevelRecord wall = LevelRecord::make("vertical");
        wall.setPosition(ql::Vector(9, 4));
        document.records.push_back(wall);
        EXPECT_EQ(document.text(),
                  HEADER +
                      "eol\nspawn 1,1\nfin 2,2\ncube\ncpos 3,3\neoc\nvertical\nvlength 5\nvpos 9,4\neov" +
                      end);
    }
}

TEST(LevelDocument, RecordsAddedToABareBodyGetTheSpawnAndFinLinesFirst) {
    // With only "eol" in the body, adding a record first writes spawn and fin lines at 0,0. The
    // cube then gets the default position shown, 40,12.
    LevelDocument document = LevelDocument::parse(HEADER + "eol");
    document.records.push_back(LevelRecord::make("cube"));
    EXPECT_EQ(document.text(), HEADER + "eol\nspawn 0,0\nfin 0,0\ncube\ncpos 40,12\neoc");
}

TEST(LevelDocument, SetKeepsTheGrammarsOrder) {
    LevelRecord record;
    record.keyword = "moving";
    record.endToken = "eom";
    for (const char* tag : {"mpos", "mtriggers", "mlength", "minvis"}) record.set(tag, "1");
    std::string order;
    for (const LevelField& field : record.fields) order += field.tag + " ";
    EXPECT_EQ(order, "mlength minvis mtriggers mpos ");
    // A line break in a value is written as a space, so the value cannot split the record across
    // lines.
    record.set("minvis", "line\nbreak");
    EXPECT_EQ(*record.value("minvis"), "line break");
    EXPECT_EQ(record.value("nothing"), nullptr);
}

TEST(LevelDocument, SetListReplacesTheListAndItsCount) {
    LevelDocument document = LevelDocument::parse(HEADER + BODY);
    LevelRecord& button = document.records[1];
    // setList replaces the ptrig lines and rewrites the btrigs count to match, here 2. An empty
    // list leaves "btrigs 0" and no ptrig lines at all.
    button.setList("btrigs", "ptrig", {"4,4", "5,5"});
    EXPECT_EQ(button.values("ptrig"), (std::vector<std::string>{"4,4", "5,5"}));
    EXPECT_NE(document.text().find("btime 60\nbtrigs 2\nptrig 4,4\nptrig 5,5\neob"), std::string::npos);
    button.setList("btrigs", "ptrig", {});
    EXPECT_NE(document.text().find("btime 60\nbtrigs 0\neob"), std::string::npos);
}

TEST(LevelDocument, RecordAtLineFollowsTheWrittenText) {
    LevelDocument document = LevelDocument::parse(HEADER + BODY);
    // Lines 28-31 the floor, 32-37 the button, 38-43 the door.
    const std::vector<std::pair<int, int>> cases = {{1, -1}, {25, -1}, {27, -1}, {28, 0}, {31, 0},
                                                    {32, 1}, {37, 1},  {38, 2},  {43, 2}, {44, -1}};
    for (const auto& c : cases) EXPECT_EQ(document.recordAtLine(c.first), c.second) << "line " << c.first;
    EXPECT_EQ(document.lineOfRecord(2), 38);
    EXPECT_EQ(document.lineOfRecord(3), 0);
    document.records[1].setList("btrigs", "ptrig", {"1,1", "2,2", "3,3"});
    EXPECT_EQ(document.recordAtLine(39), 1);
    EXPECT_EQ(document.lineOfRecord(2), 40);
}

TEST(LevelDocument, AFileWhoseLine25IsNotEolIsKeptWholeAndMakesNothing) {
    // The header is a line short: line 25 is the spawn line, line 28 a keyword.
    const std::string bytes =
        std::string(23, '\n') + "eol\nspawn 1,1\nfin 2,2\nhorizontal\nhlength 4\nhpos 1,1\neoh";
    const LevelDocument document = LevelDocument::parse(bytes);
    EXPECT_FALSE(document.hasBody);
    ASSERT_EQ(document.records.size(), 1u);
    EXPECT_FALSE(document.records[0].understood);
    EXPECT_FALSE(document.records[0].makesObject());
    EXPECT_NE(document.records[0].note.find("line 25 is \"spawn 1,1\""), std::string::npos);
    EXPECT_EQ(document.recordAtLine(25), 0);
    EXPECT_EQ(document.text(), bytes);
}

struct ShapeCase {
    const char* record; // keyword, tag lines and end line
    CellArea area;
};

// Footprints drawn from lengths and text (sprite footprints: LevelLoaderAgreementTest).
TEST(RecordShape, CoversTheCellsWallsPlatformsAndWordsDraw) {
    // Walls take their length along their own axis. Moving is one cell wide and mlength tall,
    // while movingp lies flat. Words are centred on wpos: "Hello" is 5 wide, so x is 40 - 5/2 =
    // 38, and "Hi!!" gives 40 - 4/2 = 38. The last case expects position values out of range to
    // come back as 1000000000 and -1000000000, while the width keeps 2147483647.
    const ShapeCase cases[] = {
        {"horizontal\nhlength 5\nhpos 3,4\neoh", {3, 4, 5, 1}},
        {"vertical\nvlength 3\nvpos 3,4\neov", {3, 4, 1, 3}},
        {"moving\nmlength 4\nminvis 1\nmtriggers 1\nmpos 6,2\neom", {6, 2, 1, 4}},
        {"movingp\nmlength 4\nminvis 0\nmtriggers 0\nmpos 6,2\neom", {6, 2, 4, 1}},
        {"horizontal\nhlength 0\nhpos 3,4\neoh", {3, 4, 1, 1}}, // draws nothing: its own cell
        {"words\nWwords Hello\nwpos 40,5\neog", {38, 5, 5, 1}},
        {"words\nWwords Hi!!\nwpos 40,5\neog", {38, 5, 4, 1}},
        {"words\nWwords \nwpos 40,5\neog", {40, 5, 1, 1}},
        {"cubes\ncpos 1,1\neoc", {0, 0, 0, 0}}, // no object, no cells
        {"horizontal\nhlength 2147483647\nhpos 2147483647,-2147483647\neoh",
         {1000000000, -1000000000, 2147483647, 1}},
    };
    for (const ShapeCase& c : cases) {
        const LevelDocument document = LevelDocument::parse(HEADER + "eol\nspawn 1,1\nfin 2,2\n" + c.record);
        ASSERT_FALSE(document.records.empty()) << c.record;
        const CellArea area = RecordShape::of(document.records[0]);
        EXPECT_EQ(area, c.area) << c.record << ": " << area.x << "," << area.y << " " << area.width << "x"
                                << area.height;
    }
    // Here x + width is past the int range, yet contains(2000000000, 0) must be true, so the bound
    // check must not wrap around.
    const CellArea far{1000000000, 0, 2147483647, 1};
    EXPECT_FALSE(far.contains(0, 0));
    EXPECT_TRUE(far.contains(2000000000, 0));
}

TEST(RecordShape, FindsTheRecordUnderACellAndWhatAButtonSwitches) {
    // A door inside a long floor's row, a platform and a spike elsewhere.
    const LevelDocument document = LevelDocument::parse(
        HEADER + "eol\nspawn 1,1\nfin 2,2\n"
                 "horizontal\nhlength 80\nhpos 0,16\neoh\n"
                 "moving\nmlength 4\nminvis 0\nmtriggers 1\nmpos 50,16\neom\n"
                 "movingp\nmlength 4\nminvis 0\nmtriggers 1\nmpos 20,10\neom\n"
                 "horizontal\nhlength 3\nhpos 20,10\neoh\n"
                 "button\nbpos 30,15\nbtime 60\nbtrigs 3\nptrig 50,16\nptrig:20,10\nptrig 7,7\neob");
    // The door at 50,16 covers rows 16 to 19 (mlength 4), so 50,19 is still the door while 50,20
    // is below everything.
    EXPECT_EQ(RecordShape::recordAt(document.records, 50, 16), 1); // the later record, drawn over the floor
    EXPECT_EQ(RecordShape::recordAt(document.records, 49, 16), 0);
    EXPECT_EQ(RecordShape::recordAt(document.records, 50, 19), 1);
    EXPECT_EQ(RecordShape::recordAt(document.records, 50, 20), -1);
    // The wall named by no trigger shares the platform's position but is no switched kind.
    EXPECT_EQ(RecordShape::switchedBy(document.records, document.records[4]), (std::vector<int>{1, 2}));
}

// An empty level writes spawn 5,18 and fin 72,18 with no final line feed. Parsing that text again
// gives the same spawn and exit and no records.
TEST(LevelDocument, AnEmptyLevelHasAHeaderSpawnAndExitAndNothingElse) {
    const LevelDocument document = LevelDocument::empty();
    EXPECT_EQ(document.text(), HEADER + "eol\nspawn 5,18\nfin 72,18");
    const LevelDocument again = LevelDocument::parse(document.text());
    EXPECT_EQ(again.spawn, document.spawn);
    EXPECT_EQ(again.exit, document.exit);
    EXPECT_TRUE(again.records.empty());
}

} // namespace
