#include "ProofVerdict.h"

#include "LevelHash.h"
#include "ReplayRunner.h"
#include "Session.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// The fixture level: spawn 5,18 above a floor at row 21, exit at 30,18.
std::string walkText() {
    std::ifstream in(testsupport::testData("tools/walk.txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string hashOf(const std::string& level) {
    uint64_t hash = 0;
    std::string reason;
    EXPECT_TRUE(LevelHash::ofLevel(level, hash, reason)) << reason;
    return LevelHash::toHex(hash);
}

// A proof that names a level elsewhere: the verdict plays the file it is given.
std::string writeProof(const std::string& hash, int limit, const std::string& runs,
                       const std::string& name = "Walk.replay") {
    return testsupport::writeFile(name, "# words\nlevel /nowhere/Walk.txt\nhash " + hash + "\nlimit " +
                                            std::to_string(limit) + "\n" + runs);
}

// What quillon-replay's runner sees on the same proof: the goal's frame and
// the first frame after which a death is counted (0: none).
struct Seen {
    int goal = -1;
    int death = 0;
};
Seen playedByTheRunner(const std::string& proofPath, const std::string& level) {
    ReplayFile replay;
    EXPECT_TRUE(replay.read(proofPath));
    replay.level = level;
    Session session;
    ReplayRunner runner(session, replay);
    Seen seen;
    int frame = 0;
    runner.setAfterFrame([&] {
        ++frame;
        if (seen.death == 0 && session.outcome().reloadCount > 0) seen.death = frame;
    });
    seen.goal = runner.run().goalFrame;
    return seen;
}

TEST(ProofVerdict, SaysWhetherTheProofStillWinsAndWhereItFails) {
    const std::string level = testsupport::writeFile("Walk.txt", walkText());
    // A spike in the walk: the same run now dies there.
    const std::string spiked =
        testsupport::writeFile("Spiked.txt", walkText() + "\nspike\nsdir 0\nspos 15,20\neos\n");

    {
        const std::string proof = writeProof(hashOf(level), 200, "200 D\n");
        const Seen runner = playedByTheRunner(proof, level);
        ASSERT_GT(runner.goal, 0);
        Session session;
        const ProofVerdict::Result wins = ProofVerdict::check(session, proof, level, 60);
        EXPECT_EQ(wins.kind, ProofVerdict::WINS);
        EXPECT_EQ(wins.frame, runner.goal);
        EXPECT_EQ(wins.text, "the proof still wins (frame " + std::to_string(runner.goal) + ")");

        const ProofVerdict::Result dies = ProofVerdict::check(session, proof, spiked, 60);
        const Seen onSpikes = playedByTheRunner(proof, spiked);
        ASSERT_GT(onSpikes.death, 0) << "the spike kills no one";
        EXPECT_EQ(dies.kind, ProofVerdict::DIES);
        EXPECT_EQ(dies.frame, onSpikes.death);
        EXPECT_EQ(dies.text,
                  "the proof no longer reaches the exit: it dies at frame " + std::to_string(onSpikes.death));
    }
    {
        // A level changed since the proof: it wins, and the stale hash is said.
        Session session;
        const ProofVerdict::Result stale =
            ProofVerdict::check(session, writeProof("1f", 200, "200 D\n"), level, 60);
        EXPECT_EQ(stale.kind, ProofVerdict::WINS);
        EXPECT_NE(stale.text.find("its hash is stale"), std::string::npos) << stale.text;
    }
}

TEST(ProofVerdict, ALostTimeOutALongProofAndNoProofAreToldApart) {
    const std::string level = testsupport::writeFile("Walk.txt", walkText());
    Session session;
    const struct {
        const char* what;
        std::string proof;
        double seconds;
        ProofVerdict::Kind kind;
        int frame;
        std::string text;
    } cases[] = {
        {"standing still to the limit", writeProof(hashOf(level), 50, "50 -\n", "Still.replay"), 60,
         ProofVerdict::TIMES_OUT, 50, "the proof no longer reaches the exit: time out after 50 frames"},
        // No time at all: the first frame is played, then the proof is left unjudged.
        {"out of time", writeProof(hashOf(level), 200, "200 D\n", "Walk.replay"), 0,
         ProofVerdict::NOT_FINISHED, 1, "the proof is long: played to frame 1 of 200, not judged"},
        {"no file", "Missing.replay", 60, ProofVerdict::NO_PROOF, 0, "no proof yet"},
        {"not a replay", testsupport::writeFile("Bad.replay", "level x\nlimit 5\n5 D\n"), 60,
         ProofVerdict::UNREADABLE, 0, "the proof cannot be read: line 0: no \"hash\" line"},
    };
    for (const auto& c : cases) {
        const ProofVerdict::Result result = ProofVerdict::check(session, c.proof, level, c.seconds);
        EXPECT_EQ(result.kind, c.kind) << c.what;
        EXPECT_EQ(result.frame, c.frame) << c.what;
        EXPECT_EQ(result.text, c.text) << c.what;
    }
}

} // namespace
