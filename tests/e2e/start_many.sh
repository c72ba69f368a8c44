#!/usr/bin/env bash
# Starts the game many times in a row on one fresh Xvfb that has no other
# client, the case in which an X server resets whenever its last connection
# closes. Each start runs for a while and is then ended by SIGTERM (status
# 143, a normal run). Nothing is retried: every start that does not reach its
# window counts as a failure. Prints the count of every exit status.
# Usage: start_many.sh <quillon binary> <source dir> [starts] [seconds per start]
# Exit status 0 when every start ran until its timeout, 1 otherwise.
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
# These runs count starts and exit statuses. In the sanitizer build a library
# unloaded at exit sometimes leaves a 112-byte leak report ("unknown module")
# that would turn a status into 1; leaks are the soak's and unit tests' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
binary="$(realpath "$1")"
source_dir="$2"
# shellcheck source=xdisplay.sh
. "$(dirname "$0")/xdisplay.sh"
starts="${3:-200}"
seconds="${4:-1.5}"

work="$(mktemp -d /tmp/quillon-starts-XXXXXX)"
# The player's saved progress is never read or written by a test: its own state folder.
export XDG_STATE_HOME="$work/state"
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

link_game_data "$source_dir" "$work"
cd "$work"

# No client holds the server: the first start meets a server no one has
# connected to yet, and every start after it one whose last client just left.
start_display || { echo "Xvfb did not start"; cat "$work/xvfb.err"; exit 1; }

declare -A counts
failed=0
for i in $(seq 1 "$starts"); do
    rm -f quillon.log
    ALSOFT_DRIVERS=null "$binary" > "$work/game.out" 2>&1 &
    game_pid=$!
    # The log's first line shows that the game has caught SIGTERM from now on;
    # a slow (sanitizer) build may need a while to get there.
    for _ in $(seq 1 100); do
        grep -q "I STARTED" quillon.log 2>/dev/null && break
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.05
    done
    sleep "$seconds"
    kill -TERM "$game_pid" 2>/dev/null
    wait "$game_pid"
    status=$?
    counts[$status]=$((${counts[$status]:-0} + 1))
    # SIGTERM ends a running game after its frame with status 143; an abort
    # is 134 and a start without a window 1.
    if [ "$status" -ne 143 ]; then
        failed=$((failed + 1))
        echo "start $i: status $status: $(head -c 300 "$work/game.out" | tr '\n' ' ')"
    elif [ "$(head -n1 quillon.log | cut -c11-)" != "I STARTED" ] || grep -q "cannot open a window" quillon.log; then
        failed=$((failed + 1))
        echo "start $i: the log is not as a window start leaves it: $(head -c 300 quillon.log | tr '\n' ' ')"
    fi
done
for status in "${!counts[@]}"; do echo "status $status: ${counts[$status]} of $starts"; done
[ "$failed" -eq 0 ] && echo "PASS: $starts starts, none failed" || echo "FAIL: $failed of $starts starts failed"
[ "$failed" -eq 0 ]
