#!/usr/bin/env bash
# quillon-replay --level --watch --record in a real window under Xvfb: a
# recording made from the keyboard is written whole, starts at the first key
# and replays to the exit; an existing replay is replaced only with --force;
# when its folder vanishes during the play, the tool says so, exits 2 and
# keeps the recording in the temporary folder; a signal during the play
# keeps what was played beside the output; --play plays a folder of levels
# one after another.
# Usage (from the repository root): record_in_window.sh <quillon-replay>
set -uo pipefail
replay="$1"
work="$(mktemp -d /tmp/quillon-record-XXXXXX)"
xvfb_pid="" holder_pid="" tool_pid="" window=""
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
# shellcheck source=../e2e/xdisplay.sh
. "$(dirname "$0")/../e2e/xdisplay.sh"

start_display || fail "Xvfb did not start"
hold_display || fail "no X client could connect"

# start <arguments>...: starts the tool and waits for its window, focused.
start() {
    "$replay" "$@" > "$work/out.txt" 2>&1 &
    tool_pid=$!
    wait_for_window "$tool_pid" || fail "no window"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}
said() { grep -q "$1" "$work/out.txt"; }

# play <record path> [command run once the window is up] [more options]:
# holds D until the fixture's exit is reached; the tool ends a second later
# by itself.
play() {
    start --level tests/data/tools/walk.txt --watch --record "$1" ${3:-}
    [ $# -gt 1 ] && eval "$2"
    xdotool keydown d
    wait_for_end "$tool_pid" || { xdotool keyup d; fail "the play did not end at the exit"; }
    xdotool keyup d
    status=$exit_status
    tool_pid=""
}

mkdir "$work/rec"
play "$work/rec/walk.replay"
[ "$status" -eq 0 ] || fail "the play ended with status $status"
grep -q "recorded .* frames into $work/rec/walk.replay" "$work/out.txt" || fail "no 'recorded' line"
[ "$(ls -A "$work/rec")" = "walk.replay" ] || fail "not just the recording in its folder: $(ls -A "$work/rec")"
"$replay" "$work/rec/walk.replay" > "$work/again.txt" 2>&1 || fail "the recording does not replay to the exit: $(cat "$work/again.txt")"
# The wait before the first key is not in it: its first run holds D.
[ "$(grep -m1 '^[0-9]' "$work/rec/walk.replay")" = "$(grep -m1 '^[0-9]* D$' "$work/rec/walk.replay")" ] ||
    fail "the recording starts with idle frames: $(cat "$work/rec/walk.replay")"
grep -q "Escape" "$work/rec/walk.replay" && fail "the recording holds the Escape"
exit_line="$(grep "exit reached at frame" "$work/out.txt")"
grep -q "^$exit_line$" "$work/again.txt" || fail "the replay's exit frame differs from the play's ($exit_line): $(cat "$work/again.txt")"

cp "$work/rec/walk.replay" "$work/first.replay"
printf '# mine\n' >> "$work/rec/walk.replay"
play "$work/rec/walk.replay" "" --force
[ "$status" -eq 0 ] || fail "the play with --force ended with status $status"
grep -q "# mine" "$work/rec/walk.replay" && fail "--force did not replace the replay"
"$replay" "$work/rec/walk.replay" > "$work/again.txt" 2>&1 || fail "the replaced recording does not replay"

mkdir "$work/gone"
play "$work/gone/walk.replay" 'rm -rf "$work/gone"'
[ "$status" -eq 2 ] || fail "status $status when the folder vanished, wanted 2"
grep -q "cannot write $work/gone/walk.replay" "$work/out.txt" || fail "no reason given"
kept="$(sed -n 's/.*the recording is kept in //p' "$work/out.txt")"
[ -n "$kept" ] && [ -f "$kept" ] || fail "the recording was not kept"
case "$kept" in "$TMPDIR"/walk.replay.unsaved-*) ;; *) fail "kept in $kept, not in the temporary folder" ;; esac
grep -q "^[0-9]* D$" "$kept" || fail "the kept recording holds no run of D: $(cat "$kept")"
# A signal in the middle of the play: the recording so far is kept beside
# the output, which is not written.
mkdir "$work/sig"
start --level tests/data/tools/walk.txt --watch --record "$work/sig/walk.replay"
xdotool keydown d
# The signal comes once a frame with D has been played and recorded.
wait_until 30 said "playing from the first key" || fail "the play never started"
kill -TERM "$tool_pid"
wait_for_end "$tool_pid" || fail "SIGTERM did not end the play"
status=$exit_status
tool_pid=""
xdotool keyup d
[ "$status" -eq 1 ] || fail "status $status after SIGTERM, wanted 1"
grep -q "the recording is kept in $work/sig/walk.replay.unfinished" "$work/out.txt" || fail "no word of the kept recording"
[ -f "$work/sig/walk.replay.unfinished" ] || fail "the recording was not kept beside the output"
[ -e "$work/sig/walk.replay" ] && fail "an unfinished play was written as the replay"
grep -q "^[0-9]* D$" "$work/sig/walk.replay.unfinished" || fail "the kept recording holds no run of D"

# --play: a folder of two levels, one after the other with D held, then the
# game-over screen; Escape ends it.
mkdir "$work/mine"
cp tests/data/tools/walk.txt "$work/mine/1-walk.txt"
cp tests/data/tools/door.txt "$work/mine/2-door.txt"
start --play "$work/mine"
xdotool keydown d
wait_until 60 said "exit 2 of 2 reached" || { xdotool keyup d; fail "the second exit was not reached"; }
xdotool keyup d
quit_with_escape "$tool_pid" || fail "Escape did not end --play"
status=$exit_status
tool_pid=""
[ "$status" -eq 0 ] || fail "--play ended with status $status"
grep -q "levels finished: 2 of 2" "$work/out.txt" || fail "not both levels finished"

echo "recorded from the first key, replayed to the same frame, replaced with --force, kept aside when the folder vanished and beside the output on a signal; --play played a folder"
