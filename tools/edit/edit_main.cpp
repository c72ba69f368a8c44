/*
 * Reads the command line into EditorApp::Options and runs the app, whose result becomes the exit
 * status. Exactly one level path is required. --help and -h print usage and exit 0, while an
 * unknown option, a second level, or no level gives EditorApp::BAD_INPUT.
 */
#include "EditorApp.h"
#include "LogManager.h"

#include <iostream>
#include <string>

namespace {

void usage(std::ostream& out) {
    out << "usage: quillon-edit [--script FILE] [--picture FILE] [--proofs DIR] LEVEL.txt\n"
           "  Edits a level in the game's window (a missing file starts a new level).\n"
           "  --script FILE   runs the editor steps in FILE without a window, then ends\n"
           "  --picture FILE  writes every screen drawn to FILE as text (a test-play's only when still)\n"
           "  --proofs DIR    keeps the level's proof in DIR (else Resources/levels/replays/ for a level\n"
           "                  under Resources/, <level's folder>/replays/ for any other)\n"
           "  F1 in the editor lists every key.\n";
}

} // namespace

int main(int argc, char** argv) {
    // Its own log: the game's "quillon.log" beside it is the player's.
    ql::LogManager::getInstance().setProgram("quillon-edit");
    EditorApp::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        }
        // An option given as the last word, with no argument after it, falls through to the
        // unknown-option case: "--script" alone is refused.
        if ((arg == "--script" || arg == "--picture") && i + 1 < argc) {
            (arg == "--script" ? options.script : options.picture) = argv[++i];
        } else if (arg == "--proofs" && i + 1 < argc) {
            options.proofs = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "quillon-edit: unknown option " << arg << "\n";
            usage(std::cerr);
            return EditorApp::BAD_INPUT;
        } else if (options.level.empty()) {
            options.level = arg;
        } else {
            std::cerr << "quillon-edit: one level at a time\n";
            return EditorApp::BAD_INPUT;
        }
    }
    if (options.level.empty()) {
        usage(std::cerr);
        return EditorApp::BAD_INPUT;
    }
    return EditorApp(options).run();
}
