#!/usr/bin/env bash
# End to end: the real program in a real window under Xvfb. The title shows,
# Enter starts level 0, Space jumps with the "jump" sound (captured through
# OpenAL Soft's wave output), Escape ends the program with status 0, and the
# log holds only lines the game is known to write.
# Usage: play_window.sh <quillon binary> <source dir> [folder for screenshots]
set -uo pipefail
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

for name in Resources Resource vGameOver.txt ql-font.ttf; do ln -s "$source_dir/$name" "$work/$name"; done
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
colours() { convert "$1" -format '%k' info:; }
screenshot() {
    import -window "$window" "$work/$1.png" || fail "screenshot $1"
    [ -n "$shots" ] && cp "$work/$1.png" "$shots/$1.png"
    local count
    count="$(colours "$work/$1.png")"
    [ "$count" -gt 1 ] || fail "screenshot $1 is blank ($count colour)"
}

sleep 1
screenshot title
xdotool key Return
sleep 1
screenshot level
xdotool key space
sleep 1
xdotool key Escape

for _ in $(seq 1 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "Escape did not end the program"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"

head -n1 quillon.log | grep -Eq '^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]: I STARTED$' ||
    fail "the log does not start with a stamped I STARTED"
allowed='^(I STARTED|Couldnt determine line\.)$'
unexpected="$(cut -c11- quillon.log | grep -Ev "$allowed" || true)"
[ -z "$unexpected" ] || fail "unexpected log lines: $unexpected"

[ -s out.wav ] || fail "no sound was captured"
peak="$(sox out.wav -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')"
awk -v p="$peak" 'BEGIN { exit !(p > 0.05) }' || fail "the captured sound is silent (peak $peak)"
echo "PASS: title, level, jump sound (peak $peak), clean exit"
