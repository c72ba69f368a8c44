// Writes the coin game's sounds into the folder given: run by the build.
#include "Tone.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return std::fprintf(stderr, "usage: make_sounds <folder>\n"), 2;
    if (!coins::writeSounds(argv[1])) return std::fprintf(stderr, "make_sounds: cannot write into %s\n", argv[1]), 1;
    return 0;
}
