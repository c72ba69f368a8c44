/*
 * Tests DisplayManager with no window open, through a CellGrid recorder attached in SetUp. Every
 * draw lands in the grid, where its characters and colours can be read back. TearDown detaches the
 * recorder because the manager is a singleton that outlives each fixture's grid. The cases cover
 * the grid metrics, centred and top-left frames, transparency, strings, unknown colours, and how
 * fractional and non-finite positions map to cells.
 */
#include "DisplayManager.h"
#include "CellGrid.h"
#include "Color.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using ql::Vector;

namespace {

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override { display.setRecorder(&grid); }
    void TearDown() override { display.setRecorder(nullptr); }

    // The columns of one row that hold a character other than a blank.
    std::string drawnColumns(int row) const {
        // Yields columns such as "9 10 11 ", with a trailing blank, for direct comparison.
        std::string columns;
        for (int c = 0; c < ql::GRID_COLUMNS; ++c)
            if (grid.charAt(c, row) != ' ') columns += std::to_string(c) + " ";
        return columns;
    }

    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    ql::CellGrid grid;
};

TEST_F(DisplayTest, CellMetricsFollowTheWindowAndGrid) {
    // 1024 / 80 gives 12.8 per column and 768 / 24 gives 32 per row. 79 * 12.8 = 1011.2 is the
    // left edge of the last column.
    EXPECT_EQ(display.getWindowWidth(), 1024);
    EXPECT_EQ(display.getWindowHeight(), 768);
    EXPECT_EQ(display.getColumns(), 80);
    EXPECT_EQ(display.getRows(), 24);
    EXPECT_FLOAT_EQ(display.cellWidth(), 12.8f);
    EXPECT_FLOAT_EQ(display.cellHeight(), 32.0f);
    EXPECT_EQ(display.characterSize(), 25u);
    EXPECT_FLOAT_EQ(79 * display.cellWidth(), 1011.2f);
    EXPECT_FLOAT_EQ(23 * display.cellHeight(), 736.0f);
}

TEST_F(DisplayTest, DrawCellWithoutAWindowReturnsMinusOne) {
    EXPECT_EQ(display.getWindow(), nullptr);
    // Without a window the draw returns -1 even though a recorder is attached.
    EXPECT_EQ(display.drawCell(Vector(1, 1), 'x', ql::RED), -1);
}

struct CentredCase {
    int width;
    int height;
    int firstColumn, lastColumn, firstRow, lastRow;
};

TEST_F(DisplayTest, CentredFramesCoverTheRightCells) {
    // A centred frame starts half its size, rounded down, before the position. Width 5 at column
    // 10 covers 10-2 = 8 to 12, and height 3 covers rows 9 to 11. Width 4 covers 8 to 11, and
    // height 2 covers rows 9 and 10.
    const CentredCase cases[] = {{5, 3, 8, 12, 9, 11}, {4, 2, 8, 11, 9, 10}};
    for (const CentredCase& c : cases) {
        grid.clear();
        const ql::Frame frame(c.width, c.height, std::string(static_cast<size_t>(c.width * c.height), '#'));
        EXPECT_EQ(display.drawFrame(Vector(10, 10), frame, true, ql::GREEN, 0), 0);
        for (int row = 0; row < ql::GRID_ROWS; ++row)
            for (int column = 0; column < ql::GRID_COLUMNS; ++column) {
                const bool inside = column >= c.firstColumn && column <= c.lastColumn && row >= c.firstRow &&
                                    row <= c.lastRow;
                EXPECT_EQ(grid.charAt(column, row), inside ? '#' : ' ')
                    << c.width << "x" << c.height << " at " << column << "," << row;
            }
    }
}

TEST_F(DisplayTest, FramesDrawRowByRowWithTheirTopLeftAtThePosition) {
    // Not centred, so "abc" starts exactly at column 2 of row 1 and "def" goes on the row below.
    display.drawFrame(Vector(2, 1), ql::Frame(3, 2, "abcdef"), false, ql::CYAN, 0);
    EXPECT_EQ(grid.rowText(1).substr(0, 6), "  abc ");
    EXPECT_EQ(grid.rowText(2).substr(0, 6), "  def ");
    EXPECT_EQ(grid.colorAt(2, 1), ql::CYAN);
}

TEST_F(DisplayTest, TransparencySkipsItsCharacterAndNulDrawsEverything) {
    grid.clear();
    // With ' ' as transparency the blank in "y y" leaves the '?' recorded between the draws. With
    // 0 the blank in "z z" overwrites it.
    display.drawFrame(Vector(0, 0), ql::Frame(3, 1, "x x"), false, ql::WHITE, ' ');
    grid.record(Vector(1, 0), '?', ql::RED);
    display.drawFrame(Vector(0, 0), ql::Frame(3, 1, "y y"), false, ql::WHITE, ' ');
    EXPECT_EQ(grid.rowText(0).substr(0, 3), "y?y");
    display.drawFrame(Vector(0, 0), ql::Frame(3, 1, "z z"), false, ql::WHITE, 0);
    EXPECT_EQ(grid.rowText(0).substr(0, 3), "z z");
}

TEST_F(DisplayTest, AnEmptyFrameDrawsNothing) {
    // A default Frame draws nothing, returns -1 and leaves the grid equal to a fresh one.
    EXPECT_EQ(display.drawFrame(Vector(1, 1), ql::Frame(), false, ql::WHITE, 0), -1);
    EXPECT_EQ(grid.toString(), ql::CellGrid().toString());
}

