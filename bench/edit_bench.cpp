// quillon-edit-bench: how quickly the level editor answers. Opens a level
// generated here (several MB of walls, cubes, texts, buttons with their
// triggers and moving walls), or each shipped level, through the editor's
// own script mode, and times each step from the step to the screen drawn
// that shows its answer, in wall time and in the thread's CPU time (what
// the answer costs when the machine is shared); then the peak memory. Run from the
// repository root:
//   quillon-edit-bench big [MB, default 10]   one generated level
//   quillon-edit-bench shipped                  every level in Resources/levels
#include "EditorApp.h"
#include "LevelDocument.h"
#include "LogManager.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// The steps timed: each changes the level (the cursor moves are steps too).
const char* const EDIT_STEPS = "at 33 3\n"
                               "place cube\n"
                               "move 1 0\n"
                               "move 0 1\n"
                               "delete\n"
                               "undo\n"
                               "redo\n"
                               "undo\n"
                               "at 40 10\n"
                               "place horizontal\n"
                               "more 3\n"
                               "undo\n";

// One record of each shipped kind, about 240 bytes, all in the grid.
std::string records(size_t bytes) {
    std::string text;
    text.reserve(bytes + 512);
    for (int i = 0; text.size() < bytes; ++i) {
        const int x = 1 + (i * 37) % 76, y = 1 + (i * 11) % 20;
        const std::string at = std::to_string(x) + "," + std::to_string(y);
        text += "cube\ncpos " + at + "\neoc\n";
        text += "horizontal\nhlength " + std::to_string(1 + i % 9) + "\nhpos " + at + "\neoh\n";
        text +=
            "words\nWwords Sign number " + std::to_string(i) + " on the long road\nwpos " + at + "\neog\n";
        text += "button\nbpos " + at + "\nbtime 60\nbtrigs 2\nptrig " + at + "\nptrig " +
                std::to_string(x + 3) + "," + std::to_string(y) + "\neob\n";
        text += "moving\nmlength 3\nminvis 0\nmtriggers 1\nmpos " + at + "\neom\n";
    }
    return text;
}

struct Timings {
    double openMs = 0;
    double openCpuMs = 0;
    std::vector<double> stepMs;
    std::vector<double> stepCpuMs;
};

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the script on the level; the answers' times.
Timings run(const std::string& level, const std::string& script) {
    Timings timings;
    const Clock::time_point start = Clock::now();
    const double startCpu = cpuMs();
    Clock::time_point stepStart;
    double stepStartCpu = 0;
    bool opened = false, waiting = false;
    EditorApp::Options options;
    options.level = level;
    options.script = script;
    options.beforeStep = [&](int line) {
        (void)line;
        stepStart = Clock::now();
        stepStartCpu = cpuMs();
        waiting = true;
    };
    options.drawn = [&] {
        const Clock::time_point now = Clock::now();
        if (!opened) {
            opened = true;
            timings.openMs = std::chrono::duration<double, std::milli>(now - start).count();
            timings.openCpuMs = cpuMs() - startCpu;
        } else if (waiting) {
            waiting = false;
            timings.stepMs.push_back(std::chrono::duration<double, std::milli>(now - stepStart).count());
            timings.stepCpuMs.push_back(cpuMs() - stepStartCpu);
        }
    };
    if (EditorApp(options).run() != 0) std::cerr << "quillon-edit-bench: a step failed on " << level << "\n";
    return timings;
}

long peakKb() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string workFolder() {
    std::string pattern = (fs::temp_directory_path() / "quillon-edit-bench-XXXXXX").string();
    return mkdtemp(&pattern[0]) ? pattern : std::string();
}

void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

int big(double megabytes) {
    const std::string folder = workFolder();
    if (folder.empty()) return 1;
    const std::string level = folder + "/big.txt", script = folder + "/steps.script";
    LevelDocument empty = LevelDocument::empty();
    empty.finalLineEnd = true;
    write(level, empty.text() + records(static_cast<size_t>(megabytes * 1024 * 1024)));
    write(script, EDIT_STEPS);
    std::printf("level: %.1f MB generated\n", static_cast<double>(fs::file_size(level)) / (1024 * 1024));
    const Timings timings = run(level, script);
    std::printf("open (read, shown, first screen): %.0f ms (CPU %.0f ms)\n", timings.openMs,
                timings.openCpuMs);
    std::istringstream steps(EDIT_STEPS);
    double worst = 0, worstCpu = 0;
    std::printf("  %-18s %8s %8s\n", "step", "wall ms", "CPU ms");
    for (size_t i = 0; i < timings.stepMs.size(); ++i) {
        std::string step;
        std::getline(steps, step);
        std::printf("  %-18s %8.1f %8.1f\n", step.c_str(), timings.stepMs[i], timings.stepCpuMs[i]);
        worst = std::max(worst, timings.stepMs[i]);
        worstCpu = std::max(worstCpu, timings.stepCpuMs[i]);
    }
    std::printf("slowest answer: %.1f ms (CPU %.1f ms)\npeak memory: %ld MB\n", worst, worstCpu,
                peakKb() / 1024);
    {
        // After the editor, so as not to warm its memory: reading the level,
        // and writing it out once (as a save, a lint or a test-play does).
        std::ifstream in(level, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const double parseStart = cpuMs();
        const LevelDocument document = LevelDocument::parse(bytes);
        const double textStart = cpuMs();
        const std::string text = document.text();
        std::printf("parse %.0f ms, text() %.1f ms (CPU), %zu records%s\n", textStart - parseStart,
                    cpuMs() - textStart, document.records.size(), text == bytes ? "" : " (TEXT DIFFERS)");
    }
    fs::remove_all(folder);
    return 0;
}

int shipped() {
    const std::string folder = workFolder();
    if (folder.empty()) return 1;
    const std::string script = folder + "/steps.script";
    write(script, EDIT_STEPS);
    std::vector<fs::path> levels;
    for (const fs::directory_entry& entry : fs::directory_iterator("Resources/levels"))
        if (entry.path().extension() == ".txt") levels.push_back(entry.path());
    std::sort(levels.begin(), levels.end());
    double worst = 0, worstCpu = 0;
    for (const fs::path& path : levels) {
        // A copy: the script saves nothing, but the shipped file stays untouched whatever happens.
        const std::string level = folder + "/level.txt";
        fs::copy_file(path, level, fs::copy_options::overwrite_existing);
        const Timings timings = run(level, script);
        const double slowest = *std::max_element(timings.stepMs.begin(), timings.stepMs.end());
        const double slowestCpu = *std::max_element(timings.stepCpuMs.begin(), timings.stepCpuMs.end());
        worst = std::max(worst, slowest);
        worstCpu = std::max(worstCpu, slowestCpu);
        std::printf("%-28s open %6.1f ms, slowest answer %5.1f ms (CPU %5.1f ms)\n",
                    path.filename().string().c_str(), timings.openMs, slowest, slowestCpu);
    }
    std::printf("%zu levels: slowest answer %.1f ms (CPU %.1f ms; a frame is 33 ms)\n", levels.size(), worst,
                worstCpu);
    fs::remove_all(folder);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    ql::LogManager::getInstance().setProgram("quillon-edit-bench");
    const std::string what = argc > 1 ? argv[1] : "big";
    if (what == "big") return big(argc > 2 ? std::atof(argv[2]) : 10.0);
    if (what == "shipped") return shipped();
    std::cerr << "usage: quillon-edit-bench big [MB] | shipped\n";
    return 2;
}
