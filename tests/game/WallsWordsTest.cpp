// Still scenery: walls and words, their boxes, what they collide with and
// the cells they draw.
#include "CellGrid.h"
#include "CellRun.h"
#include "Color.h"
#include "DisplayManager.h"
#include "DisplayWords.h"
#include "GameManager.h"
#include "HorizontalWall.h"
#include "LevelFormat.h"
#include "LevelParser.h"
#include "MovingPlatform.h"
#include "MovingWall.h"
#include "TestSupport.h"
#include "VerticalWall.h"
#include "WorldManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <limits>
#include <string>

namespace {

// Each test starts the engine headless and points the display's recorder at grid, so a frame's
// drawn cells can be read back from it.
class WallsWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::startHeadless();
        ql::DisplayManager::getInstance().setRecorder(&grid);
    }
    // Detaching the recorder leaves the display holding no pointer to this fixture's grid once the
    // fixture is destroyed.
    void TearDown() override { ql::DisplayManager::getInstance().setRecorder(nullptr); }

    // The first rows of the recorded frame, trailing blanks dropped.
    std::string picture(int rows) const {
        std::string text;
        for (int row = 0; row < rows; ++row) {
            std::string line = grid.rowText(row);
            // On an all-blank row find_last_not_of gives npos, npos + 1 wraps to 0, and erase(0)
            // empties the line.
            line.erase(line.find_last_not_of(' ') + 1);
            text += line + "\n";
        }
        return text;
    }

    // True when a 1 × 1 SOLID probe standing at where would meet object.
    static bool probeMeets(const ql::Object& object, const ql::Vector& where) {
        ql::Object probe;
        probe.setPosition(ql::Vector(-5, -5));
        // Asks the world which objects a probe would touch if it stood at where, then checks that
        // object is among them.
        return ql::WorldManager::getInstance().collisionsAt(&probe, where).contains(&object);
    }

    ql::CellGrid grid;
};

// A wall of length n covers n cells from its position: the column at (1, 0) fills rows 0 to 2. The
// nine-letter hint centred on 40 runs from column 36 to 44.
TEST_F(WallsWordsTest, SceneryDrawsItsCells) {
    VerticalWall column(3);
    column.setPosition(ql::Vector(1, 0));
    HorizontalWall floor(10);
    floor.setPosition(ql::Vector(2, 3));
    MovingWall door(2);
    door.setPosition(ql::Vector(20, 1));
    MovingPlatform hidden(3);
    // Being invisible keeps this platform out of row 2 entirely.
    hidden.setInvisible(true);
    hidden.setPosition(ql::Vector(25, 2));
    MovingPlatform bridge(3);
    bridge.setPosition(ql::Vector(25, 4));
    DisplayWords hint("Hint here");
    hint.setPosition(ql::Vector(40, 5));

    ql::GameManager::getInstance().frame();
    EXPECT_EQ(picture(7), " #\n"
                          " #                  #\n"
                          " #                  #\n"
                          "  ##########\n"
                          "                         ###\n"
                          "                                    Hint here\n"
                          "\n");
    EXPECT_EQ(grid.colorAt(1, 0), ql::WHITE);
    EXPECT_EQ(grid.colorAt(11, 3), ql::WHITE);
    EXPECT_EQ(grid.colorAt(20, 2), ql::BLUE);
    EXPECT_EQ(grid.colorAt(27, 4), ql::BLUE);
    EXPECT_EQ(grid.colorAt(36, 5), ql::YELLOW);
    EXPECT_EQ(grid.colorAt(44, 5), ql::YELLOW);
}

