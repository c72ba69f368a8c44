#!/usr/bin/env bash
# Builds quillon-edit-bench in the release tree and runs it from the
# repository root: the editor on a generated big level, then on every
# shipped level. Headless: no display needed.
#   bench/edit_bench.sh [build dir, default build-perf] [MB, default 10]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-perf}"
megabytes="${2:-10}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j2 --target quillon-edit-bench > /dev/null
cd "$root"
export ALSOFT_DRIVERS=null
uptime
"$build/bench/quillon-edit-bench" big "$megabytes"
"$build/bench/quillon-edit-bench" shipped
