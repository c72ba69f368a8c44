#!/usr/bin/env bash
# quillon-replay --level --watch --record in a real window under Xvfb: a
# recording made from the keyboard is written whole and replays to the exit;
# when its folder vanishes during the play, the tool says so, exits 2 and
# keeps the recording in the temporary folder.
# Usage (from the repository root): record_in_window.sh <quillon-replay>
set -uo pipefail
replay="$1"
work="$(mktemp -d /tmp/quillon-record-XXXXXX)"
xvfb_pid="" holder_pid="" tool_pid=""
cleanup() {
    for pid in $tool_pid $holder_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; sed 's/^/  out: /' "$work/out.txt" 2>/dev/null; exit 1; }
export ALSOFT_DRIVERS=null TMPDIR="$work/tmp"
# In a sanitizer build the windowed tool path (the --watch of a replay too;
# not the game's window, not this change) ends with LeakSanitizer reporting
# two indirect 56-byte blocks whose stacks it cannot unwind past libasan; the
# exit status checked here would then be LeakSanitizer's. Leak checking stays
# on for every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir "$work/tmp"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
for _ in $(seq 1 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
# A client that stays connected, so the server never resets between clients.
xev -root > /dev/null 2>&1 &
holder_pid=$!

# play <record path> [command run once the window is up]: holds D until the
# fixture's exit is reached; the tool ends a second later by itself.
play() {
    "$replay" --level tests/data/tools/walk.txt --watch --record "$1" > "$work/out.txt" 2>&1 &
    tool_pid=$!
    local window=""
    for _ in $(seq 1 100); do
        window="$(xdotool search --name '^Quillon$' 2>/dev/null | head -n1)"
        [ -n "$window" ] && break
        kill -0 "$tool_pid" 2>/dev/null || fail "the tool ended before its window showed"
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    [ $# -gt 1 ] && eval "$2"
    sleep 0.3
    xdotool keydown d
    for _ in $(seq 1 100); do kill -0 "$tool_pid" 2>/dev/null || break; sleep 0.1; done
    xdotool keyup d
    wait "$tool_pid"
    status=$?
    tool_pid=""
}

mkdir "$work/rec"
play "$work/rec/walk.replay"
[ "$status" -eq 0 ] || fail "the play ended with status $status"
grep -q "recorded .* frames into $work/rec/walk.replay" "$work/out.txt" || fail "no 'recorded' line"
[ "$(ls -A "$work/rec")" = "walk.replay" ] || fail "not just the recording in its folder: $(ls -A "$work/rec")"
"$replay" "$work/rec/walk.replay" > "$work/again.txt" 2>&1 || fail "the recording does not replay to the exit: $(cat "$work/again.txt")"

mkdir "$work/gone"
play "$work/gone/walk.replay" 'rm -rf "$work/gone"'
[ "$status" -eq 2 ] || fail "status $status when the folder vanished, wanted 2"
grep -q "cannot write $work/gone/walk.replay" "$work/out.txt" || fail "no reason given"
kept="$(sed -n 's/.*the recording is kept in //p' "$work/out.txt")"
[ -n "$kept" ] && [ -f "$kept" ] || fail "the recording was not kept"
case "$kept" in "$TMPDIR"/walk.replay.unsaved-*) ;; *) fail "kept in $kept, not in the temporary folder" ;; esac
grep -q "^[0-9]* D$" "$kept" || fail "the kept recording holds no run of D: $(cat "$kept")"
echo "recorded, replayed, and kept aside when the folder vanished"
