#!/usr/bin/env bash
# quillon-edit stopped by signals while it is busy re-linting a large level
# (a 4 MB level): the first signal keeps the unsaved level aside at once, a
# second one right after loses nothing and leaves nothing behind; a
# level whose name is as long as a folder takes is kept aside too.
# Usage (from the repository root): edit_signals.sh <quillon-edit>
set -u
edit="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="$(pwd)/tests/data/edit"
work="$(mktemp -d /tmp/quillon-edit-signals-XXXXXX)"
pid=""
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export ALSOFT_DRIVERS=null
# Anything the editor left in the temporary folder would show here.
mkdir "$work/tmp"
export TMPDIR="$work/tmp"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# big <path>: door.txt with 140,000 cubes more, about 4 MB.
big() {
    cp "$data/door.txt" "$1"
    awk 'BEGIN { for (i = 0; i < 140000; ++i) printf "\ncube\ncpos %d,%d\neoc", 1 + (i * 37) % 78, 1 + (i * 11) % 18 }' >> "$1"
}

# busy <level> <signal count>: places a cube at 33,3 in the level, and once
# the editor has drawn it (its status line names the cube) and goes on to
# place a second one, re-linting the level again, sends SIGTERM that many
# times in a row. The editor's status is in $status, its words in $work/out.
busy() {
    local level="$1" count="$2"
    printf 'at 33 3\nplace cube\nat 34 3\nplace cube\n' > "$work/busy.script"
    rm -f "$work/picture.txt"
    "$edit" --script "$work/busy.script" --picture "$work/picture.txt" "$level" > "$work/out" 2>&1 &
    pid=$!
    # Evidence, not time: the screen shows the first new cube selected.
    for _ in $(seq 1 3000); do
        grep -q "cube @33,3" "$work/picture.txt" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    for _ in $(seq 1 "$count"); do kill -TERM "$pid" 2>/dev/null; done
    wait "$pid"
    status=$?
    pid=""
}

echo "-- two signals during a long re-lint: the work is kept, nothing is left behind"
big "$work/big.txt"
cp "$work/big.txt" "$work/big.orig"
busy "$work/big.txt" 2
[ "$status" -eq 1 ] || fail "status $status after two signals: $(cat "$work/out")"
grep -q "stopped by signal 15; the unsaved level is kept in $work/big.txt.unsaved-" "$work/out" ||
    fail "no word of the kept level: $(cat "$work/out")"
kept="$(ls "$work"/big.txt.unsaved-* 2>/dev/null | head -n1)"
[ -n "$kept" ] && grep -qx "cpos 33,3" "$kept" || fail "the unsaved level was not kept with its cube"
cmp -s "$work/big.txt" "$work/big.orig" || fail "the level itself changed"
left="$(ls -A "$TMPDIR")"
[ -z "$left" ] || fail "left in the temporary folder: $left"
rm -f "$work"/big.txt.unsaved-*

echo "-- one signal: the work is kept and the editor ends as usual"
busy "$work/big.txt" 1
[ "$status" -eq 1 ] || fail "status $status after one signal: $(cat "$work/out")"
kept="$(ls "$work"/big.txt.unsaved-* 2>/dev/null | head -n1)"
[ -n "$kept" ] && grep -qx "cpos 33,3" "$kept" || fail "one signal: the unsaved level was not kept"
left="$(ls -A "$TMPDIR")"
[ -z "$left" ] || fail "one signal: left in the temporary folder: $left"

echo "-- a level whose name is as long as the folder takes is kept aside"
long="$work/$(head -c 251 /dev/zero | tr '\0' 'L').txt"
big "$long"
busy "$long" 2
grep -q "the unsaved level is kept in $work/LLLL" "$work/out" || fail "long name: $(cat "$work/out")"
kept="$(ls "$work"/LLLL*.unsaved-* 2>/dev/null | head -n1)"
[ -n "$kept" ] && grep -qx "cpos 33,3" "$kept" || fail "long name: the unsaved level was not kept"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
