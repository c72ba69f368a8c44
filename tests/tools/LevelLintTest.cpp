/*
 * Tests the level lint. Each case writes a level file of blank header lines, or of a preview
 * picture, followed by a body, runs LevelLint::check on it and looks for reported problems by line
 * and message fragment. Parameterised tables cover problems in level bodies, the number reading
 * checked by NumberCheck, restart capacity warnings and file classification by LintFileKind.
 * RestartCapacity loads levels in the headless game to show that the figure the lint warns at is
 * what a reload really keeps in the world. Most cases share one working file, "level.txt", which
 * each lint call overwrites.
 */
#include "LevelLint.h"
#include "GameEvents.h"
#include "LevelFormat.h"
#include "LevelParser.h"
#include "LevelPreview.h"
#include "LintFileKind.h"
#include "LintFix.h"
#include "NumberCheck.h"
#include "RegularFile.h"
#include "ResourceManager.h"
#include "Session.h"
#include "TestSupport.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

namespace {

// A floor at row 21 from column 0 to 40 (lines 25 to 31), spawn and exit on it.
const std::string BASE = "eol\nspawn 5,18\nfin 30,18\nhorizontal\nhlength 40\nhpos 0,21\neoh";

// One table row: the body, and the line and message fragment a problem must carry; keepHeader
// false leaves the blank header unreplaced, which is how the stale-header case is made.
struct Pitfall {
    const char* name;
    std::string body;    // the file from "eol" on, without a final line feed
    int line;            // where the problem is reported
    const char* message; // part of the message
    bool keepHeader = true;
};

// Concatenates text the given number of times; zero or a negative count gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Found by gtest through argument-dependent lookup, so failures name the case instead of dumping
// the struct's bytes.
void PrintTo(const Pitfall& pitfall, std::ostream* out) {
    *out << pitfall.name;
}

// Writes the level with its preview as header (unless the case is about the
// header) and lints it.
std::vector<LintProblem> lint(Session& session, const std::string& body, bool writeHeader,
                              const std::string& end = "") {
    // One fixed path: each call overwrites the file the previous call left.
    const std::string path = "level.txt";
    std::string bytes = std::string(LevelFormat::HEADER_LINES, '\n') + body + end;
    testsupport::writeFile(path, bytes);
    std::vector<std::string> rows;
    // The picture is rendered from the file on disk, so the blank-header version must be written
    // first; if picture does not return 0, the blank header stays and the lint is expected to call
    // it stale.
    if (writeHeader && LevelPreview::picture(session, path, rows) == 0) {
        // Splices the rendered rows over the header lines and rewrites the file, so path and bytes
        // given to check agree.
        bytes = LevelPreview::withHeader(bytes, LevelFormat::HEADER_LINES, rows);
        testsupport::writeFile(path, bytes);
    }
    // A fresh LevelLint for each call, over the caller's session.
    LevelLint lint(session);
    return lint.check(path, bytes);
}

std::string read(const std::string& path) {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(path, bytes, reason)) << reason;
    return bytes;
}

// One problem per line via toString; no problems gives an empty string, which is what the
// clean-level tests compare against.
std::string listed(const std::vector<LintProblem>& problems) {
    std::string all;
    for (const LintProblem& problem : problems) all += problem.toString() + "\n";
    return all;
}

// Ends without a final line feed, since a trailing line feed alone is reported as a note.
TEST(LevelLint, ACleanLevelHasNothingToReport) {
    Session session;
    EXPECT_EQ(listed(lint(session, BASE + "\nwords\nWwords Walk right\nwpos 20,2\neog", true)), "");
}

