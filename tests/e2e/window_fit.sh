#!/usr/bin/env bash
# End to end: the game's window on three screens under Xvfb. On 1024x768 and
# 1920x1080 the window is the picture's 1024x768, whole and centred; on
# 1280x720 it is scaled down to 960x720, proportions kept. On 1920x1080 F11
# fills the screen with the picture scaled to 1440x1080 between two black
# bars, and F11 again gives the centred window back.
# Usage: window_fit.sh <quillon binary> <source dir> [folder for screenshots]
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
binary="$1"
source_dir="$2"
shots="${3:-}"
# shellcheck source=xdisplay.sh
. "$(dirname "$0")/xdisplay.sh"

work="$(mktemp -d /tmp/quillon-fit-XXXXXX)"
export XDG_STATE_HOME="$work/state"
xvfb_pid=""
game_pid=""
holder_pid=""
stop_all() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    game_pid="" holder_pid="" xvfb_pid=""
}
cleanup() {
    stop_all
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -s "$work/game.out" ] && tail -n 20 "$work/game.out" | sed 's/^/  out: /'
    exit 1
}

link_game_data "$source_dir" "$work"
cd "$work"

# geometry: "left top width height" of $window as the X server has it.
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                  /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
has_geometry() { [ "$(geometry)" = "$1" ]; }
# The window of that size, found again (full screen is a new window).
find_window_sized() {
    local id
    for id in $(xdotool search --name '^Quillon$' 2>/dev/null); do
        window="$id"
        has_geometry "$1" && return 0
    done
    return 1
}
# colours_in <picture> <crop>: how many colours that part of the picture has.
colours_in() { convert "$work/$1.png" -crop "$2" +repage -format '%k' info:; }

for case in "1024x768|0 0 1024 768" "1920x1080|448 156 1024 768" "1280x720|160 0 960 720"; do
    screen="${case%%|*}"
    expected="${case#*|}"
    start_display "$screen" || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
    hold_display || fail "no X client could connect"
    ALSOFT_DRIVERS=null "$binary" > "$work/game.out" 2>&1 &
    game_pid=$!
    wait_for_window "$game_pid" || fail "no window on a $screen screen"
    wait_until 10 has_geometry "$expected" || fail "on a $screen screen the window is at $(geometry), not $expected"
    echo "$screen screen: window at $(geometry)"

    if [ "$screen" = "1920x1080" ]; then
        xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
        wait_until 5 shot windowed || fail "no screenshot of the window"
        xdotool key F11
        wait_until 10 find_window_sized "0 0 1920 1080" || fail "F11 did not fill the screen: $(geometry)"
        sleep 0.5
        import -window root "$work/full.png" 2> /dev/null || fail "no screenshot of the screen"
        # Black bars of 240 pixels left and right; the title between them.
        [ "$(colours_in full 240x1080+0+0)" = "1" ] || fail "the left bar is not plain"
        [ "$(colours_in full 240x1080+1680+0)" = "1" ] || fail "the right bar is not plain"
        [ "$(colours_in full 1440x1080+240+0)" -gt 2 ] || fail "nothing is drawn between the bars"
        echo "F11: full screen, picture 1440x1080 between black bars"
        [ -n "$shots" ] && cp "$work/full.png" "$shots/full-screen.png"
        xdotool key F11
        wait_until 10 find_window_sized "448 156 1024 768" || fail "F11 again did not give the window back: $(geometry)"
        echo "F11 again: window at $(geometry)"
        xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    fi
    quit_with_escape "$game_pid" || fail "Escape did not end the game on a $screen screen"
    [ "$exit_status" -eq 0 ] || fail "the game ended with status $exit_status on a $screen screen"
    game_pid=""
    stop_all
done
echo "PASS"
