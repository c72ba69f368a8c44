/*
 * Runs one level's exploration from start to finish. It reads and validates the replay and its
 * declared idea, builds a LevelProbe, and first plays the replay itself as proof that it wins
 * within the budget and meets each requirement. Then, as the options ask, it prints timing
 * windows, checks the single state a --from replay leads to, and runs the trap and skip search,
 * writing each finding as a replay in the output folder. Statuses combine by taking the largest:
 * BAD_INPUT returns at once, FOUND sticks, and notes never change the result.
 */
#include "LevelExplorer.h"

#include "LevelIdea.h"
#include "LevelProbe.h"
#include "LogManager.h"
#include "ReplayFile.h"
#include "ReplayRunner.h"
#include "SpriteCheck.h"
#include "TimingWindows.h"
#include "TrapSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Always signed, with "*" appended when bounded: a shift of -3 that is bounded gives "-3*", and 4
// unbounded gives "+4".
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
    // Picks the window whose run is the summary's tightest; when several match, the last one is
    // kept.
    const TimingWindows::Window* tightest = nullptr;
    for (const TimingWindows::Window& window : summary.windows)
        if (window.run == summary.tightestRun) tightest = &window;
    char line[256];
    std::snprintf(line, sizeof line, "windows: %zu runs, median %g frames, tightest %d frames (line %d, %s)",
                  summary.windows.size(), summary.median, summary.tightest, tightest->line,
                  tightest->keys.c_str());
    out << path << ": " << line << "\n";
    // Each run's line shows its earliest and latest shift and the window's width in frames.
    for (const TimingWindows::Window& window : summary.windows) {
        std::snprintf(line, sizeof line, "  line %3d  frame %4d  %-9s %5s..%-5s %3d frames", window.line,
                      window.firstFrame, window.keys.c_str(),
                      shiftText(window.earliest, window.earliestBounded).c_str(),
                      shiftText(window.latest, window.latestBounded).c_str(), window.width());
        out << path << ": " << line << "\n";
    }
}

/// Frames a trap's replay runs on after the trapped state, for watching.
constexpr int WATCH_STUCK_FRAMES = 300;

// Writes the finding's keys as a replay in the output folder; its path, or
// an empty string when it cannot be written.
std::string writeFinding(const ReplayFile& model, const TrapSearch::Finding& finding,
                         const std::string& outDir, const std::string& name, const std::string& comment) {
    // A skip's replay gets one frame past its plan. A trap's replay runs 300 frames beyond the
    // trapped state, so the stuck player can be watched.
    const int limit =
        finding.plan.size() + (finding.kind == TrapSearch::Finding::SKIP ? 1 : WATCH_STUCK_FRAMES);
    ReplayFile replay = finding.plan.toReplay(model, limit);
    replay.comments.push_back("# " + comment);
    std::error_code error;
    // A failure to create the folder is not reported here. It shows up as the stream failing to
    // open or write, so the empty path returned is the only error signal.
    std::filesystem::create_directories(outDir, error);
    const std::string path = (std::filesystem::path(outDir) / name).string();
    std::ofstream file(path, std::ios::binary);
    file << replay.toText();
    // A full disk shows only when the buffer reaches it.
    file.close();
    return file ? path : std::string();
}

std::string positionText(const ql::Vector& position) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f,%.2f", static_cast<double>(position.x),
                  static_cast<double>(position.y));
    return text;
}

// What a trap is called: undeclared, or the one declaration that excuses it
// with its words; held by several, it is a fault (whose words count?).
std::string trapTitle(const TrapSearch::Finding& trap, const LevelIdea& idea) {
    // A trap with no area is undeclared and is titled plain "trap".
    if (trap.areas.empty()) return "trap";
    std::string named;
    for (int area : trap.areas) {
        const LevelIdea::Area& declared = idea.trapAreas[static_cast<size_t>(area)];
        named += (named.empty() ? "" : "; ") + declared.declaration + " (\"" + declared.words + "\")";
    }
    // A trap lying in several rectangles still gets a title listing all of them, and trapFails
    // counts it as a failure.
    if (trap.areas.size() > 1)
        return "trap in " + std::to_string(trap.areas.size()) + " trap-ok rectangles at once, " + named +
               ": a trap must be named by one declaration";
    return "declared trap, " + named;
}

bool trapFails(const TrapSearch::Finding& trap) {
    // A finding of kind TRAP always fails, and so does any finding held by more than one
    // rectangle.
    return trap.kind == TrapSearch::Finding::TRAP || trap.areas.size() > 1;
}