// Belts and springs move the player and cubes inside their cells and buttons
// are pressed by whatever stands in them: sharing cells with those is the
// point, not a drawing fault.
TEST(LevelLint, RidersOnBeltsAndSpringsAndWeightsOnButtonsAreNoOverlap) {
    // The cube sits in the belt's column, the spring is under the spawn, the walker's patrol holds
    // the button's column: each rider shares cells with what moves or presses it.
    Session session;
    const std::string body = BASE + "\ncube\ncpos 10,17\neoc\nbelt\nbinten 0.3\nbpos 10,20\neob" +
                             "\nspring\nsinten -1.0\nspos 5,20\neosp" +
                             "\ntwoway\ntwpos 20,17\ntwrpos 24,17\ntwlpos 20,17\neotw" +
                             "\nbutton\nbpos 22,20\nbtime 30\nbtrigs 0\neob";
    EXPECT_EQ(listed(lint(session, body, true)), "");
}

// Fixture for the Pitfall table; each row runs on its own fresh Session.
class LevelLintPitfalls : public testing::TestWithParam<Pitfall> {};

TEST_P(LevelLintPitfalls, AreReportedOnTheirLine) {
    Session session;
    const Pitfall& pitfall = GetParam();
    const std::vector<LintProblem> problems = lint(session, pitfall.body, pitfall.keepHeader);
    bool found = false;
    // A row passes when any problem matches both line and fragment; other problems in the report
    // are allowed.
    for (const LintProblem& problem : problems)
        found = found ||
                (problem.line == pitfall.line && problem.message.find(pitfall.message) != std::string::npos);
    EXPECT_TRUE(found) << "wanted line " << pitfall.line << ": " << pitfall.message << "\ngot:\n"
                       << listed(problems);
}

