/*
 * Tests DisplayManager's text and cell drawing through a CellGrid recorder, which keeps each
 * cell's character and colour and every glyph drawn into it. SetUp resets the process and attaches
 * the fixture's grid, 80 by 24 by default, as the recorder; one test switches to a 20 by 5 grid
 * through configure. The cases cover alignment, the colour range, clipping at the grid edges and
 * overdraw records.
 */
#include "CellGrid.h"
#include "Color.h"
#include "DisplayManager.h"
#include "GameManager.h"
#include "Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using ql::TextAlign;
using ql::Vector;

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcess();
        // Every draw in a test lands in this fixture's grid until a test attaches another.
        display.setRecorder(&grid);
    }
    void TearDown() override { testsupport::resetProcess(); }

    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    ql::CellGrid grid;
};

TEST_F(TextTest, TextStandsLeftCentredOrRightOfItsPosition) {
    struct Case {
        TextAlign align;
        float x;
        int firstColumn;
    };
    const Case cases[] = {
        {TextAlign::LEFT, 10, 10}, {TextAlign::CENTRE, 10, 8}, // as drawString: 10 - 5 / 2
        {TextAlign::RIGHT, 10, 6},                             // the last character in column 10
        {TextAlign::LEFT, 0, 0},   {TextAlign::RIGHT, 79, 75},
    };
    // RIGHT puts the last character at x: 10 - 5 + 1 = 6 is the first column, and at 79 the text
    // fills columns 75 to 79.
    for (const Case& c : cases) {
        grid.clear();
        // drawText returns how many characters landed on the grid.
        EXPECT_EQ(display.drawText(Vector(c.x, 5), "Hello", c.align, ql::MAGENTA), 5);
        const std::string expected = std::string(static_cast<size_t>(c.firstColumn), ' ') + "Hello";
        EXPECT_EQ(grid.rowText(5), expected + std::string(80 - expected.size(), ' '))
            << "x " << c.x << ", align " << static_cast<int>(c.align);
        EXPECT_EQ(grid.colorAt(c.firstColumn, 5), ql::MAGENTA);
    }
}

TEST_F(TextTest, CentredTextFallsInTheCellsOfTheYellowDrawString) {
    // The 22-character line centred at 40 starts at 40 - 22 / 2 = 29, so both rows begin in column
    // 29 and should read the same.
    display.drawString(Vector(40, 2), "A/D walk, Escape quits");
    display.drawText(Vector(40, 3), "A/D walk, Escape quits", TextAlign::CENTRE, ql::YELLOW);
    EXPECT_EQ(grid.rowText(2), grid.rowText(3));
    EXPECT_EQ(grid.colorAt(29, 2), grid.colorAt(29, 3));
}

TEST_F(TextTest, EveryColourDrawsAndOthersDrawNothing) {
    for (int color = ql::BLACK; color <= ql::WHITE; ++color) {
        // Each colour is drawn on the row of its own value.
        EXPECT_EQ(display.drawText(Vector(0, static_cast<float>(color)), "x", TextAlign::LEFT, color), 1);
        EXPECT_EQ(grid.colorAt(0, color), color);
    }
    for (int bad : {-1, 8, std::numeric_limits<int>::max()}) {
        grid.clear();
        // A colour outside BLACK to WHITE returns -1 and leaves the grid equal to a fresh one.
        EXPECT_EQ(display.drawText(Vector(0, 0), "x", TextAlign::LEFT, bad), -1);
        EXPECT_EQ(grid.toString(), ql::CellGrid().toString());
    }
}