int reportFindings(const std::string& path, const ReplayFile& replay, const LevelIdea& idea,
                   const std::vector<TrapSearch::Finding>& findings, const std::string& outDir,
                   std::ostream& out) {
    // File names come from the replay's stem: level3.replay gives level3-skip.replay, then
    // level3-trap-1.replay, level3-trap-2.replay and so on, numbered in the order of the findings.
    const std::string stem = std::filesystem::path(path).stem().string();
    int status = 0, traps = 0;
    for (const TrapSearch::Finding& finding : findings) {
        std::string message, name, comment;
        if (finding.kind == TrapSearch::Finding::SKIP) {
            std::string missing;
            for (const std::string& need : finding.missing) missing += (missing.empty() ? "" : ", ") + need;
            message =
                "skip: exit reached at frame " + std::to_string(finding.plan.size()) + " without " + missing;
            name = stem + "-skip.replay";
            comment = "quillon-explore: " + message;
            // Every skip is a finding. A trap counts only when trapFails says so, yet declared
            // traps are still reported and written.
            status = ExploreOptions::FOUND;
        } else {
            message = trapTitle(finding, idea) + ": player at " +
                      positionText(finding.position) + " after " + std::to_string(finding.plan.size()) +
                      " frames; none of " + std::to_string(finding.tries) +
                      " continuations reaches the exit (they keep the player within " +
                      positionText(ql::Vector(finding.left, finding.top)) + " " +
                      positionText(ql::Vector(finding.right, finding.bottom)) + ")";
            name = stem + "-trap-" + std::to_string(++traps) + ".replay";
            comment = "quillon-explore: " + message + " (the replay stops at the trapped state, then waits)";
            if (trapFails(finding)) status = ExploreOptions::FOUND;
        }
        // A replay that cannot be written is reported on its line but does not change the status.
        const std::string written = writeFinding(replay, finding, outDir, name, comment);
        out << path << ": " << message
            << (written.empty() ? " (cannot write its replay into " + outDir + ")"
                                : "; watch: quillon-replay \"" + written + "\" --watch")
            << "\n";
    }
    return status;
}

} // namespace