// Line numbers follow from the 24-line header: the first appended record's keyword is 32 and its
// fields follow, so "pos" in WrongTag is 33 and "eob" in WrongEndToken 34. In the door case, 5000
// "ptrig 60,15" lines fill 36..5035, the dropped one is 5036, "eob" 5037, the first moving record
// 5038..5043 and the second "moving" 5044.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelLintPitfalls,
    testing::Values(
        Pitfall{"StaleHeader", BASE, 19, "stale header", false},
        Pitfall{"CubeOnTheFloorsTopEdge", BASE + "\ncube\ncpos 10,19\neoc", 32,
                "bottom edge exactly on the top edge of the horizontal of line 28"},
        Pitfall{"SpawnOnTheFloorsTopEdge",
                "eol\nspawn 5,19\nfin 30,18\nhorizontal\nhlength 40\nhpos 0,21\neoh", 26, "stuck"},
        Pitfall{"SpawnInsideTheFloor", "eol\nspawn 5,20\nfin 30,18\nhorizontal\nhlength 40\nhpos 0,21\neoh",
                26, "is inside the horizontal of line 28"},
        Pitfall{"ExitInsideAWall", BASE + "\nvertical\nvlength 5\nvpos 31,16\neov", 27,
                "the exit at 30,18 is inside the vertical of line 32"},
        Pitfall{"CubeTouchingAWall", BASE + "\ncube\ncpos 10,10\neoc\nvertical\nvlength 5\nvpos 13,8\neov",
                32, "touches the vertical of line 35"},
        Pitfall{"SomethingInCellZero", BASE + "\nvertical\nvlength 3\nvpos 0,0\neov", 32, "cell (0,0)"},
        Pitfall{"CubeTouchingCellZero", BASE + "\ncube\ncpos 1,1\neoc", 32,
                "touches the invisible solid box"},
        Pitfall{"TriggerWorksNothing", BASE + "\nbutton\nbpos 10,20\nbtime 30\nbtrigs 1\nptrig 50,18\neob",
                36, "the trigger 50,18 of the button of line 32 works nothing"},
        Pitfall{"MovingWallNoButtonNames",
                BASE + "\nmoving\nmlength 3\nminvis 0\nmtriggers 0\nmpos 35,15\neom", 32,
                "named by no button trigger"},
        Pitfall{"PlatformNoButtonNames",
                BASE + "\nmovingp\nmlength 3\nminvis 1\nmtriggers 0\nmpos 35,15\neom", 32,
                "named by no button trigger"},
        Pitfall{"OutsideTheWorld", BASE + "\nhorizontal\nhlength 20\nhpos 70,5\neoh", 32,
                "outside the world"},
        Pitfall{"WordsLongerThanTheScreen",
                BASE + "\nwords\nWwords " + std::string(81, 'x') + "\nwpos 40,2\neog", 32,
                "81 characters long"},
        Pitfall{"WordsRunningOffTheScreen", BASE + "\nwords\nWwords Hello world\nwpos 2,3\neog", 32,
                "run off the screen"},
        Pitfall{"SpringTooStrong", BASE + "\nspring\nsinten -3.0\nspos 20,20\neosp", 32,
                "passes through thin floors"},
        // Pictures over pictures where an actor comes to rest or patrols.
        Pitfall{"WalkerPatrolsOverABelt",
                BASE + "\ntwoway\ntwpos 10,17\ntwrpos 20,17\ntwlpos 12,17\neotw\nbelt\nbinten 0.3\nbpos 18,20\neob",
                32, "on its patrol (columns 10..22, rows 19..20) is drawn in the same cells as the belt of line 37"},
        Pitfall{"CubeRestsInAGun", BASE + "\ncube\ncpos 10,15\neoc\ngun\ngdir 1\ngpos 11,19\neog", 32,
                "at rest (columns 10..12, rows 19..20) is drawn in the same cells as the gun of line 35"},
        Pitfall{"PlayerRestsInWords", BASE + "\nwords\nWwords here\nwpos 8,19\neog", 26,
                "the player at rest (columns 5..6, rows 19..20) is drawn in the same cells as the words of line 32"},
        Pitfall{"UnknownKeyword", BASE + "\ncubes\ncpos 3,3\neoc", 32, "loader: \"Couldnt determine line.\""},
        Pitfall{"WrongTag", BASE + "\ncube\npos 12,10\neoc", 33,
                "loader: \"Error parsing sprite file...not right tag.\""},
        Pitfall{"WrongEndToken", BASE + "\ncube\ncpos 12,10\neob", 34, "loader: \"No end button token\""},
        Pitfall{"WrongIntTag", BASE + "\nhorizontal\nlength 5\nhpos 5,5\neoh", 33,
                "loader: \"NOT RIGHT TAG\""},
        Pitfall{"NoEol", "level\nspawn 5,18\nfin 30,18", 25, "loader: \"No end level token.\""},
        // Numbers the loader reads otherwise than they are written.
        Pitfall{"NumberThatIsAWord", BASE + "\nbutton\nbpos 10,20\nbtime fast\nbtrigs 0\neob", 34,
                "\"btime fast\" is not a number: the loader reads 0"},
        Pitfall{"NumberWithALetterO", BASE + "\nhorizontal\nhlength 8O\nhpos 0,10\neoh", 33,
                "\"hlength 8O\" has \"O\" after the number: the loader reads 8"},
        Pitfall{"SpawnWithJunk", "eol\nspawn 5,18x\nfin 30,18\nhorizontal\nhlength 40\nhpos 0,21\neoh", 26,
                "\"spawn 5,18x\" has \"x\" after the number: the loader reads 5,18"},
        // The button keeps 5000 triggers: the 5001st, the only one naming the
        // second door, is dropped, so nothing switches that door.
        Pitfall{"DoorNamedOnlyByADroppedTrigger",
                BASE + "\nbutton\nbpos 10,20\nbtime 30\nbtrigs 5001\n" + repeated("ptrig 60,15\n", 5000) +
                    "ptrig 61,15\neob\nmoving\nmlength 3\nminvis 0\nmtriggers 0\nmpos 60,15\neom" +
                    "\nmoving\nmlength 3\nminvis 0\nmtriggers 0\nmpos 61,15\neom",
                5044, "named by no button trigger"}),
    [](const testing::TestParamInfo<Pitfall>& info) { return std::string(info.param.name); });

