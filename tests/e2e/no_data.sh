#!/usr/bin/env bash
# Without its data the game says where it looked and how to point it at the
# data, on one line of stderr and in the log, and exits with status 1 before
# opening a window. QUILLON_DATA_DIR wins over the working directory, and an
# empty "Resources" folder is not the data. Run with no display: a game that
# found its data stops at the window instead, with its own line.
# Usage: no_data.sh <quillon binary> <source dir>
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
game="$(realpath "$1")"
source_dir="$(realpath "$2")"

work="$(mktemp -d /tmp/quillon-nodata-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/empty" "$work/bare/Resources/sprites" "$work/home" "$work/data"
link_game_data "$source_dir" "$work/data"
export ALSOFT_DRIVERS=null
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
no_display="cannot open a window: no X display (is DISPLAY set?)"
state_log="$work/home/.local/state/quillon/quillon.log"

# check <name> <folder> <expected status> <pieces of the one stderr line, |-separated> <env...>
check() {
    local name="$1" folder="$2" want_status="$3" pieces="$4"
    shift 4
    rm -f "$state_log" "$folder/quillon.log"
    (cd "$folder" && timeout 20 env -u DISPLAY -u XDG_STATE_HOME -u QUILLON_DATA_DIR HOME="$work/home" "$@" \
        "$game" > "$work/out.txt" 2> "$work/err.txt")
    local status=$?
    [ "$status" -eq "$want_status" ] || fail "$name: status $status, wanted $want_status"
    [ "$(wc -l < "$work/err.txt")" -eq 1 ] || fail "$name: stderr was not one line: $(cat "$work/err.txt")"
    local piece
    IFS='|' read -r -a wanted <<< "$pieces"
    for piece in "${wanted[@]}"; do
        grep -qF -- "$piece" "$work/err.txt" || fail "$name: stderr lacks '$piece': $(cat "$work/err.txt")"
    done
    local log="$state_log"
    [ -f "$folder/quillon.log" ] && log="$folder/quillon.log"
    grep -qF -- "$(cat "$work/err.txt")" "$log" 2>/dev/null || fail "$name: the log $log lacks the line: $(cat "$log" 2>/dev/null)"
}

check "QUILLON_DATA_DIR names nothing" "$work/data" 1 \
    "\$QUILLON_DATA_DIR (/nonexistent)|QUILLON_DATA_DIR to" QUILLON_DATA_DIR=/nonexistent
check "an empty Resources folder, no installed data" "$work/bare" 1 "$work/bare|QUILLON_DATA_DIR to"
check "an empty folder, no installed data" "$work/empty" 1 "$work/empty|QUILLON_DATA_DIR to"
# An explicit data directory wins over an empty Resources folder here.
check "QUILLON_DATA_DIR over an empty Resources folder" "$work/bare" 1 "$no_display" \
    QUILLON_DATA_DIR="$work/data"
[ -e "$work/bare/quillon.log" ] && fail "the game wrote its log into a folder it does not read"
# A folder with the data: unchanged, the log stays there.
check "the data here" "$work/data" 1 "$no_display"
[ -f "$work/data/quillon.log" ] || fail "the data here: no quillon.log beside the data"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: no data is said on stderr and in the log with status 1; QUILLON_DATA_DIR wins; empty Resources is no data"
