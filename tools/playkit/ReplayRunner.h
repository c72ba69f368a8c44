#ifndef REPLAY_RUNNER_H
#define REPLAY_RUNNER_H

#include "ReplayFile.h"
#include "Session.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

/// Plays a replay in a session: before each frame it presses and releases
/// the keys whose held state changes, runs the frame and watches for the
/// goal (the first exit reached for one level; the game-over picture for the
/// whole game). Stops at the goal or at the replay's frame limit.
class ReplayRunner {
public:
    struct Outcome {
        bool goalReached = false;
        /// Frame (from 1) in which the goal was reached, -1 when it was not.
        int goalFrame = -1;
        /// Reloads (deaths and restarts) before the goal or the limit.
        int deaths = 0;
        int framesRun = 0;
        /// The trace or a picture could not be written: the play stopped there.
        bool outputFailed = false;
        /// The keep-going check said no: the play stopped before its goal or limit.
        bool stopped = false;
        /// Goal reached with no death.
        bool passed() const { return goalReached && deaths == 0; }
    };

    ReplayRunner(Session& session, const ReplayFile& replay);

    /// Where the trace goes (one line per frame; null: no trace).
    void setTrace(std::ostream* out) { trace = out; }
    /// Frames (from 1) to print as pictures, and where.
    void setPictures(const std::vector<int>& frames, std::ostream* out);
    /// Called after every frame (the window player paces and presents here).
    void setAfterFrame(std::function<void()> hook) { afterFrame = std::move(hook); }
    /// Asked after every frame that did not reach the goal, with its number:
    /// false stops the play there (a caller out of time, or past a death).
    void setKeepGoing(std::function<bool(int frame)> check) { keepGoing = std::move(check); }

    /// Starts the level or the game in the session and plays to the goal or
    /// the limit; what the session saw before does not count.
    Outcome run();

    enum HashCheck { MATCHES, DIFFERS, UNREADABLE };
    /// Compares the replay's hash with its level's (or the whole game's).
    /// actual is the level's hash in hex, or for UNREADABLE "path: reason"
    /// (a level missing, a directory, ...: the replay cannot be judged).
    static HashCheck checkHash(const ReplayFile& replay, std::string& actual);

    /// The trace line of the frame just run: frame, player x y, horizontal
    /// and vertical speed, airborne (0/1), keys held.
    static std::string traceLine(int frame, const std::vector<int>& keys);

private:
    void applyKeys(const std::vector<int>& before, const std::vector<int>& now);
    bool goalReached() const;

    Session& session;
    const ReplayFile& replay;
    std::ostream* trace = nullptr;
    std::vector<int> pictureFrames;
    std::ostream* pictureOut = nullptr;
    std::function<void()> afterFrame;
    std::function<bool(int)> keepGoing;
};

#endif