// The note must be the only problem, on the last body line, and LintFix must clear it.
TEST(LevelLint, AFinalLineFeedIsANoteThatTheFixRemoves) {
    Session session;
    // Both a bare line feed and a carriage return plus line feed count as the final line end.
    for (const char* end : {"\n", "\r\n"}) {
        const std::vector<LintProblem> problems = lint(session, BASE, true, end);
        ASSERT_EQ(problems.size(), 1u) << listed(problems);
        EXPECT_EQ(problems[0].line, 31);
        EXPECT_TRUE(problems[0].note);
        EXPECT_NE(problems[0].toString().find(
                      ":31: note: loader: \"Couldnt determine line.\": the file ends with a line feed"),
                  std::string::npos)
            << problems[0].toString();
        // This note is enough to make the fix needed.
        EXPECT_TRUE(LintFix::needed(problems));
        // Reads back the file as the lint helper wrote it, header included.
        const std::string bytes = read("level.txt");
        // Stripping removes exactly the appended end: one byte for "\n", two for "\r\n".
        EXPECT_EQ(LintFix::withoutFinalLineEnd(bytes),
                  bytes.substr(0, bytes.size() - std::string(end).size()));
        // With the end stripped, the same level checks with no problem at all.
        EXPECT_EQ(listed(LevelLint(session).check("level.txt", LintFix::withoutFinalLineEnd(bytes))), "");
    }
    // Only the one line end goes: a blank last line is the loader's business.
    EXPECT_EQ(LintFix::withoutFinalLineEnd("eoh\n\n"), "eoh\n");
    // Bytes with no line end are returned unchanged.
    EXPECT_EQ(LintFix::withoutFinalLineEnd("eoh"), "eoh");
    // A loader error for an unknown keyword is not something the fix handles, so needed stays
    // false.
    EXPECT_FALSE(LintFix::needed(lint(session, BASE + "\ncubes", true)));
}

// One row: the tag, the whole line as written, and the exact message expected.
struct NumberCase {
    LevelTag tag;
    const char* line;
    const char* problem; // empty: read as written
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.line;
}

class NumbersAsWritten : public testing::TestWithParam<NumberCase> {};

TEST_P(NumbersAsWritten, AreReadAsTheLoaderReadsThem) {
    // Compares the full message text, so an empty expectation means no problem is reported.
    EXPECT_EQ(NumberCheck::problem(GetParam().tag, GetParam().line), GetParam().problem);
}

// Tags of each value kind: integer, real, x,y vector and free text.
const LevelTag BTIME{"btime", LevelTag::INTEGER};
const LevelTag SINTEN{"sinten", LevelTag::REAL};
const LevelTag CPOS{"cpos", LevelTag::VECTOR};
// Text is not parsed as a number, so "8O" under this tag is no problem.
const LevelTag WORDS{"Wwords", LevelTag::TEXT};

