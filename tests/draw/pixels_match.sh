#!/usr/bin/env bash
# The batched drawing of cells gives the window exactly the pixels of the
# per-cell drawing: draw_compare draws every glyph at every cell in every
# colour, and every 8th frame of the whole game, both ways on one fresh Xvfb
# and compares the read-back pixels; then one run per way must leave the
# font's glyph page arranged the same.
# Usage: pixels_match.sh <draw_compare binary> <source dir> [every Nth game frame, default 8]
set -uo pipefail
# The software GL driver, unloaded at exit, may leave a leak report in the
# sanitizer build; leaks are the headless tests' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ALSOFT_DRIVERS=null
binary="$1"
source_dir="$2"
stride="${3:-8}"
# shellcheck source=../e2e/xdisplay.sh
. "$(dirname "$0")/../e2e/xdisplay.sh"

work="$(mktemp -d /tmp/quillon-pixels-XXXXXX)"
xvfb_pid=""
holder_pid=""
cleanup() {
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

start_display || fail "no Xvfb"
hold_display || fail "the display holder did not connect"

"$binary" "$source_dir" --stride "$stride" || fail "the two ways of drawing gave different pixels"
for way in cells batched; do
    QUILLON_DRAW="$way" "$binary" "$source_dir" --font-page "$work/$way.png" ||
        fail "could not write the glyph page drawing $way"
done
cmp -s "$work/cells.png" "$work/batched.png" || fail "the glyph page is arranged differently when batched"
echo "pixels match"
