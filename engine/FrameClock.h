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
    virtual void sleepMs(int milliseconds) = 0;
};

/// The monotonic system clock and a real sleep.
class SystemFrameClock : public FrameClock {
public:
    long long nowMs() override;
    void sleepMs(int milliseconds) override;
};

} // namespace ql

#endif
