#include "CommandLine.h"

#include "DataLocation.h"

#include <cstring>

#ifndef QUILLON_VERSION
#define QUILLON_VERSION "0.0.0"
#endif

const char* CommandLine::version() {
    return QUILLON_VERSION;
}

bool CommandLine::answer(int argc, const char* const* argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fprintf(out, "quillon %s\n", version());
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fprintf(out,
                         "Usage: quillon [--help] [--version]\n"
                         "A puzzle platformer in coloured text: 24 levels.\n"
                         "Keys: A and D walk, Space jumps, F pushes a cube, L restarts the level,\n"
                         "Enter leaves the title screen, Escape quits.\n"
                         "\n"
                         "Run from a folder holding the game's data (\"Resources\"), the game reads it\n"
                         "there and writes quillon.log there. Otherwise it reads %s\n"
                         "(or $%s) and writes its log to $XDG_STATE_HOME/quillon/quillon.log\n"
                         "(default ~/.local/state/quillon/quillon.log).\n",
                         DataLocation::installedDataDirectory().c_str(), DataLocation::DATA_DIR_VARIABLE);
            return true;
        }
    }
    return false;
}
