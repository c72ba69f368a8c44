#!/usr/bin/env bash
# The engine as a game author gets it: installs the dev component of a build
# into a temporary prefix, then compiles each installed header on its own
# (#include <Quillon/X.h> and nothing else, warnings as errors) against that
# prefix alone. A public header that includes an internal one, or leans on
# something another header happened to include first, fails here. Also
# checks that the engine's internal headers stayed out of the install.
# Usage: installed_headers.sh <build folder> <C++ compiler> <engine source folder>
set -uo pipefail
build="$1"
compiler="$2"
engine="$3"
work="$(mktemp -d /tmp/quillon-headers-XXXXXX)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --component dev --prefix "$work/prefix" > "$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: cmake --install --component dev"; exit 1; }
include="$work/prefix/include"
headers=("$include"/Quillon/*.h)
[ -e "${headers[0]}" ] || { echo "FAIL: no header under include/Quillon"; exit 1; }

failed=0
for header in "${headers[@]}"; do
    name="$(basename "$header")"
    printf '#include <Quillon/%s>\n' "$name" > "$work/use.cpp"
    if ! "$compiler" -std=c++17 -Wall -Wextra -Werror -fsyntax-only -I"$include" "$work/use.cpp" \
        > "$work/compile.log" 2>&1; then
        echo "FAIL: <Quillon/$name> does not compile on its own:"
        head -n 5 "$work/compile.log" | sed 's/^/  /'
        failed=1
    fi
done

# The engine's own business, which no game includes.
for internal in AudioErrorMute.h BroadPhase.h FileCheck.h GlyphBatch.h LineReader.h WindowSystemConnection.h; do
    [ -f "$engine/$internal" ] || { echo "FAIL: $internal is no longer in the engine: update this list"; failed=1; }
    [ -e "$include/Quillon/$internal" ] && { echo "FAIL: the internal header $internal was installed"; failed=1; }
done

[ "$failed" -eq 0 ] || exit 1
echo "PASS: ${#headers[@]} installed headers each compile alone; no internal header installed"