// Out-of-range values report what the loader ends with: 99999999999 as an integer reads
// 2147483647, the largest 32-bit int, and 1e99 as a real reads inf.
INSTANTIATE_TEST_SUITE_P(
    Table, NumbersAsWritten,
    testing::Values(
        NumberCase{BTIME, "btime 30", ""}, NumberCase{BTIME, "btime  -30 ", ""},
        NumberCase{BTIME, "btime:+7", ""},
        NumberCase{BTIME, "btime fast", "\"btime fast\" is not a number: the loader reads 0"},
        NumberCase{BTIME, "btime 3O", "\"btime 3O\" has \"O\" after the number: the loader reads 3"},
        NumberCase{BTIME, "btime 30.5", "\"btime 30.5\" has \".5\" after the number: the loader reads 30"},
        NumberCase{BTIME, "btime 99999999999",
                   "\"btime 99999999999\" is out of range: the loader reads 2147483647"},
        NumberCase{BTIME, "btime ", "\"btime \" is not a number: the loader reads 0"},
        NumberCase{SINTEN, "sinten -1.0", ""}, NumberCase{SINTEN, "sinten .5", ""},
        NumberCase{SINTEN, "sinten 2e-1", ""},
        NumberCase{SINTEN, "sinten -1.0f",
                   "\"sinten -1.0f\" has \"f\" after the number: the loader reads -1"},
        NumberCase{SINTEN, "sinten 1,5", "\"sinten 1,5\" has \",5\" after the number: the loader reads 1"},
        NumberCase{SINTEN, "sinten nan", "\"sinten nan\" is not a number: the loader reads 0"},
        NumberCase{SINTEN, "sinten 1e99", "\"sinten 1e99\" is out of range: the loader reads inf"},
        NumberCase{CPOS, "cpos 12,3", ""}, NumberCase{CPOS, "cpos 12 , 3 ", ""},
        NumberCase{CPOS, "cpos 12", "\"cpos 12\" has no \",y\": the loader reads 12,0"},
        NumberCase{CPOS, "cpos 12.5,3",
                   "\"cpos 12.5,3\" has \".5,3\" after the number: the loader reads 12,3"},
        NumberCase{CPOS, "cpos 1,2,3", "\"cpos 1,2,3\" has \",3\" after the number: the loader reads 1,2"},
        NumberCase{CPOS, "cpos 1,", "\"cpos 1,\" has no number after its comma: the loader reads 1,0"},
        NumberCase{CPOS, "cpos x,3", "\"cpos x,3\" does not start with a number: the loader reads 0,3"},
        // A comma as separator: the loader's y follows the line's first comma.
        NumberCase{CPOS, "cpos,12,3", "\"cpos,12,3\" is not read as 12,3: the loader reads 12,12"},
        NumberCase{WORDS, "Wwords 8O", ""}),
    [](const testing::TestParamInfo<NumberCase>& info) { return "Case" + std::to_string(info.index); });

TEST(LevelLint, AHeaderOfTheWrongLengthIsNamed) {
    Session session;
    const std::string bytes = std::string(23, '\n') + BASE;
    testsupport::writeFile("short.txt", bytes);
    const std::vector<LintProblem> problems = LevelLint(session).check("short.txt", bytes);
    ASSERT_EQ(problems.size(), 1u) << listed(problems);
    EXPECT_EQ(problems[0].line, 24);
    EXPECT_NE(problems[0].message.find("the header has 23 lines, not 24"), std::string::npos);
}

TEST(LevelLint, AFallFasterThanTheMoversHeightPassesThroughAThinFloor) {
    // On a 24-row screen no 2-row mover falls that fast from rest, so the
    // player here is flat (0 rows): registered first, it is the one found.
    ql::ResourceManager::getInstance().loadSprite(testsupport::testData("tools/flatplayer.txt"), "player");
    Session session;
    // Spawn at row 1 over a floor at row 13: the flat player falls 12 rows before meeting it.
    const std::vector<LintProblem> problems =
        lint(session, "eol\nspawn 10,1\nfin 60,18\nhorizontal\nhlength 40\nhpos 0,13\neoh", true);
    // The fall is the only problem reported, on the spawn line.
    ASSERT_EQ(problems.size(), 1u) << listed(problems);
    EXPECT_EQ(problems[0].line, 26);
    EXPECT_NE(problems[0].message.find("falls through the horizontal of line 28"), std::string::npos);
}

// A cube in a pile of eleven walls: the first contacts are told one by one
// and the rest in one line, so a pile of thousands stays a readable report.
TEST(LevelLint, AMoversContactsPastTheFirstFewAreCountedInOneLine) {
    Session session;
    // Every copy is the same 4-long wall at 10,8, so each one overlaps the cube at 10,9.
    const std::string wall = "\nvertical\nvlength 4\nvpos 10,8\neov";
    const std::vector<LintProblem> problems =
        lint(session, BASE + "\ncube\ncpos 10,9\neoc" + repeated(wall, LevelLint::CONTACTS_TOLD + 3), true);
    int inside = 0;
    int counted = 0;
    for (const LintProblem& problem : problems) {
        if (problem.line != 32) continue;
        inside += problem.message.find("is inside the vertical") != std::string::npos ? 1 : 0;
        counted +=
            problem.message.find("meets 3 more solid objects at its start") != std::string::npos ? 1 : 0;
    }
    // The first CONTACTS_TOLD contacts get a line each and the remaining three share exactly one
    // line.
    EXPECT_EQ(inside, LevelLint::CONTACTS_TOLD) << listed(problems);
    EXPECT_EQ(counted, 1) << listed(problems);
}

