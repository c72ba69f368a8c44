#!/usr/bin/env bash
# Configures and builds every example (each folder under examples/) with
# add_subdirectory of the engine folder alone (no find_package, no game, no
# tests): the engine's CMakeLists must find SFML and X11 itself, need nothing
# else (GoogleTest is made unfindable), and give the examples their
# <Quillon/...> includes.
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
    # GoogleTest made unfindable: the engine must need none (an example's
    # own tests, built only when it is there, are then left out).
    cmake -S "$example" -B "$build" -DQUILLON_SOURCE_DIR="$source_dir" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON > "$build.log" 2>&1 ||
        { cat "$build.log"; echo "FAIL: $name did not configure without GoogleTest"; exit 1; }
    cmake --build "$build" -j2 >> "$build.log" 2>&1 || { tail -n 40 "$build.log"; echo "FAIL: $name did not build"; exit 1; }
    [ -n "$(find "$build" -maxdepth 1 -type f -executable)" ] || { echo "FAIL: $name built no program"; exit 1; }
    count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "FAIL: no example under $source_dir/examples"; exit 1; }
echo "PASS: $count example(s) built with add_subdirectory(engine) alone"
