#!/usr/bin/env bash
# End to end, in a real window under Xvfb: with progress saved the title shows
# its offers, S opens the level select, Escape goes back to the title without
# quitting, C continues at the furthest level, and that level is still saved
# when the game ends; with none saved the title is the plain one.
# Usage: progress_window.sh <quillon binary> <source dir>
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
binary="$1"
source_dir="$2"
# shellcheck source=xdisplay.sh
. "$(dirname "$0")/xdisplay.sh"

work="$(mktemp -d /tmp/quillon-progress-XXXXXX)"
export XDG_STATE_HOME="$work/state"
saved="$XDG_STATE_HOME/quillon/progress.txt"
xvfb_pid=""
game_pid=""
holder_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$work/quillon.log" ] && sed 's/^/  log: /' "$work/quillon.log"
    exit 1
}

link_game_data "$source_dir" "$work"
cd "$work" || fail "no scratch folder"
start_display || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
hold_display || fail "no X client could connect: $(cat "$work/holder")"

start_game() {
    ALSOFT_DRIVERS=null "$binary" > "$work/game.out" 2>&1 &
    game_pid=$!
    wait_for_window "$game_pid" || fail "the window did not appear: $(head -c 500 "$work/game.out")"
    xdotool windowmove --sync "$window" 0 0 2>/dev/null || xdotool windowmove "$window" 0 0
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}
drawn() { shot "$1" && [ "$(convert "$work/$1.png" -format '%k' info:)" -gt 1 ]; }
# The rows under the title picture (rows 20 and 21 of 32 pixels) hold something.
offers_shown() {
    drawn "$1" && [ "$(convert "$work/$1.png" -crop 1024x64+0+640 -format '%k' info:)" -gt 1 ]
}
# The select's heading (row 0) is drawn; the title never draws there.
heading_shown() {
    drawn "$1" && [ "$(convert "$work/$1.png" -crop 1024x32+0+0 -format '%k' info:)" -gt 1 ]
}
alive() { kill -0 "$game_pid" 2>/dev/null; }

# Nothing saved: the plain title, whose offer rows stay black.
start_game
wait_until 30 drawn plain || fail "the title is blank"
! offers_shown plain || fail "the title offers to continue with nothing saved"
quit_with_escape "$game_pid" || fail "Escape did not end the game"
game_pid=""
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status"

mkdir -p "$(dirname "$saved")"
printf 'quillon progress 1\nreached 7\nlevel 0 deaths 3 frames 191\n' > "$saved"
start_game
wait_until 30 offers_shown title || fail "the title does not show its offers"
xdotool key s
wait_until 30 heading_shown select || fail "S did not open the level select"
xdotool key Escape
wait_until 30 offers_shown back || fail "Escape in the level select did not bring the title back"
heading_shown back && fail "the level select stayed up"
alive || fail "Escape in the level select ended the game"
xdotool key c
# A level's first row is its name, which the title never draws; and it is
# not the level select either.
level_shown() { heading_shown level && pictures_differ select level; }
wait_until 30 level_shown || fail "C did not start a level"
grep -q "progress: read $saved (furthest level 8)" quillon.log || fail "the log does not say what was read"
quit_with_escape "$game_pid" || fail "Escape did not end the game in the level"
game_pid=""
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status"
grep -qx "reached 7" "$saved" || fail "the saved progress changed: $(cat "$saved")"
echo "PASS: offers only with progress, the level select and back, continue, progress kept"