TEST(LevelLint, AHeaderThatReadsEolIsFreeText) {
    // Lines 2, 4 and 24 of the header read "eol": the loader reads them as
    // text and the body at line 25, and so does the lint. Only the header
    // itself is stale (it is not the picture).
    Session session;
    std::string bytes, reason;
    // The file comes from test data so its header lines can read "eol" without this code writing
    // them.
    ASSERT_TRUE(RegularFile::read(testsupport::testData("tools/eolheader.txt"), bytes, reason)) << reason;
    testsupport::writeFile("eol.txt", bytes);
    const std::vector<LintProblem> problems = LevelLint(session).check("eol.txt", bytes);
    ASSERT_EQ(problems.size(), 1u) << listed(problems);
    EXPECT_EQ(problems[0].line, 1);
    EXPECT_NE(problems[0].message.find("stale header"), std::string::npos);
}

// Many small records after BASE, 4 lines each: guns first (their bullets
// take room too), then words, which never collide with anything.
std::string manyRecords(int count, int guns = 0) {
    std::string body = BASE;
    for (int i = 0; i < count; ++i)
        body += i < guns ? "\ngun\ngdir 1\ngpos 60,10\neog" : "\nwords\nWwords x\nwpos 20,2\neog";
    return body;
}

// One capacity case; records counts BASE's floor, so records - 1 are appended.
struct Capacity {
    int records; // in all, the floor included
    bool warned;
    int guns = 0;
    int firstLostLine = 0; // the record the warning blames: the first one a restart loses
};

void PrintTo(const Capacity& c, std::ostream* out) {
    *out << c.records << " records, " << c.guns << " guns";
}

class LevelLintCapacity : public testing::TestWithParam<Capacity> {};

TEST_P(LevelLintCapacity, WarnsWhenARestartCannotHoldBothCopies) {
    Session session;
    const Capacity& c = GetParam();
    // The floor is part of BASE, hence one record fewer appended.
    const std::vector<LintProblem> problems = lint(session, manyRecords(c.records - 1, c.guns), true);
    const std::string all = listed(problems);
    // Whether the restart warning appears at all, told by its phrase.
    const bool warned = all.find("a restart builds the new copy") != std::string::npos;
    EXPECT_EQ(warned, GetParam().warned) << all.substr(0, 2000);
    if (GetParam().warned) {
        // The warning must sit on the first record a restart loses. For 2499 records, 2498 are
        // appended and the last starts at 32 + 4 x 2497 = 10020; for 2498 with one gun, 2497 are
        // appended and the second last starts at 32 + 4 x 2495 = 10012.
        const std::string blamed = ":" + std::to_string(GetParam().firstLostLine) + ": the level makes " +
                                   std::to_string(GetParam().records) + " objects";
        EXPECT_NE(all.find(blamed), std::string::npos) << all;
    }
}

// Records are 4 lines each from line 28. 3 + 2 x 2499 = 5001 loses the last
// record; with one gun, 3 + 2 x 2498 + 3 bullets = 5002 loses the last two.
INSTANTIATE_TEST_SUITE_P(Table, LevelLintCapacity,
                         testing::Values(Capacity{2498, false}, Capacity{2499, true, 0, 10020},
                                         Capacity{2497, false, 1}, Capacity{2498, true, 1, 10012}),
                         [](const testing::TestParamInfo<Capacity>& info) {
                             // Test names carry both counts, e.g. Records2499Guns0.
                             return "Records" + std::to_string(info.param.records) + "Guns" +
                                    std::to_string(info.param.guns);
                         });

