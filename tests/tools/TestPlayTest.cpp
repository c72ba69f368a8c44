#include "TestPlay.h"

#include "Keys.h"
#include "LevelParser.h"
#include "PlayKeyboard.h"
#include "ReplayRunner.h"
#include "Session.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

using ql::key::A;
using ql::key::D;
using ql::key::L;
const int P = PlayKeyboard::PAUSE_KEY;
const int N = PlayKeyboard::STEP_KEY;

// Spawn 5,18 above a floor at row 21, exit at 40,18; a spike at 1,20 to the
// left; a button at 10,20 opens the door at 25,18 (rows 18-20) until it
// comes up, 40 frames after the player leaves it.
const char* const DOOR = "tools/door.txt";

// The author at the keyboard: at each listed tick the keys held change to
// the ones given (a tap is a press at one tick and a release at the next).
// watch, when set, sees each tick first (the picture the last tick showed).
struct Author {
    std::map<int, std::vector<int>> script;
    std::function<void(int tick)> watch;
};

void follow(Session& session, TestPlay& play, Author author) {
    auto held = std::make_shared<std::vector<int>>();
    play.setBeforeTick([&session, author, held](int tick) {
        if (author.watch) author.watch(tick);
        const auto change = author.script.find(tick);
        if (change == author.script.end()) return;
        const std::vector<int>& now = change->second;
        for (int key : *held)
            if (std::find(now.begin(), now.end(), key) == now.end()) session.input().releaseKey(key);
        for (int key : now)
            if (std::find(held->begin(), held->end(), key) == held->end()) session.input().pressKey(key);
        *held = now;
    });
}

TestPlay::Options doorOptions() {
    TestPlay::Options options;
    options.levelPath = testsupport::testData(DOOR);
    options.replayPath = "door.replay";
    return options;
}

// The proof played from the level's fresh start, as quillon-replay plays it;
// afterFrame sees each frame's picture.
ReplayRunner::Outcome replay(Session& session, const ReplayFile& proof,
                             std::function<void(int frame)> afterFrame = nullptr) {
    // The author's keys were pressed on the session's script: let go.
    session.input().reset();
    session.forgetOutcome();
    ReplayRunner runner(session, proof);
    int frame = 0;
    if (afterFrame) runner.setAfterFrame([&] { afterFrame(++frame); });
    return runner.run();
}

// The frame count the author's line shows ("f 12 ..."), -1 without one.
int lineFrame(const std::string& line) {
    return line.compare(0, 2, "f ") == 0 ? std::stoi(line.substr(2)) : -1;
}

std::string worldRows(const ql::CellGrid& picture) {
    std::string rows;
    for (int row = 1; row < ql::GRID_ROWS; ++row) rows += picture.rowText(row) + "\n";
    return rows;
}

TEST(TestPlay, ReachesTheExitAndItsProofReplaysToTheSameFrameWithoutTheIdleWait) {
    Session session;
    TestPlay play(session, doorOptions());
    follow(session, play, {{{20, {D}}}, nullptr});
    const TestPlay::Result result = play.run();

    ASSERT_TRUE(result.exitReached);
    EXPECT_TRUE(result.clean());
    EXPECT_FALSE(result.abnormalEnd);
    EXPECT_EQ(result.restarts, 0);
    // No idle run before the first key, nothing after the exit frame.
    ASSERT_FALSE(result.proof.runs.empty());
    EXPECT_EQ(result.proof.runs.front().keys, std::vector<int>{D});
    EXPECT_EQ(result.proof.totalFrames(), result.exitFrame);
    EXPECT_EQ(result.proof.level, testsupport::testData(DOOR));
    std::string actual;
    EXPECT_EQ(ReplayRunner::checkHash(result.proof, actual), ReplayRunner::MATCHES) << actual;

    const ReplayRunner::Outcome outcome = replay(session, result.proof);
    EXPECT_TRUE(outcome.passed());
    EXPECT_EQ(outcome.framesRun, result.exitFrame);
}

