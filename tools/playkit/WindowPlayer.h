#ifndef WINDOW_PLAYER_H
#define WINDOW_PLAYER_H

#include "ReplayFile.h"
#include "ReplayRunner.h"

#include <string>

/// Plays in the real window at the real frame rate (33 ms a frame, paced as
/// the game paces): a replay to watch, or one level from the keyboard.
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

    /// One level from the keyboard; a death restarts it as in the game.
    /// Ends on Escape or a second after the exit is reached. When record is
    /// not null, the keys of every frame are appended to its runs.
    /// Writes the outcome lines to stdout; the exit status to return.
    /// Without a window it says why and ends the program with NO_WINDOW.
    static int play(const std::string& level, ReplayFile* record);
};

#endif