TEST_F(DisplayTest, StringsAreCentredAndYellow) {
    const struct {
        const char* text;
        const char* columns;
    } cases[] = {{"abc", "9 10 11 "}, {"abcd", "8 9 10 11 "}, {"", ""}};
    for (const auto& c : cases) {
        grid.clear();
        EXPECT_EQ(display.drawString(Vector(10, 4), c.text), 0);
        EXPECT_EQ(drawnColumns(4), c.columns) << c.text;
    }
    grid.clear();
    display.drawString(Vector(10, 4), "abc");
    EXPECT_EQ(grid.colorAt(9, 4), ql::YELLOW);
}

TEST_F(DisplayTest, AnUnknownColourKeepsThePreviousCellsColour) {
    display.drawCell(Vector(0, 0), 'a', ql::MAGENTA);
    // 9 and -3 are not colours, so both cells keep MAGENTA, the colour last drawn.
    display.drawCell(Vector(1, 0), 'b', 9);
    display.drawCell(Vector(2, 0), 'c', -3);
    EXPECT_EQ(grid.colorAt(1, 0), ql::MAGENTA);
    EXPECT_EQ(grid.colorAt(2, 0), ql::MAGENTA);
}

// With no window and no recorder a frame is not walked cell by cell, yet it
// must leave the colour its drawn cells would have: a recorder attached later
// colours an unknown-colour cell with it.
TEST_F(DisplayTest, DrawingWithNothingRecordingLeavesTheSameColour) {
    // Each case records a red cell and then draws the frame with no recorder. A reattached
    // recorder then draws in unknown colour 9, so the cell shows the colour the frame left behind.
    // RED means the frame drew no cell.
    struct Case {
        const char* name;
        ql::Frame frame;
        char transparency;
        int color;
        int expected;
    };
    const Case cases[] = {
        {"a drawn cell", ql::Frame(2, 1, "ab"), 0, ql::GREEN, ql::GREEN},
        {"only transparent cells", ql::Frame(2, 1, "  "), ' ', ql::GREEN, ql::RED},
        {"a drawn cell after transparent ones", ql::Frame(3, 1, "  c"), ' ', ql::GREEN, ql::GREEN},
        {"a cell past the frame's size only", ql::Frame(1, 1, " x"), ' ', ql::GREEN, ql::RED},
        {"no rows", ql::Frame(2, 0, "ab"), 0, ql::GREEN, ql::RED},
        {"an unknown colour", ql::Frame(1, 1, "a"), 0, 12, ql::RED},
        {"no characters", ql::Frame(), 0, ql::GREEN, ql::RED},
    };
    for (const Case& c : cases) {
        display.setRecorder(&grid);
        display.drawCell(Vector(0, 0), 'r', ql::RED);
        display.setRecorder(nullptr);
        display.drawFrame(Vector(5, 5), c.frame, false, c.color, c.transparency);
        display.setRecorder(&grid);
        display.drawCell(Vector(1, 0), 'q', 9);
        EXPECT_EQ(grid.colorAt(1, 0), c.expected) << c.name;
    }
    display.setRecorder(nullptr);
    // An unrecorded string also leaves its yellow behind for the next unknown-colour cell.
    display.drawString(Vector(5, 5), "s");
    display.setRecorder(&grid);
    display.drawCell(Vector(2, 0), 'q', 9);
    EXPECT_EQ(grid.colorAt(2, 0), ql::YELLOW);
}

TEST_F(DisplayTest, TheRecorderTakesTheNearestCellAndIgnoresOffGridCells) {
    // 0.4 rounds to column 0 and 2.6 to column 3, giving "a  b". -3 and 80 fall outside the 80
    // columns and are dropped.
    display.drawCell(Vector(0.4f, 0), 'a', ql::WHITE);
    display.drawCell(Vector(2.6f, 0), 'b', ql::WHITE);
    display.drawCell(Vector(-3, 0), 'c', ql::WHITE);
    display.drawCell(Vector(80, 0), 'd', ql::WHITE);
    EXPECT_EQ(grid.rowText(0).substr(0, 4), "a  b");
    EXPECT_EQ(grid.toString().find('c'), std::string::npos);
    EXPECT_EQ(grid.toString().find('d'), std::string::npos);
}

// The edges of the nearest-cell rule: half a cell out still lands on the
// grid, a hair more does not; NaN and infinities land nowhere.
TEST_F(DisplayTest, TheRecorderRoundsEdgePositionsToTheNearestCell) {
    struct Case {
        float x, y;
        int column, row; // -1: not recorded
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // -0.5 still rounds to column 0 and -0.51 does not. 79.5 rounds to 80, past the last column.
    // On rows, 23.5 rounds to 24, past the last row.
    const Case cases[] = {
        {-0.5f, 3, 0, 3},   {-0.51f, 4, -1, -1}, {79.49f, 5, 79, 5},  {79.5f, 6, -1, -1},
        {10, -0.5f, 10, 0}, {11, -0.6f, -1, -1}, {12, 23.4f, 12, 23}, {13, 23.5f, -1, -1},
        {nan, 7, -1, -1},   {14, nan, -1, -1},   {inf, 8, -1, -1},    {-inf, 9, -1, -1},
        {1e9f, 10, -1, -1}, {-1e9f, 11, -1, -1},
    };
    for (const Case& c : cases) {
        grid.clear();
        display.drawCell(Vector(c.x, c.y), '*', ql::WHITE);
        // The whole grid is searched, so a cell recorded anywhere, not only at the expected place,
        // is caught.
        const size_t found = grid.toString().find('*');
        if (c.column < 0) {
            EXPECT_EQ(found, std::string::npos) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(grid.charAt(c.column, c.row), '*') << c.x << "," << c.y;
        }
    }
}

} // namespace