TEST(TestPlay, ARestartOrADeathStartsTheProofAfreshSoALaterCleanRunIsClean) {
    struct Case {
        const char* name;
        std::map<int, std::vector<int>> script;
    };
    // L restarts on its release; walking left ends on the spike, and the
    // level then waits for the next key.
    const Case cases[] = {
        {"L restart", {{3, {D}}, {12, {D, L}}, {13, {}}, {30, {D}}}},
        {"L restart, D held through it", {{3, {D}}, {12, {D, L}}, {13, {D}}}},
        {"death", {{3, {A}}, {9, {}}, {20, {D}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        TestPlay play(session, doorOptions());
        follow(session, play, {c.script, nullptr});
        const TestPlay::Result result = play.run();
        ASSERT_TRUE(result.exitReached);
        EXPECT_EQ(result.restarts, 1);
        EXPECT_EQ(result.deaths, 0);
        EXPECT_TRUE(result.clean());
        for (const ReplayFile::Run& run : result.proof.runs)
            EXPECT_EQ(run.keys, std::vector<int>{D}) << "a key of the first attempt is in the proof";
        const ReplayRunner::Outcome outcome = replay(session, result.proof);
        EXPECT_TRUE(outcome.passed());
        EXPECT_EQ(outcome.framesRun, result.exitFrame);
    }
}

TEST(TestPlay, PauseHoldsTheLevelAndStepRunsOneFrameWithoutChangingWhatIsPlayed) {
    Session session;
    TestPlay play(session, doorOptions());
    std::map<int, std::string> lines;
    std::map<int, std::string> live; // the world's rows after each attempt frame
    // D all along; paused from tick 12 to tick 40, with two single steps.
    follow(session, play,
           {{{5, {D}},
             {12, {D, P}},
             {13, {D}},
             {20, {D, N}},
             {21, {D}},
             {25, {D, N}},
             {26, {D}},
             {40, {D, P}},
             {41, {D}}},
            [&](int tick) {
                lines[tick] = session.picture().rowText(0);
                live[lineFrame(lines[tick])] = worldRows(session.picture());
            }});
    const TestPlay::Result result = play.run();
    ASSERT_TRUE(result.exitReached);

    // Tick 12's frame ran (the pause comes after it); tick 13 shows it held.
    const int pausedAt = lineFrame(lines[13]);
    EXPECT_NE(lines[13].find("paused"), std::string::npos) << lines[13];
    for (int tick = 14; tick <= 20; ++tick) EXPECT_EQ(lines[tick], lines[13]) << "tick " << tick;
    EXPECT_EQ(lineFrame(lines[21]), pausedAt + 1);
    EXPECT_EQ(lineFrame(lines[25]), pausedAt + 1);
    EXPECT_EQ(lineFrame(lines[26]), pausedAt + 2);
    EXPECT_EQ(lineFrame(lines[40]), pausedAt + 2);
    EXPECT_EQ(lines[42].find("paused"), std::string::npos) << lines[42];

    // The proof is D from the first frame to the exit, as if never paused,
    // and the replay draws every frame as the live play drew it.
    ASSERT_EQ(result.proof.runs.size(), 1u);
    EXPECT_EQ(result.proof.runs.front().keys, std::vector<int>{D});
    std::map<int, std::string> replayed;
    const ReplayRunner::Outcome outcome =
        replay(session, result.proof, [&](int frame) { replayed[frame] = worldRows(session.picture()); });
    EXPECT_EQ(outcome.framesRun, result.exitFrame);
    for (int frame = 1; frame < result.exitFrame; ++frame)
        EXPECT_EQ(live[frame], replayed[frame]) << "frame " << frame;
}

TEST(TestPlay, TheAuthorsLineCountsTheButtonDownAndShowsTheDoor) {
    Session session;
    TestPlay play(session, doorOptions());
    play.setTickLimit(80);
    std::map<int, std::string> byFrame;
    // Over the button (frames 1-14), then slide to a stop short of the door.
    follow(session, play, {{{3, {D}}, {17, {}}}, [&](int) {
                               const std::string line = session.picture().rowText(0);
                               byFrame[lineFrame(line)] = line;
                           }});
    const TestPlay::Result result = play.run();
    EXPECT_FALSE(result.exitReached);

    EXPECT_EQ(byFrame[0].substr(0, 22), "f 0 wait  b1 up  w1 on") << byFrame[0];
    // Off the button, it counts down one a frame from its delay (40) to 1;
    // the next frame it is up and the door it opened is back.
    int last = -1;
    for (const auto& entry : byFrame)
        if (entry.second.find("b1 1 ") != std::string::npos) last = entry.first;
    ASSERT_GT(last, 40);
    for (int left = 1; left <= 40; ++left) {
        const std::string& line = byFrame[last + 1 - left];
        EXPECT_NE(line.find("b1 " + std::to_string(left) + "  w1 off"), std::string::npos) << line;
    }
    EXPECT_NE(byFrame[last + 1].find("b1 up  w1 on"), std::string::npos) << byFrame[last + 1];
}

// The still hook sees the waiting and paused pictures, line included, and
// never a moving frame (a caller may write each one to a file).
TEST(TestPlay, TheStillHookSeesWaitingAndPausedPicturesOnly) {
    Session session;
    TestPlay play(session, doorOptions());
    play.setTickLimit(30);
    std::vector<std::string> stills;
    play.setAfterStill([&] { stills.push_back(session.picture().rowText(0)); });
    follow(session, play, {{{5, {D}}, {12, {D, P}}, {13, {D}}, {20, {D, P}}, {21, {D}}}, nullptr});
    play.run();

    ASSERT_FALSE(stills.empty());
    EXPECT_EQ(stills.front().substr(0, 8), "f 0 wait") << stills.front();
    bool paused = false;
    for (const std::string& line : stills) {
        paused = paused || line.find("paused") != std::string::npos;
        EXPECT_TRUE(line.find(" wait") != std::string::npos || line.find("paused") != std::string::npos) << line;
    }
    EXPECT_TRUE(paused) << "no paused picture";
}

TEST(TestPlay, EscapeEndsThePlayAndIsNotRecorded) {
    Session session;
    TestPlay play(session, doorOptions());
    follow(session, play, {{{3, {D}}, {10, {D, ql::key::ESCAPE}}}, nullptr});
    const TestPlay::Result result = play.run();
    EXPECT_FALSE(result.exitReached);
    EXPECT_FALSE(result.abnormalEnd);
    EXPECT_FALSE(result.clean());
    // Ticks 3 to 9 ran a frame each with D.
    EXPECT_EQ(result.proof.toText().substr(result.proof.toText().rfind("limit")), "limit 67\n7 D\n");
    // The level is not left behind.
    EXPECT_EQ(LevelParser::getInstance().levelObjects.getCount(), 0);
}

TEST(TestPlay, AClosedWindowKeepsTheRecordingBesideTheReplayWithoutReplacingAnything) {
    Session session;
    for (const char* kept : {"door.replay.unfinished", "door.replay.unfinished.2"}) {
        SCOPED_TRACE(kept);
        TestPlay play(session, doorOptions());
        sf::Event closed;
        closed.type = sf::Event::Closed;
        follow(session, play, {{{3, {D}}, {8, {}}}, [&](int tick) {
                                   if (tick == 8) session.input().queueEvent(closed);
                               }});
        const TestPlay::Result result = play.run();
        EXPECT_TRUE(result.abnormalEnd);
        EXPECT_FALSE(result.clean());
        EXPECT_EQ(result.keptPath, kept);
        EXPECT_NE(result.message.find(kept), std::string::npos) << result.message;
        ReplayFile written;
        ASSERT_TRUE(written.read(kept));
        EXPECT_EQ(written.toText(), result.proof.toText());
        EXPECT_EQ(written.totalFrames(), 5);
    }
}

TEST(TestPlay, ClosingTheWindowInTheSecondAfterTheExitKeepsTheProof) {
    Session session;
    TestPlay play(session, doorOptions());
    sf::Event closed;
    closed.type = sf::Event::Closed;
    int lastTick = 0;
    follow(session, play, {{{1, {D}}}, [&](int tick) {
                               lastTick = tick;
                               if (tick == 45) session.input().queueEvent(closed);
                           }});
    const TestPlay::Result result = play.run();
    ASSERT_LT(result.exitFrame, 45);
    EXPECT_EQ(lastTick, 45);
    EXPECT_FALSE(result.abnormalEnd);
    EXPECT_TRUE(result.clean());
    EXPECT_EQ(result.proof.totalFrames(), result.exitFrame);
    EXPECT_TRUE(result.keptPath.empty());
    EXPECT_FALSE(std::filesystem::exists("door.replay.unfinished"));
}

TEST(TestPlay, APlayStartedAtACellIsNeverClean) {
    Session session;
    TestPlay::Options options = doorOptions();
    options.startAtCell = true;
    options.start = ql::Vector(30, 18);
    TestPlay play(session, options);
    follow(session, play, {{{1, {D}}}, nullptr});
    const TestPlay::Result result = play.run();
    EXPECT_TRUE(result.exitReached);
    EXPECT_LT(result.exitFrame, 20);
    EXPECT_FALSE(result.fromSpawn);
    EXPECT_FALSE(result.clean());
}

} // namespace
