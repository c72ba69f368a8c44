/*
 * Checks how LevelPreview turns a level file into a 24-row, 80-column text picture and writes that
 * picture back as the file's header. Each test writes a fixture file, has picture load it through
 * a Session, and compares the rows. findBody locates the "eol" line that starts the body and
 * counts the header lines before it. withHeader swaps everything before that point for the rows
 * and keeps the body's bytes. headerDifference tells whether a file's header already matches the
 * rows.
 */
#include "LevelPreview.h"
#include "Color.h"
#include "LevelFormat.h"
#include "PictureText.h"
#include "RegularFile.h"
#include "Session.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A floor, a spike and a words line; the player and the exit stand on the floor.
const std::string BODY = "eol\nspawn 2,3\nfin 10,2\nhorizontal\nhlength 14\nhpos 0,5\neoh\n"
                         "spike\nsdir 0\nspos 6,4\neos\nwords\nWwords Hi\nwpos 7,0\neog";

// Cuts each of the first count rows to width columns and ends it with "|" so trailing spaces show
// in the expected text; rows must hold at least count entries.
std::string firstRows(const std::vector<std::string>& rows, int count, int width) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += rows[static_cast<size_t>(i)].substr(0, static_cast<size_t>(width)) + "|\n";
    return text;
}

TEST(LevelPreview, DrawsTheLevelAsItAppears) {
    Session session;
    // The blank header puts the "eol" line where the loader looks for the body, so picture draws
    // BODY's records.
    testsupport::writeFile("tiny.txt", std::string(LevelFormat::HEADER_LINES, '\n') + BODY);
    std::vector<std::string> rows;
    ASSERT_EQ(LevelPreview::picture(session, "tiny.txt", rows), 0);
    ASSERT_EQ(rows.size(), 24u);
    for (const std::string& row : rows) EXPECT_EQ(row.size(), 80u);
    // hpos 0,5 with hlength 14 gives fourteen '#' in columns 0 to 13 of row 5. The spike's "/\"
    // sits at columns 6 and 7 of row 4, beside the player's "()" and "/\" and the three-row exit.
    EXPECT_EQ(firstRows(rows, 7, 15), "      Hi       |\n"
                                      "               |\n"
                                      "          /-\\  |\n"
                                      "  ()      |o|  |\n"
                                      "  /\\  /\\  |_|  |\n"
                                      "############## |\n"
                                      "               |\n");
}

TEST(LevelPreview, WritesTheHeaderAndKeepsTheRestByteForByte) {
    Session session;
    const std::string body = "eol\r\nspawn 2,3\r\nfin 10,2";
    const std::string bytes = "old\r\nheader\r\n" + body;
    testsupport::writeFile("crlf.txt", bytes);
    size_t bodyStart;
    int headerLines;
    // The two old header lines are counted, and bodyStart points at the "eol" line.
    ASSERT_TRUE(LevelPreview::findBody(bytes, bodyStart, headerLines));
    EXPECT_EQ(headerLines, 2);
    std::vector<std::string> rows;
    ASSERT_EQ(LevelPreview::picture(session, "crlf.txt", rows), 0);
    const std::string updated = LevelPreview::withHeader(bytes, bodyStart, rows);
    ASSERT_GE(updated.size(), body.size());
    // Only the bytes before bodyStart change, so the body's "\r\n" endings survive.
    EXPECT_EQ(updated.substr(updated.size() - body.size()), body);
    // 24 header lines, ended like the "eol" line, without trailing blanks.
    EXPECT_EQ(
        updated.substr(0, updated.size() - body.size()),
        "\r\n\r\n          /-\\\r\n  ()      |o|\r\n  /\\      |_|\r\n" + [] {
            std::string rest;
            // Rows 5 to 23 are empty here, giving 19 bare line ends after the five drawn lines.
            for (int i = 5; i < 24; ++i) rest += "\r\n";
            return rest;
        }());
    EXPECT_EQ(LevelPreview::headerDifference(updated, rows), 0);
    // The old two-line header does not match the picture, so the difference is non-zero.
    EXPECT_EQ(LevelPreview::headerDifference(bytes, rows), 1);
}

