/*
 * Sleeps out what remains of a frame's period, less the last overshoot.
 */
#include "FramePacer.h"

#include "FrameClock.h"

namespace ql {

int FramePacer::pace(long long frameStart) {
    const long long end = clock->nowMs();
    const int sleepTime = static_cast<int>(frameTime - (end - frameStart) - frameCarry);
    const long long before = clock->nowMs();
    if (sleepTime > 0) clock->sleepMs(sleepTime);
    const long long after = clock->nowMs();
    // Asked 21, slept 23: carry 2 shortens the next frame's sleep.
    frameCarry = static_cast<int>((after - before) - sleepTime);
    return sleepTime;
}

} // namespace ql
