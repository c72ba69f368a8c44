/*
 * Runs the editor headless on scripted steps to check its file handling: save-as, opening another
 * level over unsaved changes, and taking back a kept unsaved copy. Each run copies the door.txt
 * fixture into the working directory, writes the steps to a script, runs EditorApp with stdout
 * captured, and returns the exit status and the printed text. Answers to the editor's questions,
 * such as yes, no or cancel, are given as the script line after the step that asks. The checks
 * then read the files the run left behind, line by line.
 */
#include "EditorApp.h"
#include "RegularFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Reads the whole file through RegularFile::read. A failed read is recorded as a non-fatal failure
// with its reason, and the test goes on with whatever bytes holds.
std::string readAll(const std::string& path) {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(path, bytes, reason)) << path << ": " << reason;
    return bytes;
}

// Matches only a whole line with a newline on both sides, so "cpos 30,10" does not match inside
// "cpos 30,100". A line that is first or last in the file without a newline around it is not
// found.
bool has(const std::string& path, const std::string& line) {
    return readAll(path).find("\n" + line + "\n") != std::string::npos;
}

struct EditRun {
    int status;
    std::string out;
};

// door.txt fresh from the fixture, then the steps headless.
EditRun edit(const std::string& steps) {
    // door.txt is rewritten from the fixture on every run, so a save from an earlier run never
    // carries over; binary mode keeps the bytes exact for the equality checks.
    std::ofstream("door.txt", std::ios::binary | std::ios::trunc)
        << readAll(QUILLON_SOURCE_DIR "/tests/data/edit/door.txt");
    std::ofstream("steps.script", std::ios::binary | std::ios::trunc) << steps;
    EditorApp::Options options;
    options.level = "door.txt";
    options.script = "steps.script";
    // Capture starts before run() so every message the editor prints, such as "exists already" or
    // "unsaved changes", lands in out.
    testing::internal::CaptureStdout();
    const int status = EditorApp(options).run();
    return {status, testing::internal::GetCapturedStdout()};
}

class EditorFiles : public testing::Test {
protected:
    void SetUp() override {
        // Removing these files makes their existence depend only on what the run wrote. mkdir's
        // result is ignored, so a folder left by an earlier run is fine; a folder under a .txt
        // name is what the save-as and open failures need.
        for (const char* name : {"other.txt", "kept.txt", "new.txt"}) std::remove(name);
        mkdir("a-folder.txt", 0755);
    }
};

TEST_F(EditorFiles, SaveAsWritesTheNewFileAndEditsItFromThen) {
    const std::string door = readAll(QUILLON_SOURCE_DIR "/tests/data/edit/door.txt");
    // The cube at 30,10 goes into other.txt through save-as, and the plain save of the cube at
    // 40,10 must follow it there, leaving door.txt byte for byte as the fixture.
    const EditRun run = edit("at 30 10\nplace cube\nsave-as other.txt\nat 40 10\nplace cube\nsave\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(has("other.txt", "cpos 30,10")) << run.out;
    EXPECT_TRUE(has("other.txt", "cpos 40,10")) << "the save after save-as went elsewhere";
    EXPECT_EQ(readAll("door.txt"), door);
}

TEST_F(EditorFiles, SaveAsOverAFileAsksAndNoKeepsIt) {
    const struct {
        const char* name;
        const char* answer;
        bool replaced;
    } cases[] = {{"yes replaces", "yes\n", true}, {"no keeps", "no\n", false}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Recreated before each case, because the yes case overwrites it.
        std::ofstream("other.txt", std::ios::binary | std::ios::trunc) << "someone's file";
        const EditRun run = edit(std::string("at 30 10\nplace cube\nsave-as other.txt\n") + item.answer);
        EXPECT_NE(run.out.find("other.txt exists already"), std::string::npos) << run.out;
        // Answering no leaves the save-as undone, and the run reports that with status 1.
        EXPECT_EQ(run.status, item.replaced ? 0 : 1) << run.out;
        if (item.replaced) {
            EXPECT_TRUE(has("other.txt", "cpos 30,10"));
        } else {
            EXPECT_EQ(readAll("other.txt"), "someone's file");
        }
    }
    // A folder is never a level to write.
    const EditRun run = edit("save-as a-folder.txt\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("is a folder"), std::string::npos) << run.out;
}

TEST_F(EditorFiles, OpenAsksAboutUnsavedChangesAndThenEditsTheOtherLevel) {
    const std::string door = readAll(QUILLON_SOURCE_DIR "/tests/data/edit/door.txt");
    const struct {
        const char* name;
        const char* answer;
        bool doorSaved;
        bool opened;
    } cases[] = {
        {"yes saves first", "yes\n", true, true},
        {"no drops the changes", "no\n", false, true},
        {"cancel stays", "cancel\n", false, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Removed so every case opens a name that does not exist, which starts a new level from
        // the template.
        std::remove("new.txt");
        // A missing name opens a new level from the template.
        const EditRun run = edit(std::string("at 30 10\nplace cube\nopen new.txt\n") + item.answer +
                             "at 50 10\nplace cube\nsave\n");
        EXPECT_NE(run.out.find("unsaved changes"), std::string::npos) << run.out;
        // door.txt holds the cube when yes saved it first, or when cancel kept door.txt open so
        // the closing save wrote it there; after no it stays as the fixture.
        EXPECT_EQ(has("door.txt", "cpos 30,10"), item.doorSaved || !item.opened) << run.out;
        if (item.opened) {
            EXPECT_TRUE(has("new.txt", "cpos 50,10")) << run.out;
            // "spawn 4,20" is the template's spawn line, so its presence shows new.txt came from
            // the template.
            EXPECT_TRUE(has("new.txt", "spawn 4,20")) << "not the template";
            if (!item.doorSaved) {
                EXPECT_EQ(readAll("door.txt"), door);
            }
        }
    }
    // What cannot be read is not opened: the level stays the one edited.
    const EditRun run = edit("open a-folder.txt\nat 30 10\nplace cube\nsave\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("not opened: a-folder.txt"), std::string::npos) << run.out;
    EXPECT_TRUE(has("door.txt", "cpos 30,10"));
}

TEST_F(EditorFiles, TakeBackLoadsTheKeptCopyAsOneUndoStep) {
    const std::string door = readAll(QUILLON_SOURCE_DIR "/tests/data/edit/door.txt");
    // Nothing kept: said, and the step fails.
    EditRun run = edit("take-back\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("no kept copy"), std::string::npos) << run.out;

    // The kept copy is the level name plus ".unsaved-" and a suffix, holding the fixture plus one
    // extra cube record at 66,6.
    std::ofstream("door.txt.unsaved-AbC123", std::ios::binary) << door << "\ncube\ncpos 66,6\neoc";
    run = edit("take-back\nsave\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(has("door.txt", "cpos 66,6")) << run.out;
    // One undo after take-back removes the whole loaded copy, so the cube at 66,6 is gone again.
    run = edit("take-back\nundo\nsave\n");
    EXPECT_FALSE(has("door.txt", "cpos 66,6")) << run.out;
    // Removed so later runs find no kept copy.
    std::remove("door.txt.unsaved-AbC123");
}

} // namespace