class RestartCapacity : public testing::TestWithParam<Capacity> {};

// The figure the lint warns at, shown on the game itself (no tool objects in
// the world): after one restart, how many of the new copy's objects are in the world.
TEST_P(RestartCapacity, IsHalfTheWorldLessTheObjectsAlwaysThere) {
    // Starts the game without a screen, so the counts below come from the real world and parser
    // singletons.
    testsupport::startHeadless();
    LevelParser& parser = LevelParser::getInstance();
    ql::WorldManager& world = ql::WorldManager::getInstance();
    EXPECT_EQ(world.liveObjects().getCount(), 3); // the LevelParser, the Player, the Exit
    testsupport::writeFile("big.txt", std::string(LevelFormat::HEADER_LINES, '\n') +
                                          manyRecords(GetParam().records - 1));
    parser.addLevel("big.txt");
    // Loading the level must make one object per record, the floor included.
    parser.nextLevel();
    ASSERT_EQ(parser.levelObjects.getCount(), GetParam().records);
    EventReload reload;
    // The reload builds a new copy of the level; the parser still lists one object per record.
    parser.eventHandler(&reload);
    ASSERT_EQ(parser.levelObjects.getCount(), GetParam().records);
    int inWorld = 0;
    // Counts how many of the new copy's objects actually made it into the world's live list.
    for (int i = 0; i < parser.levelObjects.getCount(); ++i)
        inWorld += world.liveObjects().contains(parser.levelObjects[i]) ? 1 : 0;
    // Exactly one object is missing when the lint warns, none when it does not.
    EXPECT_EQ(inWorld, GetParam().records - (GetParam().warned ? 1 : 0));
    // The next case expects exactly three live objects at its start.
    world.deleteQueued();
}

INSTANTIATE_TEST_SUITE_P(Table, RestartCapacity, testing::Values(Capacity{2498, false}, Capacity{2499, true}),
                         [](const testing::TestParamInfo<Capacity>& info) {
                             return "Records" + std::to_string(info.param.records);
                         });

// One row: a path, the file's bytes and the kind expected.
struct KindCase {
    const char* name;
    const char* path;
    std::string bytes;
    LintFileKind::Kind kind;
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

class LintFileKinds : public testing::TestWithParam<KindCase> {};

TEST_P(LintFileKinds, FollowWhereTheGameReadsTheFile) {
    EXPECT_EQ(LintFileKind::of(GetParam().path, GetParam().bytes), GetParam().kind);
}

// SPRITE is a minimal sprite file; FRAMES_LEVEL is a level whose free-text first line starts with
// "frames", followed by 23 more header lines and BASE.
const std::string SPRITE = "frames 1\nwidth 1\nheight 1\ncolor red\nx\nend\n";
const std::string FRAMES_LEVEL = "frames of a film: a level about cinema\n" + std::string(23, '\n') + BASE;

// A "levels" or "sprites" folder in the path decides the kind over the content; otherwise content
// decides, a folder name merely containing "levels" does not count, and anything not recognised as
// a sprite is taken as a level.
INSTANTIATE_TEST_SUITE_P(
    Table, LintFileKinds,
    testing::Values(KindCase{"LevelFirstLineFrames", "mine/film.txt", FRAMES_LEVEL, LintFileKind::LEVEL},
                    KindCase{"UnderLevels", "Resources/levels/odd.txt", SPRITE, LintFileKind::LEVEL},
                    KindCase{"UnderSprites", "Resources/sprites/odd.txt", FRAMES_LEVEL, LintFileKind::SPRITE},
                    KindCase{"SpriteByContent", "vGameOver.txt", SPRITE, LintFileKind::SPRITE},
                    KindCase{"FolderNamePartOnly", "mylevels/x.txt", SPRITE, LintFileKind::SPRITE},
                    KindCase{"NeitherIsALevel", "notes.txt", "hello\n", LintFileKind::LEVEL}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

} // namespace
