#!/usr/bin/env bash
# Builds the release tree and runs quillon-bench under Xvfb (so the window
# benchmarks run too), from the repository root. Extra arguments go to
# Google Benchmark, for example --benchmark_filter=LevelFrame.
#   bench/run.sh [build dir, default build-perf] [benchmark options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-perf}"
[ $# -gt 0 ] && shift
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j2 --target quillon-bench > /dev/null
cd "$root"
export ALSOFT_DRIVERS=null
exec xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/quillon-bench" "$@"
