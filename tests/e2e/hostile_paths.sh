#!/usr/bin/env bash
# Data paths that are not regular files: the font a FIFO, one sound a
# directory and one sprite a FIFO. Each fails like a missing file and nothing
# hangs on it (a decoder or a reader waiting on such a path used to hang
# start-up with a black window): without its font the game says so and ends
# with status 1; with it, the game shows its window and ends on Escape with 0.
# Usage: hostile_paths.sh <quillon binary> <source dir>
set -uo pipefail
# These runs count starts and exit statuses. In the sanitizer build a library
# unloaded at exit sometimes leaves a 112-byte leak report ("unknown module")
# that would turn a status into 1; leaks are the soak's and unit tests' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
binary="$(realpath "$1")"
source_dir="$2"
# shellcheck source=xdisplay.sh
. "$(dirname "$0")/xdisplay.sh"

work="$(mktemp -d /tmp/quillon-hostile-XXXXXX)"
# The player's saved progress is never read or written by a test: its own state folder.
export XDG_STATE_HOME="$work/state"
xvfb_pid=""
game_pid=""
holder_pid=""
cleanup() {
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$work"

ln -s "$source_dir/Resource" Resource
ln -s "$source_dir/vGameOver.txt" vGameOver.txt
mkfifo ql-font.ttf
mkdir -p Resources/sounds Resources/sprites
ln -s "$source_dir/Resources/levels" Resources/levels
for file in "$source_dir"/Resources/sounds/*; do ln -s "$file" "Resources/sounds/$(basename "$file")"; done
for file in "$source_dir"/Resources/sprites/*; do ln -s "$file" "Resources/sprites/$(basename "$file")"; done
rm Resources/sounds/Kill.wav Resources/sprites/exit-spr.txt
mkdir Resources/sounds/Kill.wav
mkfifo Resources/sprites/exit-spr.txt

start_display || fail "Xvfb did not start"
hold_display || fail "no X client could connect"

# The font a FIFO: nothing could be drawn, so the game ends by itself.
ALSOFT_DRIVERS=null "$binary" > game.out 2>&1 &
game_pid=$!
wait_for_end "$game_pid" || fail "the game without a font did not end: start-up hangs on a path"
status=$exit_status
game_pid=""
[ "$status" -eq 1 ] || fail "exit status $status without a font, wanted 1: $(head -c 2000 game.out)"
grep -q "^cannot load the font ql-font.ttf in $work: set QUILLON_DATA_DIR" game.out ||
    fail "no word of the font on stderr: $(head -c 2000 game.out)"
[ "$(cut -c11- quillon.log)" = "I STARTED
cannot load the font ql-font.ttf
cannot load the font ql-font.ttf in $work: set QUILLON_DATA_DIR to the folder that holds the game's data" ] ||
    fail "the log is not what a missing font leaves: $(cat quillon.log)"

# With its font: the directory sound and the FIFO sprite are missing files.
rm ql-font.ttf
ln -s "$source_dir/ql-font.ttf" ql-font.ttf
ALSOFT_DRIVERS=null "$binary" > game.out 2>&1 &
game_pid=$!
wait_for_window "$game_pid" || fail "the window did not appear: $(head -c 300 game.out)"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
quit_with_escape "$game_pid" || fail "Escape did not end the game: start-up hangs on a path"
status=$exit_status
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status: $(head -c 2000 game.out)"
# Exactly what missing files leave: the exit's own warning, nothing from the readers.
[ "$(cut -c11- quillon.log)" = "I STARTED
Exit::Exit(): Warning! Sprite 'exit' not found
progress: none saved yet in $XDG_STATE_HOME/quillon/progress.txt; nothing played yet" ] || fail "the log is not what missing files leave: $(cat quillon.log)"
echo "PASS: a FIFO font ends the game with status 1 and says so; a directory sound and a FIFO sprite fail like missing files"
