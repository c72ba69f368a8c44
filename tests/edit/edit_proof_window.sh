#!/usr/bin/env bash
# The proof loop in a real window under Xvfb: F7 lists the proof's
# declarations, R adds a requirement typed in, T a trap-ok rectangle dragged
# on the map and its words, Del removes one, each written to the proof at
# once; F8 plays the proof in the window, to its end or to Escape. The
# editor's screen is read from its --picture file.
# Usage: edit_proof_window.sh <quillon-edit> <source dir>
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ALSOFT_DRIVERS=null
binary="$1"
source_dir="$2"
# shellcheck source=../e2e/xdisplay.sh
. "$source_dir/tests/e2e/xdisplay.sh"

work="$(mktemp -d /tmp/quillon-proof-window-XXXXXX)"
xvfb_pid=""
edit_pid=""
holder_pid=""
cleanup() {
    [ -n "$edit_pid" ] && kill "$edit_pid" 2>/dev/null
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$work/screen.txt" ] && sed 's/^/  screen: /' "$work/screen.txt"
    [ -s "$work/edit.out" ] && tail -n 20 "$work/edit.out" | sed 's/^/  out: /'
    exit 1
}

link_game_data_own_levels "$source_dir" "$work"
cp "$source_dir/tests/data/edit/door.txt" "$work/Resources/levels/Door.txt"
proof="$work/Resources/levels/replays/Door.replay"
cd "$work" || exit 1
# The proof, made headless first.
printf 'test-play %s\nyes\n' "$source_dir/tests/data/edit/door-keys.replay" > play.script
"$binary" --script play.script Resources/levels/Door.txt > play.out 2>&1 || fail "no proof: $(cat play.out)"

screen_shows() {
    for _ in $(seq 1 $((${2:-30} * 10))); do
        grep -qF -- "$1" screen.txt 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
# at <column> <row>: the window pixel in the middle of that cell.
at() {
    echo "$(($1 * 128 / 10 + 6)) $(($2 * 32 + 16))"
}

start_display || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
hold_display || fail "no X client could connect: $(cat "$work/holder")"
"$binary" --picture screen.txt Resources/levels/Door.txt > edit.out 2>&1 &
edit_pid=$!
wait_for_window "$edit_pid" || fail "the window did not appear"
xdotool windowmove --sync "$window" 0 0 2>/dev/null || xdotool windowmove "$window" 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
screen_shows "opened" || fail "the level is not shown"

echo "-- F7 lists the declarations; R adds a requirement typed in"
xdotool key F7
screen_shows "Declarations of the proof Resources/levels/replays/Door.replay" || fail "no declarations view"
screen_shows "(none)" || fail "a new proof lists declarations"
xdotool key r
screen_shows "> requires: _" || fail "R does not ask for the requirement"
xdotool type --delay 30 "belt"
xdotool key Return
screen_shows "1 requires: belt" || fail "the requirement is not listed"
grep -qx "# requires: belt" "$proof" || fail "the requirement is not in the proof"

echo "-- T: a rectangle dragged on the map, then its words"
xdotool key t
screen_shows "drag a rectangle on the map" || fail "T does not ask for the rectangle"
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at 41 15) mousedown 1
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at 43 17) mousemove --window "$window" $(at 44 18) mouseup 1
screen_shows "What trap is it?" || fail "no question for the trap's words"
xdotool type --delay 30 "the room behind the door"
xdotool key Return
screen_shows "2 trap-ok: 41,15 44,18 the room behind the door" || fail "the trap-ok is not listed"
grep -qx "# trap-ok: 41,15 44,18 the room behind the door" "$proof" || fail "the trap-ok is not in the proof"

echo "-- Del removes the chosen one; Escape leaves the view"
xdotool key Up Delete
screen_shows "declaration 1 removed" || fail "Del did not remove"
grep -q "requires: belt" "$proof" && fail "the removed requirement stays in the proof"
xdotool key Escape
sleep 0.5

echo "-- with a button selected, R starts with its requirement"
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at 21 21) click 1
screen_shows "button @20,21" || fail "the button is not selected"
xdotool key F7
xdotool key r
screen_shows "> requires: button 20,21_" || fail "R does not name the selected button"
xdotool key Return
screen_shows "2 requires: button 20,21" || fail "the button's requirement is not listed"
grep -qx "# requires: button 20,21" "$proof" || fail "the button's requirement is not in the proof"
xdotool key Escape
sleep 0.5

echo "-- F8 plays the proof in the window; Escape ends it early"
xdotool key F8
screen_shows "watched: the proof reaches the exit at frame 67" || fail "F8 did not play the proof to its end"
xdotool key F8
sleep 0.5
xdotool key Escape
screen_shows "proof watched to frame" || fail "Escape did not end the watching"

# The first Escape drops the button's selection, the second quits.
xdotool key Escape
screen_shows "nothing selected" || fail "Escape kept the button selected"
xdotool key Escape
wait_for_end "$edit_pid" || fail "the editor did not quit"
edit_pid=""
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status"
echo "all passed"
