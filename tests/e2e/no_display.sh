#!/usr/bin/env bash
# Without a reachable X display the game and the replay tool's window modes
# say why on one line of standard error, write that line to the log, and exit
# with a non-zero status at once; the headless replay is unaffected.
# Usage: no_display.sh <quillon binary> <quillon-replay binary> <source dir>
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
game="$(realpath "$1")"
replay="$(realpath "$2")"
source_dir="$3"

work="$(mktemp -d /tmp/quillon-nodisplay-XXXXXX)"
trap 'rm -rf "$work"' EXIT
link_game_data "$source_dir" "$work" tests
cd "$work"
export ALSOFT_DRIVERS=null

# A display number with no server: the first one from 150 without a socket.
number=150
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check <name> <expected status> <expected stderr line> <expected log line> <log file> <command...>
check() {
    local name="$1" want_status="$2" want_line="$3" want_log="$4" log="$5"
    shift 5
    rm -f "$log"
    # Before the mend these ran until killed: the timeout turns that into a failure.
    timeout 20 "$@" > out.txt 2> err.txt
    local status=$?
    [ "$status" -eq "$want_status" ] || fail "$name: status $status, wanted $want_status"
    [ "$(cat err.txt)" = "$want_line" ] || fail "$name: stderr was: $(cat err.txt)"
    [ -s out.txt ] && fail "$name: stdout was: $(cat out.txt)"
    [ "$(cut -c11- "$log" 2>/dev/null)" = "I STARTED
$want_log" ] || fail "$name: the log $log was: $(cat "$log" 2>/dev/null)"
}

unset_line="cannot open a window: no X display (is DISPLAY set?)"
far_line="cannot open a window: X display :$number cannot be reached"
for mode in unset empty far; do
    case "$mode" in
    unset) run=(env -u DISPLAY); line="$unset_line" ;;
    empty) run=(env DISPLAY=); line="$unset_line" ;;
    far) run=(env DISPLAY=":$number"); line="$far_line" ;;
    esac
    check "game, DISPLAY $mode" 1 "$line" "$line" quillon.log "${run[@]}" "$game"
    check "replay --level --watch, DISPLAY $mode" 4 "quillon-replay: $line" "$line" quillon-replay.log \
        "${run[@]}" "$replay" --level tests/data/tools/walk.txt --watch
    check "replay --watch, DISPLAY $mode" 4 "quillon-replay: $line" "$line" quillon-replay.log \
        "${run[@]}" "$replay" tests/data/tools/walk.replay --watch
done

# The headless replay needs no display.
out="$(env -u DISPLAY timeout 60 "$replay" tests/data/tools/walk.replay 2>&1)"
status=$?
[ "$status" -eq 0 ] || fail "headless replay without DISPLAY: status $status: $out"

[ "$failures" -eq 0 ] && echo "PASS: no display is reported on stderr and in the log, status 1 (game) and 4 (replay)"
[ "$failures" -eq 0 ]