TEST(LevelPreview, FindsTheBodyAtLine25WhateverTheHeaderSays) {
    // The fixture's free-text header reads "eol" on lines 2, 4 and 24, and
    // its words record puts "eol" at the left edge of row 5 of the picture.
    std::string bytes, reason;
    const std::string path = testsupport::testData("tools/eolheader.txt");
    ASSERT_TRUE(RegularFile::read(path, bytes, reason)) << reason;
    size_t bodyStart;
    int headerLines;
    ASSERT_TRUE(LevelPreview::findBody(bytes, bodyStart, headerLines));
    EXPECT_EQ(headerLines, 24);
    EXPECT_EQ(bytes.substr(bodyStart, 15), "eol\nspawn 5,18\n");

    Session session;
    testsupport::writeFile("eol.txt", bytes);
    std::vector<std::string> rows;
    ASSERT_EQ(LevelPreview::picture(session, "eol.txt", rows), 0);
    EXPECT_EQ(PictureText::trimmed(rows[5]), "eol");
    EXPECT_EQ(PictureText::trimmed(rows[18]), "     ()                       /-\\");

    // Writing the header twice: the second write changes nothing.
    const std::string once = LevelPreview::withHeader(bytes, bodyStart, rows);
    // 24 of these line feeds end the written header lines; the rest belong to the body.
    EXPECT_EQ(std::count(once.begin(), once.end(), '\n'), 34);
    ASSERT_TRUE(LevelPreview::findBody(once, bodyStart, headerLines));
    EXPECT_EQ(headerLines, 24);
    testsupport::writeFile("eol.txt", once);
    ASSERT_EQ(LevelPreview::picture(session, "eol.txt", rows), 0);
    // Rewriting from a header withHeader produced yields the same bytes.
    EXPECT_EQ(LevelPreview::withHeader(once, bodyStart, rows), once);
    EXPECT_EQ(LevelPreview::headerDifference(once, rows), 0);
}

TEST(LevelPreview, AShortHeaderEndsAtItsLastEol) {
    // Not a level the loader plays (line 25 is not "eol"): the header is
    // short, and the "eol" line that starts the body is its last one.
    const std::string bytes = "notes\neol\nmore notes\neol\nspawn 2,3\nfin 10,2";
    size_t bodyStart;
    int headerLines;
    ASSERT_TRUE(LevelPreview::findBody(bytes, bodyStart, headerLines));
    EXPECT_EQ(headerLines, 3);
    EXPECT_EQ(bytes.substr(bodyStart), "eol\nspawn 2,3\nfin 10,2");
}

TEST(LevelPreview, AFileWithoutEolIsNoLevel) {
    Session session;
    testsupport::writeFile("none.txt", std::string(30, '\n'));
    std::vector<std::string> rows;
    // Both a file with no "eol" line and a file that does not exist give -1.
    EXPECT_EQ(LevelPreview::picture(session, "none.txt", rows), -1);
    EXPECT_EQ(LevelPreview::picture(session, "missing.txt", rows), -1);
}

TEST(PictureText, ColoursEveryDrawnCell) {
    ql::CellGrid grid;
    grid.record(ql::Vector(0, 0), '#', ql::BLUE);
    grid.record(ql::Vector(1, 0), 'x', ql::BLACK);
    const std::string text = PictureText::colored(grid);
    // Each drawn cell gets its ANSI colour code: 34 for blue, 90 for the bright black. A reset
    // follows the drawn cells, then 78 spaces pad the row to 80 columns.
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "\033[34m#\033[90mx\033[0m" + std::string(78, ' ') + "\033[0m");
}

} // namespace
