#!/usr/bin/env bash
# Configures and builds every example (each folder under examples/) with
# add_subdirectory of the engine folder alone (no find_package, no game, no
# tests): the engine's CMakeLists must find SFML and X11 itself, need nothing
# else, and give the examples their <Quillon/...> includes.
# Usage: build_example_from_source.sh <source dir> <build folder>
set -euo pipefail
source_dir="$1"
builds="$2"
rm -rf "$builds"
mkdir -p "$builds"
count=0
for example in "$source_dir"/examples/*/; do
    name="$(basename "$example")"
    build="$builds/$name"
    cmake -S "$example" -B "$build" -DQUILLON_SOURCE_DIR="$source_dir" -DCMAKE_BUILD_TYPE=Release > "$build.log" 2>&1 ||
        { cat "$build.log"; echo "FAIL: $name did not configure"; exit 1; }
    if grep -qi gtest "$build/CMakeCache.txt"; then
        echo "FAIL: the engine alone looked for GoogleTest ($name)"
        exit 1
    fi
    cmake --build "$build" -j2 >> "$build.log" 2>&1 || { tail -n 40 "$build.log"; echo "FAIL: $name did not build"; exit 1; }
    [ -n "$(find "$build" -maxdepth 1 -type f -executable)" ] || { echo "FAIL: $name built no program"; exit 1; }
    count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "FAIL: no example under $source_dir/examples"; exit 1; }
echo "PASS: $count example(s) built with add_subdirectory(engine) alone"