// The floor's position (0, 22) still gives a corner of (0, 0), so boxes are measured from the
// object's own position. A vertical wall's box is one shorter than its length (5 gives 4, 1 gives
// 0), but a moving wall's is not.
TEST_F(WallsWordsTest, BoxesAndSettings) {
    HorizontalWall floor(80);
    floor.setPosition(ql::Vector(0, 22));
    VerticalWall column(5);
    VerticalWall stub(1);
    MovingWall door(4);
    MovingPlatform bridge(4);
    DisplayWords words("eleven char");

    const struct {
        const char* name;
        const ql::Object& object;
        float horizontal, vertical;
        int altitude;
        const char* type;
    } cases[] = {
        {"horizontal 80", floor, 80, 0.5f, 1, "HorizontalWall"},
        {"vertical 5", column, 1, 4, 3, "VerticalWall"},
        {"vertical 1", stub, 1, 0, 3, "VerticalWall"},
        {"moving 4", door, 1, 4, 3, "MovingWall"},
        {"movingp 4", bridge, 4, 1, 3, "MovingPlatform"},
        {"words", words, 1, 1, 2, "Object"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE labels any failure inside this iteration with the case's name.
        SCOPED_TRACE(c.name);
        const ql::Box& box = c.object.getBox();
        EXPECT_EQ(box.corner, ql::Vector(0, 0));
        EXPECT_EQ(box.horizontal, c.horizontal);
        EXPECT_EQ(box.vertical, c.vertical);
        EXPECT_EQ(c.object.getAltitude(), c.altitude);
        EXPECT_EQ(c.object.getType(), c.type);
        EXPECT_EQ(c.object.getSolidity(), ql::SOLID);
        EXPECT_EQ(c.object.getSprite(), nullptr);
    }
}

TEST_F(WallsWordsTest, CollisionExtents) {
    HorizontalWall floor(80);
    floor.setPosition(ql::Vector(0, 22));
    VerticalWall column(5);
    column.setPosition(ql::Vector(10, 3));
    VerticalWall stub(1);
    stub.setPosition(ql::Vector(30, 3));
    DisplayWords words("eleven char");
    words.setPosition(ql::Vector(40, 5));

    // The floor's box is half a cell high: a probe from row 22.6 misses it.
    EXPECT_TRUE(probeMeets(floor, ql::Vector(79.5f, 21)));
    // The 0.5-high box spans rows 22 to 22.5. A probe from 22.4 overlaps it, but one from 22.6
    // starts below it.
    EXPECT_TRUE(probeMeets(floor, ql::Vector(5, 22.4f)));
    EXPECT_FALSE(probeMeets(floor, ql::Vector(5, 22.6f)));
    // The column spans rows 3 to 7 and columns 10 to 11.
    EXPECT_TRUE(probeMeets(column, ql::Vector(10, 6.9f)));
    EXPECT_FALSE(probeMeets(column, ql::Vector(10, 7.1f)));
    EXPECT_FALSE(probeMeets(column, ql::Vector(11.1f, 5)));
    // A one-cell column still collides, along its row only.
    EXPECT_TRUE(probeMeets(stub, ql::Vector(30, 2.5f)));
    // The stub's zero-height box is the line y = 3. A probe from 2.5 reaches across it, while one
    // from 3.25 starts past it.
    EXPECT_FALSE(probeMeets(stub, ql::Vector(30, 3.25f)));
    // Words collide only around their middle cell.
    EXPECT_TRUE(probeMeets(words, ql::Vector(40, 5)));
    // Columns 36 and 44 hold drawn letters (35 to 45), yet a probe there misses the 1 × 1 box at
    // 40.
    EXPECT_FALSE(probeMeets(words, ql::Vector(36, 5)));
    EXPECT_FALSE(probeMeets(words, ql::Vector(44, 5)));
}

// With an even length the extra letter falls to the left. "four" at 10 starts at 10 - 2 = 8.
// "eleven char" at 40 starts at 40 - 5 = 35.
TEST_F(WallsWordsTest, WordsAreCentredOnTheirPosition) {
    DisplayWords odd("eleven char"); // 11 characters: columns 35 to 45
    odd.setPosition(ql::Vector(40, 5));
    DisplayWords even("four"); // 4 characters: columns 8 to 11
    even.setPosition(ql::Vector(10, 7));
    ql::GameManager::getInstance().frame();
    // The blank on each side shows that nothing is drawn beyond the word.
    EXPECT_EQ(grid.rowText(5).substr(34, 13), " eleven char ");
    EXPECT_EQ(grid.rowText(7).substr(7, 6), " four ");
}

TEST_F(WallsWordsTest, BareWordsTagGivesEmptyText) {
    // Blank lines fill the header, so the records that follow begin where the parser expects them.
    std::string text(LevelFormat::HEADER_LINES, '\n');
    text += "eol\nspawn 5,20\nfin 70,20\nwords\nWwords\nwpos 40,5\neog";
    LevelParser& parser = LevelParser::getInstance();
    parser.loadLevel(testsupport::writeFile("words.txt", text));
    const std::vector<std::string> log = testsupport::logMessages();
    ASSERT_FALSE(log.empty());
    // The loader logs NOT RIGHT TAG but still builds the words object, with empty text, at the
    // wpos position.
    EXPECT_EQ(log.back(), "NOT RIGHT TAG");
    auto* words = dynamic_cast<DisplayWords*>(parser.levelObjects[0]);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->words, "");
    EXPECT_EQ(words->getPosition(), ql::Vector(40, 5));
    ql::GameManager::getInstance().frame();
    // Empty text draws nothing, leaving row 5 as 80 blanks.
    EXPECT_EQ(grid.rowText(5), std::string(80, ' '));
}

