#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the
# release build and in the AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"

for type in Release Sanitize; do
    build="$root/build-test-${type,,}"
    echo "=== $type build ==="
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" > /dev/null
    cmake --build "$build" -j"$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 600
done
echo "All tests passed in both builds."
