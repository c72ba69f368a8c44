/*
 * check reads the proof, points it at the saved level and notes whether its stored hash differs.
 * It then plays the proof with a ReplayRunner whose keep-going callback stops at the first reload
 * or when the wall-clock deadline passes. The outcome maps to one Kind, tested in order: a win
 * with no death, a death, out of time, and otherwise a time out.
 */
#include "ProofVerdict.h"

#include "ReplayFile.h"
#include "ReplayRunner.h"

#include <chrono>
#include <sys/stat.h>

namespace {

ProofVerdict::Result said(ProofVerdict::Kind kind, int frame, int limit, const std::string& text) {
    ProofVerdict::Result result;
    result.kind = kind;
    result.frame = frame;
    result.limit = limit;
    result.text = text;
    return result;
}

} // namespace

ProofVerdict::Result ProofVerdict::check(Session& session, const std::string& replayPath,
                                         const std::string& levelPath, double seconds) {
    struct stat info;
    // lstat does not follow links, so a dangling link counts as a proof that then fails to read,
    // not as no proof.
    if (lstat(replayPath.c_str(), &info) != 0) return said(NO_PROOF, 0, 0, "no proof yet");
    ReplayFile replay;
    if (!replay.read(replayPath))
        return said(UNREADABLE, 0, 0,
                    "the proof cannot be read: " + (replay.errors.empty() ? "" : replay.errors.front()));
    // The level as saved, whichever path the proof names it by.
    replay.level = levelPath;
    std::string actual;
    // Staleness only changes the WINS text; the play runs either way.
    const bool stale = ReplayRunner::checkHash(replay, actual) == ReplayRunner::DIFFERS;

    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    int deathFrame = 0;
    bool outOfTime = false;
    ReplayRunner runner(session, replay);
    runner.setKeepGoing([&](int frame) {
        // A death ends the proof: what follows proves nothing.
        if (session.outcome().reloadCount > 0) {
            deathFrame = frame;
            return false;
        }
        outOfTime = Clock::now() >= end;
        return !outOfTime;
    });
    const ReplayRunner::Outcome outcome = runner.run();
    const std::string lost = "the proof no longer reaches the exit: ";
    if (outcome.goalReached && outcome.deaths == 0)
        return said(WINS, outcome.goalFrame, replay.limit,
                    "the proof still wins (frame " + std::to_string(outcome.goalFrame) + ")" +
                        (stale ? "; its hash is stale: quillon-replay --rehash" : ""));
    if (deathFrame > 0 || outcome.deaths > 0) {
        // The frame the callback caught is preferred; otherwise the runner's last frame is used.
        const int frame = deathFrame > 0 ? deathFrame : outcome.framesRun;
        return said(DIES, frame, replay.limit, lost + "it dies at frame " + std::to_string(frame));
    }
    // Tested before TIMES_OUT, so a run cut short by the deadline is never reported as lost.
    if (outOfTime)
        return said(NOT_FINISHED, outcome.framesRun, replay.limit,
                    "the proof is long: played to frame " + std::to_string(outcome.framesRun) + " of " +
                        std::to_string(replay.limit) + ", not judged");
    return said(TIMES_OUT, outcome.framesRun, replay.limit,
                lost + "time out after " + std::to_string(outcome.framesRun) + " frames");
}
