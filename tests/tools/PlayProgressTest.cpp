#include "PlayProgress.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

std::string progressOf(long long total, long long every) {
    std::ostringstream out;
    PlayProgress progress(&out, total, every);
    for (long long frame = 1; frame <= total; ++frame) progress.frameDone(frame);
    progress.finish();
    return out.str();
}

TEST(PlayProgress, CountsUpInPlaceAndClearsItsLine) {
    EXPECT_EQ(progressOf(10, 4), "\rframe 4 of 10 (40%)\rframe 8 of 10 (80%)\r\033[K");
}

TEST(PlayProgress, AShortPlayPrintsNothing) {
    // No line at the last frame, so a play of one step says nothing at all.
    EXPECT_EQ(progressOf(4, 4), "");
    EXPECT_EQ(progressOf(3, 4), "");
}

// A terminal (a pseudo-terminal here) gets progress for a long play; a pipe,
// as a log or a test harness reads it, never does.
TEST(PlayProgress, OnlyForALongPlayOnATerminal) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);

    EXPECT_TRUE(PlayProgress::wanted(1000000000LL, terminal));
    EXPECT_FALSE(PlayProgress::wanted(PlayProgress::EVERY, terminal));
    EXPECT_FALSE(PlayProgress::wanted(1000000000LL, pipeEnds[1]));

    close(pipeEnds[0]);
    close(pipeEnds[1]);
    close(terminal);
    close(master);
}

} // namespace
