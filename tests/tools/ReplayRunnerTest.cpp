/*
 * Tests ReplayRunner playing a ReplayFile in a Session on the walk fixture level. It checks the
 * order of key press, held and release events across frames, the goal frame and frame count, the
 * timeout at the limit, and a restart counted as a death. It also checks the trace line format,
 * the three outcomes of the level hash check, and LevelHash's FNV-1a values.
 */
#include "ReplayRunner.h"
#include "EngineEvents.h"
#include "Keys.h"
#include "LevelHash.h"
#include "LevelParser.h"
#include "RecordingObject.h"
#include "Session.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

using ql::key::D;
using ql::key::SPACE;

// The fixture level: spawn 5,18 above a floor at row 21, exit at 30,18.
const char* const WALK = "tools/walk.txt";

// The hash is computed from the fixture level itself, so checkHash matches unless a test changes
// it; the limit defaults to 200 frames.
ReplayFile replayOf(const std::string& runs, int limit = 200) {
    ReplayFile replay;
    const std::string path = testsupport::testData(WALK);
    uint64_t hash = 0;
    std::string reason;
    EXPECT_TRUE(LevelHash::ofLevel(path, hash, reason)) << reason;
    EXPECT_TRUE(replay.parse("level " + path + "\nhash " + LevelHash::toHex(hash) + "\nlimit " +
                             std::to_string(limit) + "\n" + runs));
    return replay;
}

TEST(ReplayRunner, PressesAtARunsFirstFrameAndReleasesWhenAKeyStopsBeingHeld) {
    Session session;
    std::vector<testsupport::SeenEvent> journal;
    testsupport::RecordingObject watcher("watcher", &journal);
    // The level's fresh start clears the world of what it owns; this one is the test's.
    watcher.setOwnedByWorld(false);
    watcher.setSolidity(ql::GHOST);
    watcher.setPosition(ql::Vector(-50, -50));
    const ReplayFile replay = replayOf("2 D\n1 D Space\n1 D\n1 -\n1 D\n", 6);
    ReplayRunner(session, replay).run();

    std::vector<std::string> seen;
    int frame = 0;
    for (const testsupport::SeenEvent& event : journal) {
        // Step numbers seem to start at 0: before any step the label is 1, after step 0 it is 2,
        // so each keyboard event is labelled with the frame its input belongs to.
        if (event.type == ql::EventStep::TYPE) frame = event.number + 1;
        if (event.type != ql::EventKeyboard::TYPE) continue;
        const char* action = event.action == ql::KEY_PRESS     ? "press"
                             : event.action == ql::KEY_RELEASE ? "release"
                                                               : "held";
        seen.push_back(std::to_string(frame + 1) + " " + ReplayFile::keyName(event.number) + " " + action);
    }
    // Input comes before the step: events of frame N are seen after step N-1.
    const std::vector<std::string> expected = {"1 D press", "1 D held",        "2 D held", "3 Space press",
                                               "3 D held",  "4 Space release", "4 D held", "5 D release",
                                               "6 D press", "6 D held"};
    EXPECT_EQ(seen, expected);
}

TEST(ReplayRunner, ReachesTheExitAndCountsTheFrames) {
    Session session;
    const ReplayFile replay = replayOf("10 -\n40 D\n");
    const ReplayRunner::Outcome outcome = ReplayRunner(session, replay).run();
    EXPECT_TRUE(outcome.passed());
    // Ten idle frames and 29 walking frames reach the exit at 39, and play stops there rather than
    // running all 50 frames.
    EXPECT_EQ(outcome.goalFrame, 39);
    EXPECT_EQ(outcome.framesRun, 39);
    EXPECT_EQ(outcome.deaths, 0);
}

TEST(ReplayRunner, TimesOutAtTheLimit) {
    Session session;
    const ReplayFile replay = replayOf("10 -\n40 D\n", 30);
    const ReplayRunner::Outcome outcome = ReplayRunner(session, replay).run();
    EXPECT_FALSE(outcome.goalReached);
    EXPECT_EQ(outcome.goalFrame, -1);
    // Play stops at the limit of 30 frames, and no goal frame is set.
    EXPECT_EQ(outcome.framesRun, 30);
}

