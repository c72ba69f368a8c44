// quillon-physics: the game's physics measured in tiny levels, as the
// markdown tables of the level author's page; checks or rewrites the page's
// block of them. Run from the repository root.
#include "AtomicFile.h"
#include "LogManager.h"
#include "OutputCheck.h"
#include "PhysicsBlock.h"
#include "PhysicsLab.h"
#include "PhysicsTables.h"
#include "RegularFile.h"
#include "SpriteCheck.h"

#include <iostream>
#include <string>

namespace {

// Printed for --help and after a bad argument; the statuses it lists are the values that toolMain
// returns.
const char* const USAGE =
    "usage: quillon-physics [--check <page.md> | --write <page.md>]\n"
    "  prints the tables of the game's physics (walking, jumps, cubes, springs, belts,\n"
    "  enemies), measured now in tiny levels played headless\n"
    "  --check  compare them with the page's block between\n"
    "           <!-- physics-tables: begin --> and <!-- physics-tables: end -->\n"
    "  --write  replace that block with them (the file is replaced whole or not at all)\n"
    "exit status: 0 done (--check: the same), 1 the page differs (the lines are listed) or was not\n"
    "  written, 2 bad usage or input (no page, no markers, sprites that cannot be loaded)\n";

// Exit statuses besides 0, which means done.
constexpr int DIFFERS = 1;
constexpr int BAD_INPUT = 2;

} // namespace

static int toolMain(int argc, char** argv) {
    ql::LogManager::getInstance().setProgram("quillon-physics");
    std::string mode, page;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        }
        // Only one mode is allowed, and only with a page name after it; a second mode, or --check
        // as the last argument, is an unexpected argument.
        if ((arg == "--check" || arg == "--write") && mode.empty() && i + 1 < argc) {
            mode = arg;
            page = argv[++i];
            continue;
        }
        std::cerr << "quillon-physics: unexpected argument " << arg << "\n" << USAGE;
        return BAD_INPUT;
    }

    std::string bytes, problem, block;
    if (!mode.empty()) {
        // The page is read and its block taken out before anything is measured, so a bad page ends
        // the run with status 2 before any scene runs.
        if (!RegularFile::read(page, bytes, problem) || !PhysicsBlock::extract(bytes, block, problem)) {
            std::cerr << page << ": " << problem << "\n";
            return BAD_INPUT;
        }
    }
    PhysicsLab lab;
    // Sprites are checked after the lab is built and before any scene runs.
    if (!SpriteCheck::allLoaded(problem)) {
        std::cerr << "quillon-physics: " << problem << "\n";
        return BAD_INPUT;
    }
    const std::string tables = PhysicsTables::markdown(lab);
    if (mode.empty()) {
        std::cout << tables;
        return 0;
    }
    // Exact text comparison; a match succeeds in either mode, and --write then leaves the file
    // untouched.
    if (block == tables) {
        std::cout << page << ": the physics tables match the game\n";
        return 0;
    }
    if (mode == "--check") {
        std::string lines = PhysicsBlock::difference(block, tables);
        // An empty difference between unequal texts is reported as a difference in line ends.
        if (lines.empty()) lines = "  the same lines, with different line ends\n";
        std::cerr << page << ": the physics tables differ from the game's (rewrite them with "
                  << "quillon-physics --write " << page << "):\n"
                  << lines;
        return DIFFERS;
    }
    std::string updated;
    PhysicsBlock::replace(bytes, tables, updated, problem);
    // The page is replaced whole or not at all; on failure the old file stays and the status is 1.
    if (!AtomicFile::replace(page, updated, problem)) {
        std::cerr << page << ": not written, the file is unchanged: " << problem << "\n";
        return DIFFERS;
    }
    std::cout << page << ": physics tables written\n";
    return 0;
}

int main(int argc, char** argv) {
    return OutputCheck::finish("quillon-physics", toolMain(argc, argv));
}
