#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the
# release build and in the AddressSanitizer + UndefinedBehaviorSanitizer build
# (which includes a short soak of every level under the sanitizers). Then
# builds the Debian packages (quillon, libquillon-dev), checks them with
# lintian, plays the game unpacked and builds and runs every example against
# the unpacked -dev package (tests/package/check_package.sh). Then
# builds the file readers' fuzz targets with clang and runs each for about a
# minute (QUILLON_FUZZ_SECONDS) after replaying their saved corpus.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"

for type in Release Sanitize; do
    build="$root/build-test-${type,,}"
    echo "=== $type build ==="
    # The prefix of the Debian package: the release build is packaged below.
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" -DCMAKE_INSTALL_PREFIX=/usr > /dev/null
    cmake --build "$build" -j"$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
        ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 600
done

echo "=== Debian packages, unpacked: the game played, every example built against libquillon-dev ==="
"$root/tests/package/check_package.sh" "$root/build-test-release"

echo "=== Fuzz targets (clang, libFuzzer) ==="
fuzz_build="$root/build-test-fuzz"
cmake -S "$root" -B "$fuzz_build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
      -DQUILLON_FUZZ=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build "$fuzz_build" -j"$jobs" --target SpriteFuzzer LevelFuzzer
"$root/fuzz/run.sh" "$fuzz_build" "${QUILLON_FUZZ_SECONDS:-60}"
echo "All tests passed in both builds and on the package; the fuzz targets found nothing."
