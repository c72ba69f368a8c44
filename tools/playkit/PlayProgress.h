#ifndef PLAY_PROGRESS_H
#define PLAY_PROGRESS_H

#include <ostream>

/// A word now and then during a long headless play (a replay's limit can be
/// a billion frames, hours of play): "frame N of M (P%)" rewritten in place
/// every `every` frames, and the line cleared at the end. Meant for a
/// terminal only: a log or a pipe gets nothing (see wanted).
class PlayProgress {
public:
    /// Frames between two lines by default (a few seconds headless).
    static constexpr long long EVERY = 1000000;

    /// out may be null (no progress); total is the play's frame bound.
    PlayProgress(std::ostream* out, long long total, long long every = EVERY);
    /// Whether a play of total frames gets progress on the file descriptor
    /// (stderr by default): it is a terminal and the play is longer than one
    /// step of progress.
    static bool wanted(long long total, int fd = 2);

    /// After each frame (from 1): prints when a step of frames is done.
    void frameDone(long long frame);
    /// Clears the progress line, if one was printed.
    void finish();

private:
    std::ostream* out;
    long long total;
    long long every;
    bool printed = false;
};

#endif
