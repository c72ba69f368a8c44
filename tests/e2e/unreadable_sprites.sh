#!/usr/bin/env bash
# A folder that looks like the data (the font and a sprite file) but whose
# sprites all fail to load: the game opens its window, finds nothing to show,
# says so on stderr and in the log, and exits with status 1 at once instead of
# showing a black window until Escape.
# Usage: unreadable_sprites.sh <quillon binary> <source dir>
set -uo pipefail
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
binary="$(realpath "$1")"
source_dir="$2"
# shellcheck source=xdisplay.sh
. "$(dirname "$0")/xdisplay.sh"

work="$(mktemp -d /tmp/quillon-nosprites-XXXXXX)"
xvfb_pid=""
holder_pid=""
cleanup() {
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$work"
ln -s "$source_dir/ql-font.ttf" ql-font.ttf
mkdir -p Resources/sprites
echo "not a sprite" > Resources/sprites/player-spr.txt

start_display || fail "Xvfb did not start"
hold_display || fail "no X client could connect"
# Before the mend the game played on in a black window: the timeout ends that.
ALSOFT_DRIVERS=null timeout -k 5 60 "$binary" > out.txt 2> err.txt
status=$?
[ "$status" -eq 1 ] || fail "status $status, wanted 1: $(head -c 500 err.txt)"
line="none of the start-up sprites could be loaded from the game's data in $work: set QUILLON_DATA_DIR to the folder that holds them"
grep -qxF "$line" err.txt || fail "stderr was: $(cat err.txt)"
[ "$(tail -n1 quillon.log | cut -c11-)" = "$line" ] || fail "the log was: $(cat quillon.log)"
echo "PASS: sprites that all fail to load stop the game with status 1 and one line"