// Only the first 70 columns of rows 5 and 9 are compared, because the tall column covers column 70
// in every row. The run at -50 with length 100 ends at 49, so column 50 is blank. Zero and
// negative lengths draw nothing in row 10.
TEST_F(WallsWordsTest, LengthsBeyondTheScreenDrawOnlyWhatShows) {
    HorizontalWall endless(2000000000);
    endless.setPosition(ql::Vector(0, 5));
    HorizontalWall leftOver(100);
    leftOver.setPosition(ql::Vector(-50, 6));
    VerticalWall tall(2000000000);
    tall.setPosition(ql::Vector(70, -1000));
    MovingPlatform wide(2000000000);
    wide.setPosition(ql::Vector(-3, 9));
    HorizontalWall none(0);
    none.setPosition(ql::Vector(0, 10));
    VerticalWall negative(-4);
    negative.setPosition(ql::Vector(3, 10));

    // Processor time, which a loaded machine does not inflate.
    const std::clock_t start = std::clock();
    ql::GameManager::getInstance().frame();
    // The run is two billion cells long, so the frame can only stay under five seconds by not
    // walking every cell.
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 5.0);

    EXPECT_EQ(grid.rowText(5).substr(0, 70), std::string(70, '#'));
    EXPECT_EQ(grid.rowText(6).substr(0, 51), std::string(50, '#') + " ");
    EXPECT_EQ(grid.rowText(9).substr(0, 70), std::string(70, '#'));
    for (int row = 0; row < ql::GRID_ROWS; ++row) EXPECT_EQ(grid.charAt(70, row), '#') << row;
    EXPECT_EQ(grid.rowText(10).find('#'), 70u);
}

TEST_F(WallsWordsTest, WallsFarOffScreenDrawOnlyWhatShows) {
    // The last cells of these runs are the first ones on screen.
    HorizontalWall reaching(INT_MAX);
    reaching.setPosition(ql::Vector(-2147483520.0f, 11)); // its last cell is at 126
    VerticalWall hanging(INT_MAX);
    // -2147483520 is -2^31 + 128, so this column's last cell is at row 126. That is past the
    // bottom, so column 75 shows in every row.
    hanging.setPosition(ql::Vector(75, -2147483520.0f));
    MovingPlatform shortOfIt(INT_MAX);
    shortOfIt.setPosition(ql::Vector(-2147483648.0f, 12)); // its last cell is at -2
    ql::GameManager::getInstance().frame();
    EXPECT_EQ(grid.rowText(11).substr(0, 75), std::string(75, '#'));
    // Ending at -2, this platform leaves row 12 blank.
    EXPECT_EQ(grid.rowText(12).substr(0, 75), std::string(75, ' '));
    for (int row = 0; row < ql::GRID_ROWS; ++row) EXPECT_EQ(grid.charAt(75, row), '#') << row;
}

// drawCellRun on its own: which cells show, and that it visits only those
// (and a few just outside the view), whatever the origin and the length.
struct RunCase {
    const char* name;
    RunDirection direction;
    float along;  // x of a run across, y of a run down
    float beside; // the other coordinate
    int length;
    int firstShown; // first column (across) or row (down) showing "#"; -1: none
    int lastShown;  // one past the last
};

// Printing only the name keeps the test framework's failure messages short and readable.
std::ostream& operator<<(std::ostream& out, const RunCase& c) {
    return out << c.name;
}

// The parameterised cases reuse the fixture, so the run draws into the recorded grid.
class CellRunTable : public WallsWordsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(CellRunTable, ShowsItsVisibleCellsAndVisitsNoMore) {
    const RunCase& c = GetParam();
    const bool across = c.direction == RunDirection::ACROSS;
    // drawCellRun is called directly, without a frame, and the grid is read right after. Clearing
    // it first means the grid holds this run's cells only.
    grid.clear();
    // The return value is the number of cells the run visited. For a run down, the table's along
    // and beside values swap places in the vector.
    const int visited = drawCellRun(across ? ql::Vector(c.along, c.beside) : ql::Vector(c.beside, c.along),
                                    c.length, c.direction, '#', ql::WHITE);

