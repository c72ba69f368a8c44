#!/usr/bin/env bash
# Builds the Debian packages in the given build folder (default
# build-package), as Debian splits a game and a library:
#   quillon_<version>_amd64.deb         the game in /usr/games, the level tools
#                                       in /usr/bin, the data in /usr/share/quillon;
#   libquillon-dev_<version>_amd64.deb  the engine's static library, headers,
#                                       CMake and pkg-config files, font, guide,
#                                       examples and API reference (Doxygen).
# Prints the packages' paths, one a line: the -dev package first, the game's
# on the last line.
# Usage: scripts/package.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-package}"
# The prefix /usr is built into the game: it looks for /usr/share/quillon.
options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr)
# A fresh folder builds only what the package needs; an existing one (the
# test command's release build) keeps its tests and is only brought up to date.
[ -f "$build/CMakeCache.txt" ] || options+=(-DBUILD_TESTING=OFF)
cmake -S "$root" -B "$build" "${options[@]}" > /dev/null
cmake --build "$build" -j"$(nproc)" > /dev/null
# The API reference for the -dev package (only a message without doxygen).
cmake --build "$build" --target docs-api > /dev/null
rm -f "$build"/quillon_*.deb "$build"/libquillon-dev_*.deb
(cd "$build" && cpack -G DEB > /dev/null)
ls "$build"/libquillon-dev_*.deb
ls "$build"/quillon_*.deb
