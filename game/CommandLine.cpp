/*
 * Answers --version and --help by scanning the arguments from argv[1] onward. The first match
 * writes its text to out and stops the scan, so when both are given only the earlier one is
 * answered. The version comes from QUILLON_VERSION at build time.
 */
#include "CommandLine.h"

#include "DataLocation.h"

#include <cstring>

#ifndef QUILLON_VERSION
// Used only when the build does not define the version.
#define QUILLON_VERSION "0.0.0"
#endif

const char* CommandLine::version() {
    return QUILLON_VERSION;
}

bool CommandLine::answer(int argc, const char* const* argv, std::FILE* out) {
    // Starting at 1 skips the program name. Every unmatched argument is passed over,
    // --clear-progress included, even though the usage text lists it.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fprintf(out, "quillon %s\n", version());
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            // The usage text takes the data-directory variable's name and the installed data
            // directory from DataLocation when it is printed.
            std::fprintf(out,
                         "Usage: quillon [--help] [--version] [--clear-progress [--yes]]\n"
                         "A puzzle platformer in coloured text: 24 levels.\n"
                         "Keys: A and D walk, Space jumps, F pushes a cube, L restarts the level,\n"
                         "Enter leaves the title screen, Escape quits. With progress saved, the\n"
                         "title also offers C to continue and S to choose a level.\n"
                         "\n"
                         "Progress (the furthest level, best deaths and times) is kept in\n"
                         "$XDG_STATE_HOME/quillon/progress.txt (default ~/.local/state/quillon/).\n"
                         "--clear-progress erases it after asking y/N on the terminal; with no\n"
                         "terminal it erases only with --yes.\n"
                         "\n"
                         "The data is read from $%s when it is set; else from the working\n"
                         "directory when it holds the data (ql-font.ttf and Resources), and the log\n"
                         "quillon.log is written there; else from %s.\n"
                         "With the data elsewhere the log is $XDG_STATE_HOME/quillon/quillon.log\n"
                         "(default ~/.local/state/quillon/quillon.log). Without its data the game\n"
                         "says where it looked and exits with status 1.\n",
                         DataLocation::DATA_DIR_VARIABLE, DataLocation::installedDataDirectory().c_str());
            return true;
        }
    }
    // Also the result when argc is 0 or 1, so the caller goes on to start the game.
    return false;
}
