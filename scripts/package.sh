#!/usr/bin/env bash
# Builds the Debian package quillon_<version>_amd64.deb in the given build
# folder (default build-package): the game in /usr/games, the level tools in
# /usr/bin, the data in /usr/share/quillon, and the engine's headers, library
# and CMake package. Prints the package's path on its last line.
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
rm -f "$build"/quillon_*.deb
(cd "$build" && cpack -G DEB > /dev/null)
ls "$build"/quillon_*.deb
