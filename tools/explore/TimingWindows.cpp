/*
 * Measures how far each key change in a replay can be moved and still win. measure plays the
 * replay once and gives up if it loses. For each run whose keys differ from the run before,
 * winsWithShift replays a copy with the run before lengthened or shortened by the shift. The
 * window then widens one frame at a time from 0 in each direction until a loss or the bound.
 * Finally, the widths give the tightest window and the median.
 */
#include "TimingWindows.h"

#include <algorithm>

// run indexes the shifted run, so run - 1 is the run before. A positive shift also extends the
// limit, so later runs keep their frames.
bool TimingWindows::winsWithShift(LevelProbe& probe, const ReplayFile& replay, int run, int shift) {
    std::vector<ReplayFile::Run> runs = replay.runs;
    runs[static_cast<size_t>(run - 1)].frames += shift;
    const int limit = replay.limit + std::max(0, shift);
    return probe.play(KeyPlan::fromRuns(runs, limit), limit).won();
}

TimingWindows::Summary TimingWindows::measure(LevelProbe& probe, const ReplayFile& replay, int maxShift) {
    Summary summary;
    const long long framesBefore = probe.totalFrames();
    summary.replayWins = probe.play(KeyPlan::fromRuns(replay.runs, replay.limit), replay.limit).won();
    if (!summary.replayWins) return summary;

    // Frames are numbered from 1; firstFrame is where run i starts.
    int firstFrame = 1;
    for (size_t i = 0; i < replay.runs.size(); ++i) {
        const ReplayFile::Run& run = replay.runs[i];
        if (i > 0 && run.keys != replay.runs[i - 1].keys) {
            Window window;
            window.run = static_cast<int>(i);
            window.line = run.line;
            window.firstFrame = firstFrame;
            for (int key : run.keys)
                window.keys += std::string(window.keys.empty() ? "" : " ") + ReplayFile::keyName(key);
            if (window.keys.empty()) window.keys = "-";
            const int before = replay.runs[i - 1].frames;
            // The run before never shrinks below zero frames: with 5 frames before it and maxShift
            // 60, lowest is -5.
            const int lowest = -std::min(before, maxShift);
            // Shift 0 is the replay itself, already won, so each loop only tries the next frame
            // outward and stops at the first loss.
            while (window.earliest > lowest && winsWithShift(probe, replay, window.run, window.earliest - 1))
                --window.earliest;
            window.earliestBounded = window.earliest == lowest;
            while (window.latest < maxShift && winsWithShift(probe, replay, window.run, window.latest + 1))
                ++window.latest;
            window.latestBounded = window.latest == maxShift;
            summary.windows.push_back(window);
        }
        firstFrame += run.frames;
    }

    std::vector<int> widths;
    for (const Window& window : summary.windows) {
        widths.push_back(window.width());
        if (summary.tightest < 0 || window.width() < summary.tightest) {
            summary.tightest = window.width();
            summary.tightestRun = window.run;
        }
    }
    if (!widths.empty()) {
        std::sort(widths.begin(), widths.end());
        const size_t middle = widths.size() / 2;
        // With an even count, the two middle widths are averaged: widths 2, 3, 5 and 8 give 4.0.
        summary.median = widths.size() % 2 ? widths[middle] : (widths[middle - 1] + widths[middle]) / 2.0;
    }
    // Counts every play in this measurement, including the first full replay.
    summary.frames = probe.totalFrames() - framesBefore;
    return summary;
}
