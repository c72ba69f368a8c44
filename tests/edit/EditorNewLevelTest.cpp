#include "EditorApp.h"
#include "RegularFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string readAll(const std::string& path) {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(path, bytes, reason)) << path << ": " << reason;
    return bytes;
}

// Runs the steps on the level headless; the exit status, stdout in out.
int edit(const std::string& level, const std::string& steps, std::string& out) {
    std::ofstream("steps.script", std::ios::binary | std::ios::trunc) << steps;
    EditorApp::Options options;
    options.level = level;
    options.script = "steps.script";
    testing::internal::CaptureStdout();
    const int status = EditorApp(options).run();
    out = testing::internal::GetCapturedStdout();
    return status;
}

const char* const TEMPLATE_BODY = "eol\nspawn 4,20\nfin 72,20\n"
                                  "horizontal\nhlength 80\nhpos 0,23\neoh\n"
                                  "vertical\nvlength 20\nvpos 0,3\neov\n"
                                  "vertical\nvlength 20\nvpos 79,3\neov";

// A missing file and an empty one both start from the template, which the
// lint passes as it stands (a save that the lint questioned would ask).
TEST(EditorNewLevel, AMissingOrEmptyFileStartsFromTheTemplate) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty file" : "missing file");
        std::remove("new.txt");
        if (empty) std::ofstream("new.txt", std::ios::binary);
        std::string out;
        EXPECT_EQ(edit("new.txt", "save\n", out), 0) << out;
        EXPECT_EQ(out.find("The lint finds"), std::string::npos) << out;
        const std::string level = readAll("new.txt");
        ASSERT_GT(level.size(), 24u);
        EXPECT_NE(level.find(TEMPLATE_BODY), std::string::npos) << level;
    }
}

// Placing a falling thing where it would start stuck (touching counts as
// colliding) places it where it can start instead, on the template's floor
// at row 23 and its side walls.
TEST(EditorNewLevel, AFallingThingIsPlacedWhereItCanStart) {
    const struct {
        const char* name;
        const char* steps;
        const char* line; // as saved
        bool moved;
    } cases[] = {
        {"a cube inside the floor", "at 30 22\nplace cube\n", "cpos 30,20", true},
        {"a cube touching the floor", "at 30 21\nplace cube\n", "cpos 30,20", true},
        {"a cube in the air stays", "at 30 10\nplace cube\n", "cpos 30,10", false},
        {"a cube on a cube", "at 30 21\nplace cube\nat 30 19\nplace cube\n", "cpos 30,17", true},
        {"the spawn on the floor", "at 10 21\nplace spawn\n", "spawn 10,20", true},
        {"a two-way enemy on the floor", "at 60 22\nplace twoway\n", "twpos 60,20", true},
        // A wall is placed where asked: only falling things start stuck.
        {"a wall on the floor stays", "at 30 22\nplace horizontal\n", "hpos 30,22", false},
        // Against the side wall and the level sequence's box at (0,0) no
        // row is free: as asked, and the lint says why.
        {"no free row", "at 1 10\nplace cube\n", "cpos 1,10", false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        std::remove("new.txt");
        std::string out;
        edit("new.txt", std::string(item.steps) + "save\nyes\n", out);
        EXPECT_NE(readAll("new.txt").find(std::string("\n") + item.line + "\n"), std::string::npos) << out;
        EXPECT_EQ(out.find(" up, at ") != std::string::npos, item.moved) << out;
    }
}

} // namespace