    const int cells = across ? ql::GRID_COLUMNS : ql::GRID_ROWS;
    // Runs across use row 5 and runs down use column 7, matching each table entry's beside value.
    const int line = across ? 5 : 7;
    std::string expected(static_cast<size_t>(cells), ' ');
    // A firstShown of -1 stops the loop at once, leaving expected all blank.
    for (int i = c.firstShown; i >= 0 && i < c.lastShown; ++i) expected[static_cast<size_t>(i)] = '#';
    std::string shown;
    for (int i = 0; i < cells; ++i) shown += across ? grid.charAt(i, line) : grid.charAt(line, i);
    EXPECT_EQ(shown, expected);
    // Every other row or column stays empty.
    int elsewhere = 0;
    for (int row = 0; row < ql::GRID_ROWS; ++row)
        for (int column = 0; column < ql::GRID_COLUMNS; ++column)
            if (grid.charAt(column, row) != ' ' && (across ? row : column) != line) ++elsewhere;
    EXPECT_EQ(elsewhere, 0);

    // The cost: the cells that show, and at most two more on each side.
    const int showing = c.firstShown < 0 ? 0 : c.lastShown - c.firstShown;
    EXPECT_GE(visited, showing);
    // "Inside" shows 10 cells, so it may visit 10 to 14.
    EXPECT_LE(visited, showing + 4);
}

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float LOWEST = std::numeric_limits<float>::lowest();
constexpr RunDirection ACROSS = RunDirection::ACROSS;
constexpr RunDirection DOWN = RunDirection::DOWN;

// Each last shown cell is origin + length - 1. For -1000100032 + 1000100100 - 1 = 67, columns 0 to
// 67 show. Down, with length 1000100053, rows 0 to 20 show. A start of -0.4 rounds to cell 0,
// giving columns 0 to 2. Down from 22.6 the run starts at row 23, the last of 24 rows. Infinite,
// NaN, far-off and non-positive inputs show nothing.
INSTANTIATE_TEST_SUITE_P(
    Origins, CellRunTable,
    ::testing::Values(
        RunCase{"Inside", ACROSS, 3, 5, 10, 3, 13},
        RunCase{"FractionalStartShowsInTheNearestCells", ACROSS, -0.4f, 5, 3, 0, 3},
        RunCase{"StartsLeftOfTheView", ACROSS, -50, 5, 100, 0, 50},
        RunCase{"RunsOnPastTheRightEdge", ACROSS, 70, 5, 2000000000, 70, 80},
        RunCase{"LowestIntOriginEndsAtMinusTwo", ACROSS, -2147483648.0f, 5, INT_MAX, -1, -1},
        RunCase{"LowestIntOriginPlus128ReachesPastTheView", ACROSS, -2147483520.0f, 5, INT_MAX, 0, 80},
        RunCase{"ABillionLeftReachesColumn67", ACROSS, -1000100032.0f, 5, 1000100100, 0, 68},
        RunCase{"FarRight", ACROSS, 2147483648.0f, 5, INT_MAX, -1, -1},
        RunCase{"LowestFloat", ACROSS, LOWEST, 5, INT_MAX, -1, -1},
        RunCase{"PlusInfinity", ACROSS, INF, 5, INT_MAX, -1, -1},
        RunCase{"MinusInfinity", ACROSS, -INF, 5, INT_MAX, -1, -1},
        RunCase{"NotANumber", ACROSS, NOT_A_NUMBER, 5, INT_MAX, -1, -1},
        RunCase{"RowNotANumber", ACROSS, 0, NOT_A_NUMBER, INT_MAX, -1, -1},
        RunCase{"RowFarBelow", ACROSS, 0, 1e9f, INT_MAX, -1, -1},
        RunCase{"LengthZero", ACROSS, 0, 5, 0, -1, -1},
        RunCase{"LowestLength", ACROSS, 0, 5, INT_MIN, -1, -1}, RunCase{"DownInside", DOWN, 2, 7, 5, 2, 7},
        RunCase{"DownFractionalStartShowsInTheNearestCells", DOWN, 22.6f, 7, 5, 23, 24},
        RunCase{"DownLowestIntOriginEndsAtMinusTwo", DOWN, -2147483648.0f, 7, INT_MAX, -1, -1},
        RunCase{"DownLowestIntOriginPlus128ReachesPastTheView", DOWN, -2147483520.0f, 7, INT_MAX, 0, 24},
        RunCase{"DownFromABillionUpReachesRow20", DOWN, -1000100032.0f, 7, 1000100053, 0, 21},
        RunCase{"DownNotANumber", DOWN, NOT_A_NUMBER, 7, INT_MAX, -1, -1},
        RunCase{"DownColumnMinusInfinity", DOWN, 0, -INF, INT_MAX, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
