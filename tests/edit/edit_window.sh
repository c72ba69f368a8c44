#!/usr/bin/env bash
# quillon-edit in a real window under Xvfb: it opens and draws the level,
# a click selects a button and marks the walls it switches, F1 shows the
# help, F5 test-plays in the same window and a clean run is offered as the
# proof, Shift+click and a box select several and Ctrl+C, Ctrl+V, Ctrl+D
# copy, paste and duplicate them, Escape asks about unsaved changes and
# quits, a save over a level changed on disk asks (Escape cancels, N saves
# beside). The editor's screen is read from its --picture file (the cells
# it drew, as text).
# Usage: edit_window.sh <quillon-edit> <quillon-replay> <source dir> [folder for a screenshot]
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ALSOFT_DRIVERS=null
binary="$1"
replay="$2"
source_dir="$3"
shots="${4:-}"
# shellcheck source=../e2e/xdisplay.sh
. "$source_dir/tests/e2e/xdisplay.sh"

work="$(mktemp -d /tmp/quillon-edit-window-XXXXXX)"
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
cp "$work/Resources/levels/Door.txt" "$work/door.orig"
cd "$work" || exit 1

# screen_shows <fixed text> [seconds]: waits until the editor's last screen
# holds it. The bound only ends a failure: a loaded machine may be slow.
screen_shows() {
    for _ in $(seq 1 $((${2:-30} * 10))); do
        grep -qF -- "$1" screen.txt 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
screen_lacks() {
    for _ in $(seq 1 300); do
        grep -qF -- "$1" screen.txt 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
# click <column> <row>: the middle of that cell (12.8 × 32 pixels each).
click() {
    xdotool mousemove --window "$window" $(($1 * 128 / 10 + 6)) $(($2 * 32 + 16)) click 1
}

# start_editor <which start>: opens Door.txt in the editor, its window at the
# top left and focused, and waits until the level is shown.
start_editor() {
    "$binary" --picture screen.txt Resources/levels/Door.txt > edit.out 2>&1 &
    edit_pid=$!
    wait_for_window "$edit_pid" || fail "the window did not appear ($1 start)"
    # Without a window manager SFML places the window partly off the screen.
    xdotool windowmove --sync "$window" 0 0 2>/dev/null || xdotool windowmove "$window" 0 0
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    screen_shows "opened" || fail "the level is not shown ($1 start)"
}

start_display || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
hold_display || fail "no X client could connect: $(cat "$work/holder")"
start_editor first

echo "-- the level is drawn, with the status line"
screen_shows "################################################################################" ||
    fail "no floor drawn"
screen_shows "opened Resources/levels/Door.txt" || fail "no status line"

echo "-- a click selects the button and marks the door it opens"
click 21 21
screen_shows "button @20,21 btime 30 btrigs 1" || fail "the button is not selected"
[ -n "$shots" ] && import -window "$window" "$shots/editor.png"

echo "-- F1 shows the help; F1 hides it, and so does Escape, which does nothing else then"
xdotool key F1
screen_shows "quillon-edit keys (F1 closes)" || fail "no help"
screen_shows "Ctrl+S" || fail "the help lacks the save key"
xdotool key F1
screen_lacks "quillon-edit keys" || fail "the help stays"
xdotool key F1
screen_shows "quillon-edit keys (F1 closes)" || fail "no help the second time"
xdotool key Escape
screen_lacks "quillon-edit keys" || fail "Escape leaves the help"
screen_shows "button @20,21" || fail "Escape closing the help dropped the selection too"

echo "-- F5 plays the level in the window; a clean run is offered as the proof"
xdotool key Escape F5
# The play waits for the first key, its author's line on the screen.
screen_shows "f 0 wait" || fail "the test-play does not wait for a key"
xdotool keydown d
screen_shows "Clean run" 60 || { xdotool keyup d; fail "no proof offered"; }
xdotool keyup d
# An answer counts from a moment after the question appeared.
sleep 0.6
xdotool key y
screen_shows "proof saved" || fail "the proof was not saved"
[ -f Resources/levels/replays/Door.replay ] || fail "no replay file"

echo "-- stepping the play with N into the exit: the Ns that follow do not decline the proof"
xdotool key F5
screen_shows "f 0 wait" || fail "the second test-play does not wait for a key"
xdotool keydown d
xdotool key p
offered=""
for _ in $(seq 1 400); do
    grep -qF "Clean run" screen.txt && offered=yes && break
    xdotool key n
done
# The author's last steps, as the question appears: none of them answers it.
xdotool key n n
xdotool keyup d
if [ -z "$offered" ]; then
    grep -qF "proof not saved" screen.txt && fail "an N pressed as the question appeared declined the proof"
    fail "stepping with N did not reach the proof offer"
fi
sleep 0.6
screen_shows "Save the proof" 1 || fail "an N pressed as the question appeared answered it"
xdotool key y
screen_shows "exists already" || fail "the second proof did not ask before overwriting"
sleep 0.6
xdotool key y
screen_shows "proof saved" || fail "the second proof was not saved"
"$replay" Resources/levels/replays/Door.replay > replayed 2>&1 || fail "the proof does not replay: $(cat replayed)"

echo "-- Shift+click adds the door to the button; Ctrl+C, Ctrl+V pastes both at the pointer"
click 21 21
screen_shows "button @20,21" || fail "the button is not selected again"
# Shift stays down until the click is seen: the editor asks the keyboard then.
xdotool keydown shift
click 40 19
screen_shows "2 selected" || { xdotool keyup shift; fail "Shift+click did not add the door"; }
xdotool keyup shift
xdotool key ctrl+c
screen_shows "copied 2 records" || fail "Ctrl+C did not copy"
# The pair's top-left (the door's top, the button's left: 20,17) goes to 2,10.
xdotool mousemove --window "$window" $((2 * 128 / 10 + 6)) $((10 * 32 + 16))
screen_shows "| 2,10" || fail "the cursor did not follow the pointer"
xdotool key ctrl+v
screen_shows "pasted 2 records" || fail "Ctrl+V did not paste"
# Row 14 shows the pasted button at column 2, row 10 the pasted door at 22.
screen_row() { sed -n "$(($1 + 1))p" screen.txt; }
[ "$(screen_row 14 | cut -c3-5)" = "_n_" ] || fail "no pasted button at 2,14"
[ "$(screen_row 10 | cut -c23)" = "#" ] || fail "no pasted door at 22,10"

echo "-- a box dragged from an empty cell selects the pasted pair; Ctrl+D duplicates it"
xdotool key Escape
screen_shows "nothing selected" || fail "Escape kept the pair selected"
xdotool mousemove --window "$window" $((1 * 128 / 10 + 6)) $((8 * 32 + 16)) mousedown 1 \
    mousemove --window "$window" $((12 * 128 / 10 + 6)) $((12 * 32 + 16)) \
    mousemove --window "$window" $((25 * 128 / 10 + 6)) $((15 * 32 + 16)) mouseup 1
screen_shows "2 selected" || fail "the box did not select the pair"
xdotool key ctrl+d
screen_shows "duplicated 2 records" || fail "Ctrl+D did not duplicate"
[ "$(screen_row 15 | cut -c4-6)" = "_n_" ] || fail "no duplicated button at 3,15"

echo "-- a change, then Escape asks; no quits without saving"
click 60 5
xdotool key c
screen_shows "*cube" || fail "the cube is not placed"
xdotool key Escape Escape
screen_shows "unsaved changes" || fail "quitting did not ask"
xdotool key n
wait_for_end "$edit_pid" || fail "the editor did not quit"
status=$exit_status
edit_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
cmp -s Resources/levels/Door.txt door.orig || fail "the level changed although it was not saved"

echo "-- a stop signal keeps unsaved work beside the level"
start_editor second
click 60 5
xdotool key c
screen_shows "*cube" || fail "the second cube is not placed"
kill -TERM "$edit_pid"
wait_for_end "$edit_pid" || fail "SIGTERM did not end the editor"
status=$exit_status
edit_pid=""
[ "$status" -eq 1 ] || fail "exit status $status after SIGTERM"
grep -q "stopped by signal 15; the unsaved level is kept in" edit.out || fail "no word of the kept level"
kept="$(ls Resources/levels/Door.txt.unsaved-* 2>/dev/null | head -n1)"
[ -n "$kept" ] && grep -qx "cpos 60,5" "$kept" || fail "the unsaved level was not kept with its cube"
cmp -s Resources/levels/Door.txt door.orig || fail "the level changed on SIGTERM"

echo "-- the level changed on disk: Ctrl+S asks; Esc keeps the file, N saves beside it"
rm -f screen.txt
start_editor third
screen_shows "Ctrl+R takes it back" && screen_shows "kept in $kept" ||
    fail "opening the level does not mention the kept copy"
rm -f Resources/levels/Door.txt.unsaved-*
click 50 5
xdotool key c
screen_shows "*cube" || fail "the third cube is not placed"
# Another program appends a record behind the editor's back.
printf '\ncube\ncpos 70,3\neoc' >> Resources/levels/Door.txt
cp Resources/levels/Door.txt door.theirs
xdotool key ctrl+s
screen_shows "changed on disk since it was opened" || fail "saving over a changed file did not ask"
cmp -s Resources/levels/Door.txt door.theirs || fail "the changed file was written before the answer"
xdotool key Escape
screen_shows "not saved: Resources/levels/Door.txt changed on disk" || fail "Escape did not cancel the save"
cmp -s Resources/levels/Door.txt door.theirs || fail "a cancelled save wrote the file"
xdotool key ctrl+s
screen_shows "changed on disk since it was opened" || fail "the second save did not ask"
xdotool key n
screen_shows "saved beside it as Resources/levels/Door (2).txt" || fail "N did not save beside the level"
cmp -s Resources/levels/Door.txt door.theirs || fail "saving beside wrote over the changed file"
grep -qx "cpos 50,5" "Resources/levels/Door (2).txt" || fail "the level saved beside lacks its cube"
grep -qx "cpos 70,3" "Resources/levels/Door (2).txt" && fail "the level saved beside took the other program's record"
# Saved: Escape drops the selection, a second quits without a question.
xdotool key Escape
screen_shows "nothing selected" || fail "Escape kept the cube selected"
echo "-- Ctrl+Shift+S saves under a typed name; Ctrl+O opens a level by name"
xdotool key ctrl+shift+s
screen_shows "Save the level as" || fail "Ctrl+Shift+S did not ask for a name"
xdotool key --repeat 60 BackSpace
xdotool type "Resources/levels/Copy.txt"
screen_shows "Resources/levels/Copy.txt_" || fail "the typed name is not shown"
xdotool key Return
screen_shows "saved Resources/levels/Copy.txt" || fail "save as did not save"
grep -qx "cpos 50,5" Resources/levels/Copy.txt || fail "the level saved as lacks its cube"
xdotool key ctrl+o
screen_shows "Open the level" || fail "Ctrl+O did not ask for a name"
xdotool type "Door.txt"
xdotool key Return
screen_shows "opened Resources/levels/Door.txt" || fail "Ctrl+O did not open the level"
xdotool key Escape
wait_for_end "$edit_pid" || fail "the editor did not quit after saving beside"
status=$exit_status
edit_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after saving beside"
echo "all passed"
