#!/usr/bin/env bash
# quillon-edit in a real window under Xvfb, driven by the mouse: a
# right-click on an empty cell shows the palette, a click on an entry picks
# the brush, clicks place it, a right-click on a wall opens its settings and
# a typed number is applied with Enter. A small level (a floor, a step, a
# words line, the spawn and the exit) is built that way and saved; the saved
# file is checked. Then a moving wall no button names is placed, and the
# lint's problem is explained at the cursor. The editor's screen is read
# from its --picture file. With a folder, the palette and the lint's mark
# are photographed there.
# Usage: edit_mouse_window.sh <quillon-edit> <source dir> [folder for screenshots]
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ALSOFT_DRIVERS=null
binary="$1"
source_dir="$2"
shots="${3:-}"
# shellcheck source=../e2e/xdisplay.sh
. "$source_dir/tests/e2e/xdisplay.sh"

# shellcheck source=editor_window.sh
. "$source_dir/tests/edit/editor_window.sh" edit-mouse

link_game_data_own_levels "$source_dir" "$work"
cd "$work" || exit 1
level=Resources/levels/Mouse.txt

# Button 3 is the right one.
right_click() {
    point "$1" "$2"
    xdotool click 3
}
# pick <name> <keyword> [screenshot]: the palette shown by a right-click on
# an empty cell (photographed when asked), then a click on the entry of that
# name (its row read from the screen).
pick() {
    right_click 40 8
    screen_shows "palette: click or Enter picks" || fail "no palette for $1"
    [ -n "$shots" ] && [ -n "${3:-}" ] && import -window "$window" "$shots/$3"
    local row
    row="$(grep -nF -- " $1" screen.txt | grep -F "palette" -v | head -n1 | cut -d: -f1)"
    [ -n "$row" ] || fail "no entry $1 in the palette"
    click 60 $((row - 1))
    screen_shows "brush $2 (click places" || fail "the brush is not $2"
}
# set_first <column> <row> <value>: a right-click on what is there, its first
# field typed, Enter.
set_first() {
    right_click "$1" "$2"
    screen_shows "settings:" || fail "no settings at $1,$2"
    xdotool type "$3"
    xdotool key Return
}

start_display || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
hold_display || fail "no X client could connect: $(cat "$work/holder")"
"$binary" --picture screen.txt "$level" > edit.out 2>&1 &
edit_pid=$!
wait_for_window "$edit_pid" || fail "the window did not appear"
xdotool windowmove --sync "$window" 0 0 2>/dev/null || xdotool windowmove "$window" 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
screen_shows "new level" || fail "the new level is not shown"

echo "-- the palette, a wall brush, two walls, each length typed"
pick "horizontal wall" horizontal editor-palette.png
click 0 23
screen_shows "horizontal @0,23 hlength 10" || fail "the floor is not placed"
click 16 21
screen_shows "horizontal @16,21 hlength 10" || fail "the step is not placed"
set_first 0 23 80
screen_shows "horizontal @0,23 hlength 80" || fail "the floor's length is not applied"
set_first 16 21 16
screen_shows "horizontal @16,21 hlength 16" || fail "the step's length is not applied"

echo "-- a refused value is not written"
set_first 16 21 0
screen_shows "hlength \"0\" not written: a length is at least one cell" || fail "a zero length was not refused"
xdotool key Escape
screen_shows "horizontal @16,21 hlength 16" || fail "the refused length changed the step"

echo "-- words, the spawn and the exit"
pick "words" words
click 17 12
screen_shows "TYPE (Enter ends)" || fail "the words are not typed"
xdotool type "hop up"
xdotool key Return
pick "spawn (the player)" spawn
click 4 20
pick "exit" exit
click 71 20
screen_shows "exit @71,20" || fail "the exit is not placed"

echo "-- saved: the file holds what the clicks built"
xdotool key ctrl+s
# The lint may ask about this small level first.
for _ in $(seq 1 50); do
    grep -qF "Save anyway?" screen.txt && { xdotool key y; break; }
    grep -qF "saved $level" screen.txt && break
    sleep 0.1
done
screen_shows "saved $level" || fail "not saved"
for record in "spawn 4,20" "fin 71,20" "horizontal
hlength 80
hpos 0,23
eoh" "horizontal
hlength 16
hpos 16,21
eoh" "words
Wwords hop up
wpos 17,12
eog"; do
    grep -qzF -- "$record" "$level" || fail "the saved level lacks: $record"
done

echo "-- a moving wall no button names: marked, explained at the cursor"
pick "moving wall" moving
click 60 17
screen_shows "*brush moving (click places, Esc drops): moving @60,17" || fail "the moving wall is not placed"

echo "-- Escape drops the brush, then the selection; the problem is explained under the cursor"
xdotool key Escape
screen_shows "*moving @60,17" || fail "Escape did not drop the brush alone"
xdotool key Escape
point 60 18
# Line 52: after the new level's three template records and the three placed.
screen_shows "nothing selected (F3 palette, F1 help) | 60,18 | the moving of line 52 at 60,17" ||
    fail "the lint's problem is not explained at the cursor"
[ -n "$shots" ] && import -window "$window" "$shots/editor-lint-marks.png"

echo "-- Escape now quits; N keeps the file as saved"
cp "$level" saved.txt
xdotool key Escape
screen_shows "unsaved changes" || fail "quitting did not ask"
xdotool key n
wait_for_end "$edit_pid" || fail "the editor did not quit"
status=$exit_status
edit_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
cmp -s "$level" saved.txt || fail "the level changed although the wall was not saved"
echo "all passed"
