#ifndef REAL_TIME_PACING_H
#define REAL_TIME_PACING_H

#include "FrameClock.h"
#include "FramePacer.h"

/// Paces a tool's window frames as the game loop does: what is left of the
/// 33 ms frame after the work is slept out.
class RealTimePacing {
public:
    RealTimePacing() : pacer(clock), start(clock.nowMs()) {}
    /// Sleeps out the rest of the frame begun at the last call (or at
    /// construction) and starts the next.
    void endFrame() {
        pacer.pace(start);
        start = clock.nowMs();
    }

private:
    ql::SystemFrameClock clock;
    ql::FramePacer pacer;
    long long start;
};

#endif
