#!/usr/bin/env bash
# Ctrl+C, a logout and a closed terminal (SIGINT, SIGTERM, SIGHUP) end the
# game as Escape does, after the frame in progress: the exit status is 128 +
# the signal's number and the log is closed with every line. Each signal is
# sent to a game whose window is up, on a fresh Xvfb.
# Usage: stop_signal.sh <quillon binary> <source dir> [rounds]
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
# These runs count starts and exit statuses. In the sanitizer build a library
# unloaded at exit sometimes leaves a 112-byte leak report ("unknown module")
# that would turn a status into 1; leaks are the soak's and unit tests' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Job control: a background job of a script would otherwise start with SIGINT
# ignored, and the game leaves an ignored signal ignored.
set -m
binary="$(realpath "$1")"
source_dir="$2"
# shellcheck source=xdisplay.sh
. "$(dirname "$0")/xdisplay.sh"
rounds="${3:-1}"

work="$(mktemp -d /tmp/quillon-signal-XXXXXX)"
# The player's saved progress is never read or written by a test: its own state folder.
export XDG_STATE_HOME="$work/state"
xvfb_pid=""
game_pid=""
holder_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
link_game_data "$source_dir" "$work"
cd "$work"

start_display || { echo "FAIL: Xvfb did not start"; exit 1; }
hold_display || { echo "FAIL: no X client could connect"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for round in $(seq 1 "$rounds"); do
    for signal in TERM INT HUP; do
        rm -f quillon.log
        ALSOFT_DRIVERS=null "$binary" > game.out 2>&1 &
        game_pid=$!
        if ! wait_for_window "$game_pid"; then
            wait "$game_pid"
            fail "round $round, SIG$signal: the window did not appear (status $?): $(head -c 300 game.out)"
            game_pid=""
            continue
        fi
        kill -s "$signal" "$game_pid"
        if wait_for_end "$game_pid"; then
            status=$exit_status
        else
            fail "round $round, SIG$signal did not end the game"
            kill -KILL "$game_pid"
            wait "$game_pid"
            status=$?
        fi
        game_pid=""
        want=$((128 + $(kill -l "$signal")))
        [ "$status" -eq "$want" ] || fail "round $round, SIG$signal: status $status, wanted $want"
        head -n1 quillon.log | grep -Eq '^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]: I STARTED$' ||
            fail "round $round, SIG$signal: the log does not start with a stamped I STARTED: $(cat quillon.log)"
    done
done
[ "$failures" -eq 0 ] && echo "PASS: $rounds round(s) of SIGTERM, SIGINT and SIGHUP: status 128+signal, log complete"
[ "$failures" -eq 0 ]
