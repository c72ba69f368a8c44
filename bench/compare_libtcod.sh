#!/usr/bin/env bash
# Quillon's full screen (per cell and batched) and libtcod's (OpenGL2 and
# SDL2 renderers) alternating in one Xvfb, three rounds, so that all four
# meet the same load. Needs Debian's libtcod-dev when the build is
# configured (libtcod-bench is skipped without it). From the repository root:
#   bench/compare_libtcod.sh [build dir, default build-perf]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-perf}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j2 --target quillon-bench > /dev/null
if ! cmake --build "$build" -j2 --target libtcod-bench > /dev/null 2>&1; then
    echo "compare_libtcod.sh: no libtcod-bench (install libtcod-dev and configure again)" >&2
    exit 1
fi
cd "$root"
export ALSOFT_DRIVERS=null
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    for round in 1 2 3; do
        "$0/bench/quillon-bench" --benchmark_filter="WindowFullScreen/(perCell|batched)" --benchmark_repetitions=1 2>/dev/null |
            grep "^WindowFullScreen"
        "$0/bench/libtcod-bench" 2>/dev/null | grep "^LibtcodFullScreen"
    done' "$build"