TEST_F(TextTest, TextIsClippedAtTheGridsEdges) {
    struct Case {
        Vector position;
        TextAlign align;
        int drawn;
        const char* row0; // the first columns of row 0, or null
        const char* tail; // the last columns of the row, or null
    };
    const Case cases[] = {
        {Vector(-2, 0), TextAlign::LEFT, 3, "llo", nullptr},
        {Vector(77, 0), TextAlign::LEFT, 3, nullptr, "Hel"},
        {Vector(1, 0), TextAlign::RIGHT, 2, "lo ", nullptr},
        {Vector(0, -1), TextAlign::LEFT, 0, nullptr, nullptr},
        {Vector(0, 24), TextAlign::LEFT, 0, nullptr, nullptr},
        {Vector(-10, 0), TextAlign::LEFT, 0, nullptr, nullptr},
        {Vector(std::numeric_limits<float>::quiet_NaN(), 0), TextAlign::LEFT, 0, nullptr, nullptr},
    };
    // At -2 the H and e fall off and llo lands in columns 0 to 2. At 77 only Hel fits, in 77 to
    // 79. RIGHT at 1 starts at -3, leaving lo in columns 0 and 1. Rows -1 and 24 and x -10 lie
    // wholly outside, and a NaN position draws nothing.
    for (const Case& c : cases) {
        grid.clear();
        EXPECT_EQ(display.drawText(c.position, "Hello", c.align, ql::WHITE), c.drawn) << c.position.x;
        if (c.row0) {
            EXPECT_EQ(grid.rowText(0).substr(0, 3), c.row0);
        }
        if (c.tail) {
            EXPECT_EQ(grid.rowText(0).substr(77), c.tail);
        }
        if (c.drawn == 0) {
            EXPECT_EQ(grid.toString(), ql::CellGrid().toString()) << c.position.x;
        }
    }
}

TEST_F(TextTest, TheGridEdgeFollowsTheGridSizeTaken) {
    ql::Settings settings;
    settings.columns = 20;
    settings.rows = 5;
    settings.windowWidth = 200;
    settings.windowHeight = 100;
    ASSERT_TRUE(ql::GameManager::getInstance().configure(settings).ok);
    ql::CellGrid small(20, 5);
    display.setRecorder(&small);
    // In the 20 by 5 grid, column 19 is the last, so only H is drawn; row 5 already lies outside.
    EXPECT_EQ(display.drawText(Vector(19, 4), "Hello", TextAlign::LEFT, ql::WHITE), 1);
    EXPECT_EQ(display.drawText(Vector(0, 5), "Hello", TextAlign::LEFT, ql::WHITE), 0);
    EXPECT_EQ(small.rowText(4), std::string(19, ' ') + "H");
    // charAt outside the grid reads as a space.
    EXPECT_EQ(small.charAt(20, 4), ' ');
}

// The window draws glyphs over each other; the record says where it did.
TEST_F(TextTest, TheRecordKeepsEveryGlyphACellGot) {
    display.drawCell(Vector(3, 3), '#', ql::WHITE);
    // 3.4 lands in column 3, so this @ is drawn over the #.
    display.drawCell(Vector(3.4f, 3), '@', ql::RED);
    display.drawCell(Vector(5, 3), '#', ql::WHITE);
    display.drawCell(Vector(5, 3), ' ', ql::WHITE); // a space draws nothing over it
    display.drawCell(Vector(7, 3), '*', ql::WHITE);
    // The last character stays what the cell reads as, as before.
    EXPECT_EQ(grid.rowText(3).substr(3, 5), "@   *");
    EXPECT_EQ(grid.glyphsAt(3, 3), "#@");
    EXPECT_TRUE(grid.isOverdrawn(3, 3));
    EXPECT_EQ(grid.glyphsAt(5, 3), "#");
    EXPECT_FALSE(grid.isOverdrawn(5, 3));
    EXPECT_FALSE(grid.isOverdrawn(7, 3));
    EXPECT_EQ(grid.glyphsAt(80, 3), "");
    // Only column 3 holds two glyphs; the space added none, so column 5 stays single.
    EXPECT_EQ(grid.overdrawnCount(), 1);
    grid.clear();
    EXPECT_EQ(grid.overdrawnCount(), 0);
    // clear drops the glyph records along with the characters.
    EXPECT_EQ(grid.glyphsAt(3, 3), "");
}

} // namespace
