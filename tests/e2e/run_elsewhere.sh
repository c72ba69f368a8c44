#!/usr/bin/env bash
# The game started from a folder without its data: it reads the data directory
# named by QUILLON_DATA_DIR and writes its log in the user's state directory,
# never in the working directory. With no display it stops at once (status 1)
# and the log says why. --version and --help answer without a display.
# Usage: run_elsewhere.sh <quillon binary> <source dir> <version>
set -uo pipefail
game="$(realpath "$1")"
source_dir="$(realpath "$2")"
version="$3"

work="$(mktemp -d /tmp/quillon-elsewhere-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/cwd" "$work/home"
cd "$work/cwd"
export ALSOFT_DRIVERS=null
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
no_display="cannot open a window: no X display (is DISPLAY set?)"

# check <name> <expected log path> <env assignments...>
check() {
    local name="$1" log="$2"
    shift 2
    timeout 20 env -u DISPLAY -u XDG_STATE_HOME HOME="$work/home" QUILLON_DATA_DIR="$source_dir" "$@" "$game" \
        > out.txt 2> err.txt
    local status=$?
    [ "$status" -eq 1 ] || fail "$name: status $status, wanted 1"
    [ "$(cat err.txt)" = "$no_display" ] || fail "$name: stderr was: $(cat err.txt)"
    [ "$(cut -c11- "$log" 2>/dev/null)" = "I STARTED
$no_display" ] || fail "$name: the log at $log was: $(cat "$log" 2>/dev/null)"
    [ -z "$(ls -A .)" ] || [ "$(ls -A .)" = "$(printf 'err.txt\nout.txt')" ] ||
        fail "$name: the working directory got: $(ls -A .)"
    rm -f out.txt err.txt
}
check "HOME" "$work/home/.local/state/quillon/quillon.log"
check "XDG_STATE_HOME" "$work/state/quillon/quillon.log" XDG_STATE_HOME="$work/state"

[ "$(env -u DISPLAY "$game" --version)" = "quillon $version" ] || fail "--version said: $("$game" --version)"
env -u DISPLAY "$game" --help | grep -q '^Usage: quillon' || fail "--help said: $("$game" --help)"
[ -z "$(ls -A .)" ] || fail "--help or --version left: $(ls -A .)"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: data from QUILLON_DATA_DIR, log in the state directory, --version and --help answer"
