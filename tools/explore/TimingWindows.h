#ifndef TIMING_WINDOWS_H
#define TIMING_WINDOWS_H

#include "LevelProbe.h"
#include "ReplayFile.h"

#include <string>
#include <vector>

/// How precisely each input of a replay must be timed. For every run whose
/// keys differ from the run before, its start is moved s frames (the run
/// before grows or shrinks by s; every later run moves with it, so their
/// timing relative to this one is kept, and the frame limit moves by s too)
/// and the level is played again. The window is the unbroken range of s
/// around 0 that still wins (exit, no death). The search stops at maxShift
/// each way; earlier than the whole run before is not tried.
class TimingWindows {
public:
    struct Window {
        /// Index in the replay's runs, its line and first frame (from 1).
        int run = 0;
        int line = 0;
        int firstFrame = 0;
        std::string keys;
        /// Shifts (frames; negative is earlier) that still win, both inclusive.
        int earliest = 0;
        int latest = 0;
        /// The search reached the bound: earlier than the run before's
        /// length, or maxShift.
        bool earliestBounded = false;
        bool latestBounded = false;
        /// Start frames that win: latest - earliest + 1.
        int width() const { return latest - earliest + 1; }
    };

    struct Summary {
        /// False when the replay itself does not win.
        bool replayWins = false;
        std::vector<Window> windows;
        double median = 0;
        /// The narrowest window; -1 when there is none.
        int tightest = -1;
        int tightestRun = -1;
        long long frames = 0;
    };

    static constexpr int DEFAULT_MAX_SHIFT = 60;

    static Summary measure(LevelProbe& probe, const ReplayFile& replay, int maxShift = DEFAULT_MAX_SHIFT);

private:
    static bool winsWithShift(LevelProbe& probe, const ReplayFile& replay, int run, int shift);
};

#endif
