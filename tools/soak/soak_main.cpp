// quillon-soak: plays every level headless for a long time with seeded
// random keys (and each level's replay, to reach its exit) and reports frames,
// level loads and resident memory. Works in a private temporary directory
// (the log goes there) that links the game's data from --root.
#include "LogManager.h"
#include "OutputCheck.h"
#include "SoakRunner.h"
#include "SpriteCheck.h"
#include "WorkDirectory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Printed to standard output for --help, and to standard error with every usage mistake.
const char* const USAGE =
    "usage: quillon-soak [--frames N] [--seed S] [--root DIR] [--progress N] [--max-growth-kb K]\n"
    "  --frames N         frames to play (default 100000)\n"
    "  --seed S           seed of the random keys (default 1)\n"
    "  --root DIR         the game's directory, with Resources/ (default: the current one)\n"
    "  --progress N       a progress line every N frames\n"
    "  --max-growth-kb K  fail when resident memory grew by more than K kB after the\n"
    "                     first round of the 24 levels\n";

// Accepts only a whole non-negative decimal: an empty text, "12x" and "-3" are all rejected.
bool parseNumber(const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return *text != '\0' && *end == '\0' && value >= 0;
}

} // namespace

// Everything but the last check that the output was written.
static int toolMain(int argc, char** argv) {
    // Its own log: the game's "quillon.log" beside it is the player's.
    ql::LogManager::getInstance().setProgram("quillon-soak");
    // A maxGrowth of -1 turns the growth check off; a progressEvery of 0 prints no progress.
    long long frames = 100000, seed = 1, progressEvery = 0, maxGrowth = -1;
    std::string root = std::filesystem::current_path().string();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Checked before the value test, so --help also works as the last argument.
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        }
        // Every other option needs a value, so an option left last without one is a usage error.
        if (i + 1 >= argc) {
            std::cerr << USAGE;
            return 2;
        }
        const char* value = argv[++i];
        bool good = true;
        if (arg == "--frames")
            good = parseNumber(value, frames);
        else if (arg == "--seed")
            good = parseNumber(value, seed);
        else if (arg == "--progress")
            good = parseNumber(value, progressEvery);
        else if (arg == "--max-growth-kb")
            good = parseNumber(value, maxGrowth);
        else if (arg == "--root")
            root = std::filesystem::absolute(value).string();
        else
            good = false;
        if (!good) {
            std::cerr << "quillon-soak: bad option " << arg << " " << value << "\n" << USAGE;
            return 2;
        }
    }
    // Fails early, before any temporary directory is made.
    if (!std::filesystem::exists(root + "/Resources/levels")) {
        std::cerr << "quillon-soak: no Resources/levels in " << root << "\n";
        return 2;
    }
    // perror reports the errno left by whichever step of enter failed.
    if (!workdirectory::enter(root)) {
        std::perror("quillon-soak: cannot set up a temporary directory");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    SoakRunner::Report report;
    {
        // The braces end the Session, clearing its world, before the clock is read, so teardown is
        // timed too.
        Session session;
        // The soak checks the world and its memory, never the picture.
        session.setRecording(false);
        std::string problem;
        // Exits with code 2, as for bad options, when the check reports a problem.
        if (!SpriteCheck::allLoaded(problem)) {
            std::cerr << "quillon-soak: " << problem << "\n";
            return 2;
        }
        // A relative path, found through the Resources link in the work directory.
        SoakRunner soak(session, static_cast<uint64_t>(seed), "Resources/levels/replays");
        if (progressEvery > 0) soak.setProgress(&std::cout, progressEvery);
        report = soak.run(frames);
    }
    // Covers start-up, the sprite check and teardown, not just the frames.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::cout << "frames: " << report.frames << " in " << seconds << " s\n"
              << "episodes: " << report.episodes << "\n"
              << "exits reached: " << report.exits << " (" << report.replayExits << " by replays)\n"
              << "reloads (deaths and restarts): " << report.reloads << "\n"
              << "level loads: " << report.levelLoads << "\n"
              << "objects in the world: peak " << report.peakObjects << ", end " << report.endObjects << "\n"
              << "resident memory: start " << report.startKb << " kB, after the first round " << report.warmKb
              << " kB, end " << report.endKb << " kB\n";
    // Exit code 1 marks a failed run, kept apart from 2 for bad options and set-up.
    if (report.frames < frames) {
        std::cout << "FAILED: the soak stopped after " << report.frames << " frames\n";
        return 1;
    }
    // Growth is measured from warmKb, so start-up and the first round's loading don't count: warm
    // 50000, end 50300 and K 256 fail with a growth of 300.
    if (maxGrowth >= 0 && report.endKb - report.warmKb > maxGrowth) {
        std::cout << "FAILED: resident memory grew by " << report.endKb - report.warmKb << " kB (more than "
                  << maxGrowth << ")\n";
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    // The exit code is what OutputCheck::finish returns, given the program's name and the code
    // from toolMain.
    return OutputCheck::finish("quillon-soak", toolMain(argc, argv));
}