int LevelExplorer::exploreFile(const std::string& path, const ExploreOptions& options, std::ostream& out) {
    ReplayFile replay;
    // Each check before the proof play returns BAD_INPUT with its messages.
    if (!replay.read(path)) {
        for (const std::string& error : replay.errors) out << path << ": " << error << "\n";
        return ExploreOptions::BAD_INPUT;
    }
    // Compared before anything expands the runs into frames, since a KeyPlan holds one byte per
    // frame.
    if (replay.totalFrames() > ExploreOptions::MAX_REPLAY_FRAMES) {
        out << path << ": its runs last more than " << ExploreOptions::MAX_REPLAY_FRAMES
            << " frames: not a replay of a level\n";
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
    // A stale hash is only a note; the level is explored as it is now.
    switch (ReplayRunner::checkHash(replay, actual)) {
    case ReplayRunner::UNREADABLE: out << path << ": " << actual << "\n"; return ExploreOptions::BAD_INPUT;
    case ReplayRunner::DIFFERS:
        out << path << ": note: the replay's hash is stale (the level's is " << actual << ")\n";
        break;
    case ReplayRunner::MATCHES: break;
    }

    LevelProbe probe(replay.level, idea);
    // Thousands of restarts: the log need not reach the disk line by line.
    ql::LogManager::getInstance().setFlush(false);
    // Without the sprites the Player and the Exit have no size: no replay
    // would win, and the fault is not the replay's.
    std::string missing;
    if (!SpriteCheck::allLoaded(missing)) {
        out << path << ": " << missing << "\n";
        return ExploreOptions::BAD_INPUT;
    }
    // The first restart brings out the level's own problems, which count as input faults, before
    // any timing starts.
    probe.restart();
    if (!probe.problems().empty()) {
        for (const std::string& problem : probe.problems()) out << path << ": " << problem << "\n";
        return ExploreOptions::BAD_INPUT;
    }

    const auto started = std::chrono::steady_clock::now();
    const std::clock_t cpuStarted = std::clock();
    int status = 0;
    // The budget bounds every play, the replay's own first of all.
    const int limitWritten = replay.limit;
    // replay.limit stays clamped for everything that follows, the windows and the search included.
    if (replay.limit > options.budget) replay.limit = static_cast<int>(options.budget);
    const LevelProbe::Outcome proof = probe.play(KeyPlan::fromRuns(replay.runs, replay.limit), replay.limit);
    if (!proof.won() && !proof.died && replay.limit < limitWritten) {
        out << path << ": the replay does not reach the exit within the budget of " << replay.limit
            << " frames (its limit is " << limitWritten << "): raise --budget\n";
        return ExploreOptions::BAD_INPUT;
    }
    if (!proof.won()) {
        out << path << ": the replay does not win (" << (proof.died ? "death" : "no exit") << " at frame "
            << proof.frames << ")\n";
        return ExploreOptions::FOUND;
    }
    std::string unused;
    // proof.met is indexed like idea.requirements, and each unmet requirement is named.
    for (size_t r = 0; r < idea.requirements.size(); ++r)
        if (!proof.met[r]) unused += (unused.empty() ? "" : ", ") + idea.requirements[r].text;
    if (!unused.empty()) {
        // The proof itself is a skip, or the declared idea is not this level's.
        out << path << ": skip: the replay itself reaches the exit without " << unused << "\n";
        status = ExploreOptions::FOUND;
    }
    if (options.windows) printWindows(path, TimingWindows::measure(probe, replay, options.maxShift), out);
    if (!options.fromState.empty()) {
        ReplayFile from;
        // The state's replay must read and name the same level. Its keys then become the prefix,
        // taken in full, since its length has been checked against the budget.
        if (!from.read(options.fromState) || from.level != replay.level) {
            out << options.fromState << ": not a replay of " << replay.level << "\n";
            return ExploreOptions::BAD_INPUT;
        }
        if (from.totalFrames() > options.budget) {
            out << options.fromState << ": its runs last more than the budget of " << options.budget
                << " frames\n";
            return ExploreOptions::BAD_INPUT;
        }
        TrapSearch::Settings settings;
        settings.budget = options.budget;
        settings.seed = options.seed;
        TrapSearch search(probe, replay, idea, settings);
        KeyPlan escape;
        const KeyPlan prefix = KeyPlan::fromRuns(from.runs, from.totalFrames());
        const std::vector<TrapSearch::Finding> found = search.checkState(prefix, escape);
        // When there is no trap, the way out is written as if it were a skip, so its replay stops
        // one frame after its plan instead of waiting 300 frames.
        if (found.empty()) {
            TrapSearch::Finding way;
            way.kind = TrapSearch::Finding::SKIP;
            way.plan = escape;
            const std::string written =
                writeFinding(replay, way, options.outDir,
                             std::filesystem::path(options.fromState).stem().string() + "-escape.replay",
                             "quillon-explore: a way out of " + options.fromState);
            out << options.fromState << ": no trap: the exit is reached at frame " << escape.size()
                << " from the state after " << prefix.size() << " frames"
                << (written.empty() ? "" : "; watch: quillon-replay \"" + written + "\" --watch") << "\n";
        } else {
            // Only the first finding is reported for the checked state.
            const TrapSearch::Finding& trap = found[0];
            out << options.fromState << ": " << trapTitle(trap, idea) << ": player at " << positionText(trap.position) << " after " << prefix.size()
                << " frames; none of " << trap.tries
                << " continuations nor the archive search reaches the exit (they keep the player within "
                << positionText(ql::Vector(trap.left, trap.top)) << " "
                << positionText(ql::Vector(trap.right, trap.bottom)) << ")\n";
            if (trapFails(trap)) status = ExploreOptions::FOUND;
        }
    }
    if (options.search) {
        TrapSearch::Settings settings;
        settings.budget = options.budget;
        settings.seed = options.seed;
        TrapSearch search(probe, replay, idea, settings);
        const std::vector<TrapSearch::Finding> found = search.run();
        // The largest status wins, so a FOUND from the proof or the --from check survives a clean
        // search.
        status = std::max(status, reportFindings(path, replay, idea, found, options.outDir, out));
        // A declaration no trap met: told, for its author to look again (a
        // larger budget, another seed) or to drop it; not a fault, since
        // whether a search meets a trap depends on its seed and budget.
        for (size_t a = 0; a < idea.trapAreas.size(); ++a) {
            // An area counts as met when any finding lists its index, whether or not that finding
            // fails.
            bool met = false;
            for (const TrapSearch::Finding& finding : found)
                met = met || std::count(finding.areas.begin(), finding.areas.end(), static_cast<int>(a)) > 0;
            if (!met)
                out << path << ": note: " << idea.trapAreas[a].declaration << " (\"" << idea.trapAreas[a].words
                    << "\") met no trap at seed " << options.seed << ", budget " << options.budget << "\n";
        }
        const TrapSearch::Tally& tally = search.tally();
        if (tally.unconfirmed > 0)
            out << path << ": note: " << tally.unconfirmed
                << " candidates outside the trap-ok rectangles were left unconfirmed when the budget ran out "
                   "(raise --budget to confirm them)\n";
        // The "no trap, no skip" ending follows the combined status, so an earlier proof skip or
        // --from trap suppresses it.
        out << path << ": searched " << tally.states << " states (" << tally.candidates << " candidates), "
            << tally.wins << " wins, " << idea.requirements.size() << " requirements"
            << (status == 0 ? ": no trap, no skip" : "") << "\n";
    }

    // The frame count belongs to the deterministic output; times go to stderr.
    out << path << ": explored " << probe.totalFrames() << " frames\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpu = static_cast<double>(std::clock() - cpuStarted) / CLOCKS_PER_SEC;
    // A zero CPU reading gives 0 frames/s instead of dividing by zero.
    char line[160];
    std::snprintf(line, sizeof line, "%.2f s CPU (%.0f frames/s), %.2f s wall", cpu,
                  cpu > 0 ? probe.totalFrames() / cpu : 0.0, seconds);
    std::cerr << path << ": " << line << "\n";
    return status;
}
