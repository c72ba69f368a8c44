#ifndef WINDOW_PLAYER_H
#define WINDOW_PLAYER_H

#include "ReplayFile.h"
#include "ReplayRunner.h"
#include "TestPlay.h"

#include <string>
#include <vector>

/// Plays in the real window at the real frame rate (33 ms a frame, paced as
/// the game paces): a replay to watch, one level from the keyboard, or a
/// list of levels one after another.
class WindowPlayer {
public:
    /// Frames the result stays on screen after the goal: about a second.
    static constexpr int LINGER_FRAMES = 30;
    /// Exit status when no window can be opened (the cause goes to stderr
    /// and the log): there is nothing to watch or play.
    static constexpr int NO_WINDOW = 4;

    /// The replay with scripted input (the keyboard is not read). Ends a
    /// second after the goal is reached or when the limit is hit. Without a
    /// window, as play, it ends the program with NO_WINDOW.
    static ReplayRunner::Outcome watch(const ReplayFile& replay);

    /// One level from the keyboard as a test-play (TestPlay: P pauses, N
    /// steps, F2 shows the author's line, a restart starts the recording
    /// afresh, Escape ends). Without a window it says why and ends the
    /// program with NO_WINDOW.
    static TestPlay::Result play(const TestPlay::Options& options);

    /// The levels one after another from the keyboard, as the game plays
    /// its own: the exit moves on to the next, the last one's exit puts up
    /// the game-over screen, L restarts, Escape or a stop signal ends.
    /// The number of exits reached. Without a window it says why and ends
    /// the program with NO_WINDOW.
    static int playSequence(const std::vector<std::string>& levels);
};

#endif
