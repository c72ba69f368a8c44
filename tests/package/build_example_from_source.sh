#!/usr/bin/env bash
# Configures and builds the walker example with add_subdirectory of the
# engine folder alone (no find_package, no game, no tests): the engine's
# CMakeLists must find SFML and X11 itself and need nothing else.
# Usage: build_example_from_source.sh <source dir> <build folder>
set -euo pipefail
source_dir="$1"
build="$2"
rm -rf "$build"
cmake -S "$source_dir/examples/walker" -B "$build" -DQUILLON_SOURCE_DIR="$source_dir" -DCMAKE_BUILD_TYPE=Release > "$build.log" 2>&1 ||
    { cat "$build.log"; exit 1; }
if grep -qi gtest "$build/CMakeCache.txt"; then
    echo "FAIL: the engine alone looked for GoogleTest"
    exit 1
fi
cmake --build "$build" -j2 >> "$build.log" 2>&1 || { tail -n 40 "$build.log"; exit 1; }
[ -x "$build/walker" ] && [ -f "$build/ql-font.ttf" ]
echo "PASS: the walker built with add_subdirectory(engine) alone"
