#include "TestPlay.h"

#include "GameManager.h"
#include "Keys.h"
#include "LevelParser.h"
#include "PlayKeyboard.h"
#include "ReplayRunner.h"
#include "Session.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using ql::key::A;
using ql::key::D;
using ql::key::L;

// Spawn 5,18 above a floor at row 21, exit at 40,18; a spike at 1,20 to the
// left; a button at 10,20 opens the door at 25,18 (rows 18-20) for 40 frames.
const char* const DOOR = "tools/door.txt";

// The author's keys by tick: at each listed tick the keys held change to
// the ones given (taps are a press at one tick, a release at the next).
using Script = std::map<int, std::vector<int>>;

void follow(Session& session, TestPlay& play, const Script& script) {
    auto held = std::make_shared<std::vector<int>>();
    play.setBeforeTick([&session, script, held](int tick) {
        const auto change = script.find(tick);
        if (change == script.end()) return;
        for (int key : *held)
            if (std::find(change->second.begin(), change->second.end(), key) == change->second.end())
                session.input().releaseKey(key);
        for (int key : change->second)
            if (std::find(held->begin(), held->end(), key) == held->end()) session.input().pressKey(key);
        *held = change->second;
    });
}

TestPlay::Options doorOptions() {
    TestPlay::Options options;
    options.levelPath = testsupport::testData(DOOR);
    options.replayPath = "door.replay";
    return options;
}

// The proof played from the level's fresh start, as quillon-replay plays it.
ReplayRunner::Outcome replay(Session& session, const ReplayFile& proof) {
    // The author's keys were pressed on the session's script: let go.
    session.input().reset();
    session.forgetOutcome();
    return ReplayRunner(session, proof).run();
}

TEST(TestPlay, ReachesTheExitAndItsProofReplaysToTheSameFrameWithoutTheIdleWait) {
    Session session;
    TestPlay play(session, doorOptions());
    follow(session, play, {{20, {D}}});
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
        Script script;
    };
    // L restarts on its release; walking left ends on the spike.
    const Case cases[] = {
        {"L restart", {{3, {D}}, {12, {D, L}}, {13, {}}, {30, {D}}}},
        {"death", {{3, {A}}, {9, {}}, {20, {D}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        TestPlay play(session, doorOptions());
        follow(session, play, c.script);
        const TestPlay::Result result = play.run();
        ASSERT_TRUE(result.exitReached);
        EXPECT_EQ(result.restarts, 1);
        EXPECT_EQ(result.deaths, 0);
        EXPECT_TRUE(result.clean());
        for (const ReplayFile::Run& run : result.proof.runs) {
            EXPECT_EQ(run.keys, std::vector<int>{D}) << "a key of the first attempt is in the proof";
        }
        const ReplayRunner::Outcome outcome = replay(session, result.proof);
        EXPECT_TRUE(outcome.passed());
        EXPECT_EQ(outcome.framesRun, result.exitFrame);
    }
}

} // namespace
