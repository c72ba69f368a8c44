// Erasing the saved progress from the command line: asked on a terminal,
// refused without one unless confirmed, never anything but a regular file.
#include "ProgressClearing.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The text written to a temporary stream.
std::string readBack(std::FILE* stream) {
    std::string text;
    // The stream is rewound first because writing leaves its position at the end.
    std::rewind(stream);
    for (int c; (c = std::fgetc(stream)) != EOF;) text += static_cast<char>(c);
    return text;
}

bool exists(const char* path) {
    struct stat info;
    // lstat examines a symlink itself rather than its target, so the link counts as present in its
    // own right.
    return lstat(path, &info) == 0;
}

// On a terminal, y and "  YES " with its spaces both erase, while "yesterday", an empty line and
// closed input give status 1. Without a terminal, only a confirmed run erases.
TEST(ProgressClearing, AsksAndErasesOnlyOnYes) {
    const struct {
        const char* name;
        bool confirmed;
        bool interactive;
        const char* answer;
        int status;
        bool erased;
        const char* says;
    } cases[] = {
        {"TerminalYes", false, true, "y\n", 0, true, "saved progress erased"},
        {"TerminalYesWord", false, true, "  YES \n", 0, true, "saved progress erased"},
        {"TerminalNo", false, true, "n\n", 1, false, "nothing erased"},
        {"TerminalJustEnter", false, true, "\n", 1, false, "nothing erased"},
        {"TerminalClosed", false, true, "", 1, false, "nothing erased"},
        {"TerminalOtherWord", false, true, "yesterday\n", 1, false, "nothing erased"},
        {"NoTerminal", false, false, "y\n", 1, false, "there is no terminal to ask; add --yes"},
        {"NoTerminalConfirmed", true, false, "", 0, true, "saved progress erased"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh progress file, since an erasing case removes it.
        testsupport::writeFile("progress.txt", "quillon progress 1\nreached 3\n");
        std::FILE* in = std::tmpfile();
        std::FILE* out = std::tmpfile();
        std::fputs(c.answer, in);
        // The answer is written and then rewound, so run reads it from the start as its input.
        std::rewind(in);
        // The same stream goes into both output arguments, so readBack sees whatever run prints to
        // either of them.
        EXPECT_EQ(ProgressClearing::run("progress.txt", c.confirmed, c.interactive, in, out, out), c.status);
        const std::string said = readBack(out);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The question is put only when there is someone to answer it.
        EXPECT_EQ(said.find("[y/N]") != std::string::npos, c.interactive && !c.confirmed) << said;
        EXPECT_EQ(exists("progress.txt"), !c.erased);
        std::fclose(in);
        std::fclose(out);
    }
}

TEST(ProgressClearing, NothingToEraseOrNotAFile) {
    ASSERT_EQ(mkdir("folder", 0700), 0);
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    testsupport::writeFile("target", "kept\n");
    // The link points at a regular file, yet it is still refused as not a regular file.
    ASSERT_EQ(symlink("target", "link"), 0);
    const struct {
        const char* path;
        int status;
        const char* says;
    } cases[] = {
        {"missing", 0, "nothing to erase"},        {"", 0, "neither XDG_STATE_HOME nor HOME is set"},
        {"folder", 1, "it is not a regular file"}, {"fifo", 1, "it is not a regular file"},
        {"link", 1, "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::FILE* out = std::tmpfile();
        EXPECT_EQ(ProgressClearing::run(c.path, true, false, stdin, out, out), c.status);
        const std::string said = readBack(out);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        std::fclose(out);
    }
    // None of the refused paths is removed, and neither is the link's target.
    EXPECT_TRUE(exists("folder") && exists("fifo") && exists("link") && exists("target"));
}

TEST(ProgressClearing, TheFlagsAreFoundAnywhere) {
    bool confirmed = true;
    const char* plain[] = {"quillon"};
    // requested sets confirmed to false when --yes is absent, and to true when it appears
    // anywhere, here ahead of --clear-progress.
    EXPECT_FALSE(ProgressClearing::requested(1, plain, confirmed));
    EXPECT_FALSE(confirmed);
    const char* asked[] = {"quillon", "--yes", "--clear-progress"};
    EXPECT_TRUE(ProgressClearing::requested(3, asked, confirmed));
    EXPECT_TRUE(confirmed);
}

} // namespace
