#!/usr/bin/env bash
# The examples as their users run them: hello opens its window from any
# folder and ends on Escape; the walker, run from a
# folder without the font, stops at once with status 1 and says which file is
# missing; with no display both say so. The close button is tested headless.
# Usage: examples_window.sh <hello binary> <walker binary>
set -uo pipefail
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ALSOFT_DRIVERS=null
hello="$(realpath "$1")"
walker="$(realpath "$2")"
font="$(realpath "$(dirname "$0")/../../ql-font.ttf")"
# shellcheck source=xdisplay.sh
. "$(dirname "$0")/xdisplay.sh"

work="$(mktemp -d /tmp/quillon-examples-XXXXXX)"
xvfb_pid=""
holder_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
mkdir "$work/elsewhere"
cd "$work/elsewhere"

# No display: one line on stderr, status 1, no window. (Without its font
# too, the walker names the font: it is looked for before the window.)
ln -s "$font" ql-font.ttf
for program in "$hello" "$walker"; do
    name="$(basename "$program")"
    timeout 20 env -u DISPLAY "$program" > out.txt 2> err.txt
    status=$?
    [ "$status" -eq 1 ] || fail "$name without a display: status $status"
    grep -q "^[a-z_]*: cannot open a window: " err.txt || fail "$name without a display said: $(cat err.txt)"
done
rm -f ql-font.ttf quillon.log

start_display || { echo "FAIL: no Xvfb"; exit 1; }
hold_display || { echo "FAIL: no display holder"; exit 1; }

# The walker without its font: the reason, before any window opens.
timeout 20 "$walker" > out.txt 2> err.txt
status=$?
[ "$status" -eq 1 ] || fail "the walker without its font: status $status"
grep -qx "[a-z_]*: cannot load the font ql-font.ttf: No such file or directory" err.txt ||
    fail "the walker without its font said: $(cat err.txt)"
grep -q "cannot load the font ql-font.ttf" quillon.log || fail "the walker's log: $(cat quillon.log)"

# find_window <title> <pid>: sets "window" to the id of the window with that title.
find_window() {
    window=""
    for _ in $(seq 1 300); do
        window="$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)"
        [ -n "$window" ] && return 0
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# hello from a folder without the font (it names its own by its full path):
# its window, of its own size, and an end on Escape.
"$hello" > out.txt 2> err.txt &
program_pid=$!
if find_window Hello "$program_pid"; then
    size="$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')"
    [ "$size" = "640x384" ] || fail "hello's window is $size, not 640x384"
    if quit_with_escape "$program_pid"; then
        program_pid=""
        [ "$exit_status" -eq 0 ] || fail "hello ended with status $exit_status: $(cat err.txt)"
    else
        fail "hello did not end on Escape"
    fi
else
    fail "hello's window did not appear: $(cat err.txt)"
fi
grep -q "I STARTED" quillon.log || fail "hello's log: $(cat quillon.log)"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the examples say why they cannot start, and hello runs from any folder and ends on Escape"
