#ifndef QL_FRAME_CLOCK_H
#define QL_FRAME_CLOCK_H

namespace ql {

/// The millisecond clock and the sleep behind frame pacing. The real one
/// reads a monotonic clock; tests plug in a fake one.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    /// Milliseconds since some fixed point; never wraps during a run.
    virtual long long nowMs() = 0;
    /// Sleeps about this many milliseconds; returns at once for 0 or less.
    virtual void sleepMs(int milliseconds) = 0;
};

/// The monotonic system clock and a real sleep.
class SystemFrameClock : public FrameClock {
public:
    long long nowMs() override;
    /// Sleeps at least this many milliseconds (not for 0 or less).
    void sleepMs(int milliseconds) override;
};

} // namespace ql

#endif
