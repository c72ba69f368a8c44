#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it from the repository
# root, which is the game's working directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$root/build" -j"$(nproc)" --target quillon
cd "$root"
exec "$root/build/game/quillon"
