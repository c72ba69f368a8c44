// quillon-lint: checks level and sprite files; every problem is printed as
// "file:line: message". Run from the repository root.
#include "LevelLint.h"
#include "LevelPreview.h"
#include "Session.h"
#include "SpriteLint.h"
#include "StartupResources.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The exit codes given here are returned by the literals 0, 1, 2 and SKIPPED below.
const char* const USAGE =
    "usage: quillon-lint <level or sprite file>...\n"
    "       quillon-lint --game   (the 24 levels and 19 sprites the game loads)\n"
    "  a file whose first line is a \"frames\" tag is checked as a sprite, any other as a level\n"
    "exit status: 0 nothing to report, 1 problems, 2 bad usage, 77 (--game) no level file exists yet\n";

// A status of its own for --game when no level file exists, kept apart from the failures 1 and 2.
constexpr int SKIPPED = 77;

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    bool game = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game")
            game = true;
        else if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "quillon-lint: unknown option " << arg << "\n" << USAGE;
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (game) {
        int present = 0;
        for (const char* level : StartupResources::LEVELS) {
            // A level counts as present when an ifstream can open it; all levels are queued
            // whatever the count.
            present += std::ifstream(level) ? 1 : 0;
            files.push_back(level);
        }
        if (present == 0) {
            std::cout << "quillon-lint: none of the 24 level files exists yet under Resources/levels/: "
                         "nothing to check\n";
            // Printed on stdout with status 77 rather than as a usage error.
            return SKIPPED;
        }
        for (const StartupResources::Entry& sprite : StartupResources::SPRITES) files.push_back(sprite.path);
    }
    if (files.empty()) {
        std::cerr << USAGE;
        return 2;
    }

    // LevelLint is built on this session, so the session is made first.
    Session session;
    LevelLint levels(session);
    int count = 0;
    for (const std::string& path : files) {
        std::string bytes;
        std::vector<LintProblem> problems;
        // The kind comes from the content alone: a first line with a "frames" tag means a sprite,
        // anything else a level.
        if (!LevelPreview::readFile(path, bytes))
            problems.push_back({path, 1, "cannot read the file"});
        else if (SpriteLint::looksLikeSprite(bytes))
            problems = SpriteLint::check(path, bytes);
        else
            problems = levels.check(path, bytes);
        // A stable sort keeps problems on the same line in the order they were found.
        std::stable_sort(problems.begin(), problems.end(),
                         [](const LintProblem& a, const LintProblem& b) { return a.line < b.line; });
        for (const LintProblem& problem : problems) std::cout << problem.toString() << "\n";
        // Every problem counts toward the status; there is no separate class of notes.
        count += static_cast<int>(problems.size());
    }
    if (count > 0)
        std::cerr << "quillon-lint: " << count << " problem(s) in " << files.size() << " file(s)\n";
    return count > 0 ? 1 : 0;
}
