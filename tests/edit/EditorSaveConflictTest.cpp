#include "EditorApp.h"
#include "RegularFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string readAll(const std::string& path) {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(path, bytes, reason)) << path << ": " << reason;
    return bytes;
}

bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

size_t count(const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

const char* const QUESTION = "door.txt changed on disk since it was opened";
const char* const BESIDE = "door (2).txt";
// The author's edit (a cube placed at 30,10) and another program's (a cube
// appended at 60,5): which of them a file holds tells whose version it is.
const char* const OURS = "\ncpos 30,10\n";
const char* const THEIRS = "cube\ncpos 60,5\neoc\n";

// door.txt is opened, the author places a cube, and another program appends
// a record to the file before the save step (line 3) runs. Saving, or
// quitting with a save, asks first; the answer decides where the level goes.
TEST(EditorSaveConflict, SavingOverAFileChangedOnDiskAsksAndDoesWhatTheAnswerSays) {
    enum Where { OVER, BESIDE_IT, NOWHERE };
    const struct {
        const char* name;
        const char* steps; // after "at 30 10\nplace cube\n"
        bool changed;      // the other program writes before line 3
        Where saved;
        int status; // -1: not looked at
    } cases[] = {
        // Unchanged on disk: saved over it without a question.
        {"unchanged", "save\n", false, OVER, 0},
        {"overwrite", "save\nyes\n", true, OVER, 0},
        {"beside", "save\nno\n", true, BESIDE_IT, 0},
        {"cancel", "save\ncancel\n", true, NOWHERE, 1},
        // Quitting with a save asks the same: "yes" to saving, then the answer.
        {"quit, overwrite", "quit\nyes\nyes\n", true, OVER, 0},
        {"quit, beside", "quit\nyes\nno\n", true, BESIDE_IT, 0},
        {"quit, cancel", "quit\nyes\ncancel\n", true, NOWHERE, -1},
    };
    const std::string original = readAll(QUILLON_SOURCE_DIR "/tests/data/edit/door.txt");
    ASSERT_EQ(original.find(OURS), std::string::npos);
    const std::string theirs = original + "\n" + THEIRS;
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        std::remove(BESIDE);
        std::ofstream("door.txt", std::ios::binary | std::ios::trunc) << original;
        std::ofstream("steps.script", std::ios::binary | std::ios::trunc)
            << "at 30 10\nplace cube\n" << item.steps;

        EditorApp::Options options;
        options.level = "door.txt";
        options.script = "steps.script";
        std::string onDiskBeforeSave;
        options.beforeStep = [&](int line) {
            if (line != 3) return;
            if (item.changed) std::ofstream("door.txt", std::ios::binary | std::ios::app) << "\n" << THEIRS;
            onDiskBeforeSave = readAll("door.txt");
        };
        testing::internal::CaptureStdout();
        const int status = EditorApp(options).run();
        const std::string out = testing::internal::GetCapturedStdout();

        if (item.status >= 0) {
            EXPECT_EQ(status, item.status) << out;
        }
        ASSERT_EQ(onDiskBeforeSave, item.changed ? theirs : original) << "the script never reached line 3";
        EXPECT_EQ(count(out, QUESTION), item.changed ? 1u : 0u) << out;
        const std::string level = readAll("door.txt");
        // Ours: the cube placed; nothing of the other program's record.
        const auto isOurs = [](const std::string& text) {
            return text.find(OURS) != std::string::npos && text.find("cpos 60,5") == std::string::npos;
        };
        if (item.saved == OVER) {
            EXPECT_TRUE(isOurs(level)) << level;
        } else {
            // Theirs stays theirs, byte for byte.
            EXPECT_EQ(level, theirs);
        }
        if (item.saved == BESIDE_IT) {
            ASSERT_TRUE(exists(BESIDE)) << out;
            EXPECT_TRUE(isOurs(readAll(BESIDE)));
            EXPECT_NE(out.find(std::string("saved beside it as ") + BESIDE), std::string::npos) << out;
        } else {
            EXPECT_FALSE(exists(BESIDE)) << out;
        }
    }
}

// After saving beside, the editor edits the new file: the next save goes
// there without a question, and the other program's file stays as it is.
TEST(EditorSaveConflict, AfterSavingBesideTheNextSaveGoesToTheNewFile) {
    const std::string original = readAll(QUILLON_SOURCE_DIR "/tests/data/edit/door.txt");
    std::ofstream("door.txt", std::ios::binary) << original;
    std::ofstream("steps.script", std::ios::binary) << "at 30 10\nplace cube\nsave\nno\nat 40 12\nplace cube\nsave\n";
    EditorApp::Options options;
    options.level = "door.txt";
    options.script = "steps.script";
    options.beforeStep = [](int line) {
        if (line == 3) std::ofstream("door.txt", std::ios::binary | std::ios::app) << "\n" << THEIRS;
    };
    testing::internal::CaptureStdout();
    const int status = EditorApp(options).run();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(count(out, QUESTION), 1u) << out;
    EXPECT_EQ(readAll("door.txt"), original + "\n" + THEIRS);
    const std::string beside = readAll(BESIDE);
    EXPECT_NE(beside.find(OURS), std::string::npos) << beside;
    EXPECT_NE(beside.find("\ncpos 40,12\n"), std::string::npos) << beside;
    EXPECT_FALSE(exists("door (3).txt"));
}

} // namespace
