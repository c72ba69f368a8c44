#!/usr/bin/env bash
# Data paths that are not regular files: the font a FIFO, one sound a
# directory and one sprite a FIFO. Each fails like a missing file, so the game
# starts, shows its window and ends on Escape with status 0 (a decoder or a
# reader waiting on such a path used to hang start-up with a black window).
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

ALSOFT_DRIVERS=null "$binary" > game.out 2>&1 &
game_pid=$!
wait_for_window "$game_pid" || fail "the window did not appear: $(head -c 300 game.out)"
sleep 1
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
quit_with_escape "$game_pid" || fail "Escape did not end the game: start-up hangs on a path"
status=$exit_status
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status: $(head -c 2000 game.out)"
# Exactly what missing files leave: the font's line and the exit's own warning,
# nothing from the readers.
[ "$(cut -c11- quillon.log)" = "I STARTED
cannot load the font ql-font.ttf
Exit::Exit(): Warning! Sprite 'exit' not found" ] || fail "the log is not what missing files leave: $(cat quillon.log)"
echo "PASS: a FIFO font, a directory sound and a FIFO sprite fail like missing files"