TEST(ReplayRunner, ARestartCountsAndFailsTheReplay) {
    Session session;
    // L restarts on release: the player is back at the spawn and walks on.
    const ReplayFile replay = replayOf("10 D\n1 L\n10 -\n40 D\n");
    const ReplayRunner::Outcome outcome = ReplayRunner(session, replay).run();
    EXPECT_TRUE(outcome.goalReached);
    EXPECT_EQ(outcome.deaths, 1);
    EXPECT_FALSE(outcome.passed());
    EXPECT_GT(outcome.goalFrame, 39);
}

TEST(ReplayRunner, TraceLineShowsThePlayerAndTheKeys) {
    Session session;
    session.startLevel(testsupport::testData(WALK));
    session.frame();
    // One frame after the start at spawn 5,18; keys are written by name, or "-" when none are
    // held.
    EXPECT_EQ(ReplayRunner::traceLine(1, {D, SPACE}), "1 5.000 18.060 0.000 0.060 1 D Space");
    EXPECT_EQ(ReplayRunner::traceLine(1, {}), "1 5.000 18.060 0.000 0.060 1 -");
}

TEST(ReplayRunner, AStaleHashIsToldApartAndTheHeaderDoesNotCount) {
    std::string bytes;
    {
        std::ifstream in(testsupport::testData(WALK), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    testsupport::writeFile("level.txt", bytes);
    ReplayFile replay;
    ASSERT_TRUE(replay.parse("level level.txt\nhash 1\nlimit 5\n1 -\n"));
    std::string actual;
    // Hash 1 is not the file's hash; the real one comes back in hex and, once stored, matches.
    EXPECT_EQ(ReplayRunner::checkHash(replay, actual), ReplayRunner::DIFFERS);
    uint64_t hash = 0;
    ASSERT_TRUE(LevelHash::fromHex(actual, hash));
    replay.hash = hash;
    EXPECT_EQ(ReplayRunner::checkHash(replay, actual), ReplayRunner::MATCHES);

    // A new picture in the header keeps the replay fresh...
    testsupport::writeFile("level.txt", "a new header line\n" + bytes.substr(1));
    // Replacing the first byte with a header line keeps the hash, while the record appended below
    // changes it.
    EXPECT_EQ(ReplayRunner::checkHash(replay, actual), ReplayRunner::MATCHES);
    // ...a changed record does not.
    testsupport::writeFile("level.txt", bytes + "\ncube\ncpos 10,10\neoc");
    EXPECT_EQ(ReplayRunner::checkHash(replay, actual), ReplayRunner::DIFFERS);
}

TEST(ReplayRunner, ALevelThatCannotBeReadIsNotAStaleReplay) {
    ReplayFile replay;
    ASSERT_TRUE(replay.parse("level missing.txt\nhash 1\nlimit 5\n1 -\n"));
    std::string actual;
    // An unreadable level is not a stale hash: the result is UNREADABLE, with the path and reason
    // in the text.
    EXPECT_EQ(ReplayRunner::checkHash(replay, actual), ReplayRunner::UNREADABLE);
    EXPECT_EQ(actual, "missing.txt: no such file");
    ASSERT_EQ(mkdir("adir.txt", 0755), 0);
    replay.level = "adir.txt";
    EXPECT_EQ(ReplayRunner::checkHash(replay, actual), ReplayRunner::UNREADABLE);
    EXPECT_EQ(actual, "adir.txt: is a directory, not a file");
}

TEST(LevelHash, IsFnv1a) {
    // Published FNV-1a 64 values.
    EXPECT_EQ(LevelHash::fnv1a(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(LevelHash::fnv1a("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(LevelHash::fnv1a("foobar"), 0x85944171f73967e8ULL);
}

} // namespace
