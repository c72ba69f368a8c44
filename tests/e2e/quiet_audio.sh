#!/usr/bin/env bash
# With no display and no sound device (no ALSOFT_DRIVERS to quiet OpenAL),
# every program says the one line it has to say and nothing of the audio
# libraries' search for a device: the game and the window tools one line
# each, the headless tools none.
# Usage: quiet_audio.sh <quillon> <quillon-replay> <quillon-edit> <quillon-lint> <quillon-preview> <source dir>
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
game="$(realpath "$1")"
replay="$(realpath "$2")"
edit="$(realpath "$3")"
lint="$(realpath "$4")"
preview="$(realpath "$5")"
source_dir="$(realpath "$6")"

work="$(mktemp -d /tmp/quillon-quietaudio-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work"
link_game_data "$source_dir" . tests
# The editor gets a copy: without a window it must not write, but if it did...
cp "$source_dir/tests/data/tools/walk.txt" walk.txt
replay_file=tests/data/tools/walk.replay
unset ALSOFT_DRIVERS DISPLAY
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
window_line="cannot open a window: no X display (is DISPLAY set?)"

# check <expected stderr> <command...>
check() {
    local want="$1"
    shift
    timeout 60 "$@" > out.txt 2> err.txt
    [ "$(cat err.txt)" = "$want" ] || fail "$*: stderr had $(wc -l < err.txt) lines: $(head -n 5 err.txt)"
}

check "$window_line" "$game"
check "quillon-replay: $window_line" "$replay" "$replay_file" --watch
check "quillon-replay: $window_line" "$replay" --level walk.txt --watch
check "quillon-replay: $window_line" "$replay" --play walk.txt
check "quillon-edit: $window_line" "$edit" walk.txt
check "" "$replay" "$replay_file"
check "" "$lint" walk.txt
check "" "$preview" walk.txt

[ "$failures" -eq 0 ] || exit 1
echo "PASS: without a display or a sound device every program prints only its own line"
