#ifndef COMMAND_LINE_H
#define COMMAND_LINE_H

#include <cstdio>

/// The game's few options. "--help" and "--version" answer on out and the
/// program ends; every other argument is ignored and the game plays.
class CommandLine {
public:
    /// True when an argument was answered (the program should exit 0).
    static bool answer(int argc, const char* const* argv, std::FILE* out);
    /// The version fixed at build time, as "1.2.3".
    static const char* version();
};

#endif
