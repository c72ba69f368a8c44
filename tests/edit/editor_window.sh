# What the editor's window tests share, sourced after game_data.sh and
# xdisplay.sh: a work folder (its name's middle part as $1), the cleanup of
# every process they start, fail (with the editor's last screen and output),
# waiting for the screen, and the pointer on a cell. The editor's screen is
# read from its --picture file, screen.txt in the work folder.
# shellcheck shell=bash
work="$(mktemp -d "/tmp/quillon-$1-XXXXXX")"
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
# at <column> <row>: the window pixel in the middle of that cell (12.8 × 32
# pixels each).
at() {
    echo "$(($1 * 128 / 10 + 6)) $(($2 * 32 + 16))"
}
point() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(at "$1" "$2")
}
click() {
    point "$1" "$2"
    xdotool click 1
}
