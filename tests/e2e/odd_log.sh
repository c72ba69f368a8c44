#!/usr/bin/env bash
# A log place that cannot be used: a FIFO or a directory where the log would
# be, or a state folder that is a file. No program blocks on it (the game
# used to hang in its open, deaf to the first SIGTERM); each says so once on
# stderr and runs on. The tools write their own log and never touch the
# game's "quillon.log".
# Usage: odd_log.sh <quillon> <quillon-replay> <quillon-lint> <quillon-preview> <source dir>
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
game="$(realpath "$1")"
replay="$(realpath "$2")"
lint="$(realpath "$3")"
preview="$(realpath "$4")"
source_dir="$(realpath "$5")"

work="$(mktemp -d /tmp/quillon-oddlog-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work"
link_game_data "$source_dir" . tests
export ALSOFT_DRIVERS=null
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
no_display="cannot open a window: no X display (is DISPLAY set?)"
level=tests/data/tools/walk.txt

# run <log name> <expected status> <command...>: the status, and stderr in err.txt
run() {
    local log="$1" want="$2"
    shift 2
    # Before the mend a FIFO log blocked here, and the game sat out the first
    # SIGTERM too (its open restarted): a timeout, then a kill, is a failure.
    timeout -k 5 20 env -u DISPLAY "$@" > out.txt 2> err.txt
    local status=$?
    [ "$status" -eq "$want" ] || fail "$log, $*: status $status, wanted $want: $(head -c 300 err.txt)"
    [ "$(grep -c "cannot write the log $log: not a regular file; running without a log" err.txt)" -eq 1 ] ||
        fail "$log, $*: stderr did not say it once: $(cat err.txt)"
}

for kind in fifo directory; do
    for program in quillon quillon-lint quillon-preview quillon-replay; do
        rm -rf "$program.log"
        if [ "$kind" = fifo ]; then mkfifo "$program.log"; else mkdir "$program.log"; fi
    done
    run quillon.log 1 "$game"
    grep -qxF "$no_display" err.txt || fail "$kind: the game did not go on to its window: $(cat err.txt)"
    run quillon-lint.log 0 "$lint" "$level"
    run quillon-preview.log 0 "$preview" "$level"
    [ "$(wc -l < out.txt)" -eq 24 ] || fail "$kind: the preview printed $(wc -l < out.txt) lines"
    run quillon-replay.log 0 "$replay" tests/data/tools/walk.replay
done
rm -rf ./*.log

# The state folder is a file: the line names the path it could not write.
mkdir elsewhere && echo "not a folder" > state
(cd elsewhere && timeout -k 5 20 env -u DISPLAY XDG_STATE_HOME="$work/state" QUILLON_DATA_DIR="$work" "$game" \
    > ../out.txt 2> ../err.txt)
[ "$(head -n1 err.txt)" = "quillon: cannot write the log $work/state/quillon/quillon.log: Not a directory; running without a log" ] ||
    fail "a state folder that is a file: $(cat err.txt)"
[ "$(wc -l < err.txt)" -eq 2 ] && [ "$(tail -n1 err.txt)" = "$no_display" ] || fail "then: $(cat err.txt)"
# No HOME and no XDG_STATE_HOME: said once, the game goes on.
(cd elsewhere && timeout -k 5 20 env -u DISPLAY -u HOME -u XDG_STATE_HOME QUILLON_DATA_DIR="$work" "$game" \
    > ../out.txt 2> ../err.txt)
[ "$(head -n1 err.txt)" = "quillon: no place for the log (neither XDG_STATE_HOME nor HOME is set); running without a log" ] &&
    [ "$(wc -l < err.txt)" -eq 2 ] || fail "no HOME: $(cat err.txt)"

# The tools never empty the game's log; each writes its own.
echo "a player's log" > quillon.log
timeout 60 "$lint" "$level" > /dev/null 2>&1
timeout 60 "$preview" "$level" > /dev/null 2>&1
timeout 60 "$replay" tests/data/tools/walk.replay > /dev/null 2>&1
[ "$(cat quillon.log)" = "a player's log" ] || fail "a tool changed quillon.log: $(cat quillon.log)"
for program in quillon-lint quillon-preview quillon-replay; do
    [ "$(head -n1 "$program.log" 2>/dev/null | cut -c11-)" = "I STARTED" ] ||
        fail "$program wrote no log of its own: $(cat "$program.log" 2>/dev/null)"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: a FIFO or directory log blocks nothing and is said once; a bad state folder is named; tools keep their own log"
