#ifndef PROOF_VERDICT_H
#define PROOF_VERDICT_H

#include "Session.h"

#include <string>

/// Whether a level's proof still wins on the level as saved: the proof is
/// played headless (as quillon-replay plays it) on the level file, whatever
/// its hash says, and stops at the exit, at its first death, at its frame
/// limit or when its time is up. The verdict is one line for the status.
class ProofVerdict {
public:
    enum Kind {
        NO_PROOF,     ///< nothing at the proof's path
        UNREADABLE,   ///< the proof is not a replay (why in text)
        WINS,         ///< the exit reached with no death, at frame (a stale hash said)
        DIES,         ///< a death (or restart) at frame, before the exit
        TIMES_OUT,    ///< the limit (frame) reached without the exit
        NOT_FINISHED, ///< out of time at frame, of limit frames
    };

    struct Result {
        Kind kind = NO_PROOF;
        int frame = 0;
        int limit = 0;
        std::string text;
    };

    /// Plays the proof at replayPath on the level file levelPath in the
    /// session for at most seconds of wall time.
    static Result check(Session& session, const std::string& replayPath, const std::string& levelPath,
                        double seconds);
};

#endif
