#ifndef QL_FRAME_PACER_H
#define QL_FRAME_PACER_H

namespace ql {

class FrameClock;

/// Target period of one frame, in milliseconds.
constexpr int FRAME_TIME = 33;

/// Sleeps out the rest of each frame and carries the previous frame's over-
/// or undersleep into the next, so the average period stays FRAME_TIME.
class FramePacer {
public:
    /// A pacer reading and sleeping through clock (not owned: it must outlive
    /// the pacer), frameTime ms a frame.
    explicit FramePacer(FrameClock& clock, int frameTime = FRAME_TIME)
        : clock(&clock),
          frameTime(frameTime) {}

    /// Sleeps frameTime (FRAME_TIME unless given) - (now - frameStart) - frameCarry if that is positive,
    /// then sets frameCarry to the time slept minus the time asked for.
    /// Returns the time asked for (also when it was not positive).
    int pace(long long frameStart);

    /// How far the last sleep overran what was asked, in ms (negative: early).
    int getFrameCarry() const { return frameCarry; }
    /// Forgets the carry, as before the first frame.
    void reset() { frameCarry = 0; }
    int getFrameTime() const { return frameTime; }

private:
    FrameClock* clock;
    int frameTime;
    int frameCarry = 0;
};

} // namespace ql

#endif
