#include "LevelExplorer.h"

#include "LevelIdea.h"
#include "LevelProbe.h"
#include "LogManager.h"
#include "ReplayFile.h"
#include "ReplayRunner.h"
#include "TimingWindows.h"

#include <chrono>
#include <cstdio>

namespace {

std::string shiftText(int shift, bool bounded) {
    char text[32];
    std::snprintf(text, sizeof text, "%+d%s", shift, bounded ? "*" : "");
    return text;
}

void printWindows(const std::string& path, const TimingWindows::Summary& summary, std::ostream& out) {
    if (summary.windows.empty()) {
        out << path << ": windows: no input run to time\n";
        return;
    }
    const TimingWindows::Window* tightest = nullptr;
    for (const TimingWindows::Window& window : summary.windows)
        if (window.run == summary.tightestRun) tightest = &window;
    char line[256];
    std::snprintf(line, sizeof line, "windows: %zu runs, median %g frames, tightest %d frames (line %d, %s)",
                  summary.windows.size(), summary.median, summary.tightest, tightest->line,
                  tightest->keys.c_str());
    out << path << ": " << line << "\n";
    for (const TimingWindows::Window& window : summary.windows) {
        std::snprintf(line, sizeof line, "  line %3d  frame %4d  %-9s %5s..%-5s %3d frames", window.line,
                      window.firstFrame, window.keys.c_str(),
                      shiftText(window.earliest, window.earliestBounded).c_str(),
                      shiftText(window.latest, window.latestBounded).c_str(), window.width());
        out << path << ": " << line << "\n";
    }
}

} // namespace

int LevelExplorer::exploreFile(const std::string& path, const ExploreOptions& options, std::ostream& out) {
    ReplayFile replay;
    if (!replay.read(path)) {
        for (const std::string& error : replay.errors) out << path << ": " << error << "\n";
        return ExploreOptions::BAD_INPUT;
    }
    if (replay.isGame()) {
        out << path << ": plays the whole game; the explorer takes one level's replay\n";
        return ExploreOptions::BAD_INPUT;
    }
    LevelIdea idea;
    if (!idea.parse(replay.comments)) {
        for (const std::string& error : idea.errors) out << path << ": " << error << "\n";
        return ExploreOptions::BAD_INPUT;
    }
    std::string actual;
    if (!ReplayRunner::hashMatches(replay, actual)) {
        if (actual.rfind("cannot read", 0) == 0) {
            out << path << ": " << actual << "\n";
            return ExploreOptions::BAD_INPUT;
        }
        out << path << ": note: the replay's hash is stale (the level's is " << actual << ")\n";
    }

    LevelProbe probe(replay.level, idea);
    // Thousands of restarts: the log need not reach the disk line by line.
    ql::LogManager::getInstance().setFlush(false);
    probe.restart();
    if (!probe.problems().empty()) {
        for (const std::string& problem : probe.problems()) out << path << ": " << problem << "\n";
        return ExploreOptions::BAD_INPUT;
    }

    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    const LevelProbe::Outcome proof = probe.play(KeyPlan::fromRuns(replay.runs), replay.limit);
    if (!proof.won()) {
        out << path << ": the replay does not win (" << (proof.died ? "death" : "no exit") << " at frame "
            << proof.frames << ")\n";
        return ExploreOptions::FOUND;
    }
    if (options.windows) printWindows(path, TimingWindows::measure(probe, replay, options.maxShift), out);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char line[160];
    std::snprintf(line, sizeof line, "explored %lld frames in %.2f s (%.0f frames/s)", probe.totalFrames(),
                  seconds, seconds > 0 ? probe.totalFrames() / seconds : 0.0);
    out << path << ": " << line << "\n";
    return status;
}
