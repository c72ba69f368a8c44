#!/usr/bin/env bash
# End to end: the real program in a real window under Xvfb. The title shows,
# Enter starts level 0, Space jumps with the "jump" sound (captured through
# OpenAL Soft's wave output), Escape ends the program with status 0, and the
# log holds only lines the game is known to write.
# Usage: play_window.sh <quillon binary> <source dir> [folder for screenshots]
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
# In the sanitizer build the software GL driver, unloaded at exit, sometimes
# leaves a 112-byte leak report ("unknown module") that would turn the exit
# status into 1; leaks are checked by the headless tests and the soak.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
binary="$1"
source_dir="$2"
# shellcheck source=xdisplay.sh
. "$(dirname "$0")/xdisplay.sh"
shots="${3:-}"

work="$(mktemp -d /tmp/quillon-e2e-XXXXXX)"
# The player's saved progress is never read or written by a test: its own state folder.
export XDG_STATE_HOME="$work/state"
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
    [ -s "$work/game.out" ] && tail -n 40 "$work/game.out" | sed 's/^/  out: /'
    exit 1
}

link_game_data "$source_dir" "$work"
cd "$work"

start_game() {
    printf '[general]\ndrivers=wave\n[wave]\nfile=%s/out.wav\n' "$work" > "$work/alsoft.conf"
    # The wave driver is named here too: a driver list in the environment would override the file.
    ALSOFT_DRIVERS=wave ALSOFT_CONF="$work/alsoft.conf" "$binary" > "$work/game.out" 2>&1 &
    game_pid=$!
    wait_for_window "$game_pid"
}

start_display || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
hold_display || fail "no X client could connect: $(cat "$work/holder")"
start_game || fail "the window did not appear: $(head -c 500 "$work/game.out")"

# Without a window manager SFML places the window partly off the screen.
xdotool windowmove --sync "$window" 0 0 2>/dev/null || xdotool windowmove "$window" 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# Several colours on screen means something was drawn.
colours() { convert "$work/$1.png" -format '%k' info:; }
drawn() { shot "$1" && [ "$(colours "$1")" -gt 1 ]; }
keep() { [ -n "$shots" ] && cp "$work/$1.png" "$shots/$1.png"; return 0; }
# The level, drawn and standing still: the same picture twice in a row.
level_still() {
    drawn level && pictures_differ title level && shot level-again && ! pictures_differ level level-again
}
peak() { sox "$work/out.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'; }
# The jump sound has been mixed into the captured sound.
jump_heard() { [ -s "$work/out.wav" ] && awk -v p="$(peak)" 'BEGIN { exit !(p > 0.05) }'; }

# Each step waits for what the player would see or hear, not for time.
wait_until 30 drawn title || fail "the title is blank ($(colours title) colour)"
keep title
xdotool key Return
wait_until 30 level_still || fail "the level did not show after Enter"
keep level
xdotool key space
wait_until 30 jump_heard || fail "no jump sound was heard (peak $(peak))"
quit_with_escape "$game_pid" || fail "Escape did not end the program"
status=$exit_status
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"

head -n1 quillon.log | grep -Eq '^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]: I STARTED$' ||
    fail "the log does not start with a stamped I STARTED"
allowed='^(I STARTED|Couldnt determine line\.|progress: none saved yet in .*; nothing played yet)$'
unexpected="$(cut -c11- quillon.log | grep -Ev "$allowed" || true)"
[ -z "$unexpected" ] || fail "unexpected log lines: $unexpected"

jump_heard || fail "the captured sound is silent (peak $(peak))"
echo "PASS: title, level, jump sound (peak $(peak)), clean exit"
