#!/usr/bin/env bash
# Without a sound device (OpenAL given a driver list that names none) a whole
# replay with sounds prints no OpenAL error report, plays to the same outcome,
# and its log says it once; with the null driver the log says nothing of it.
# Usage: no_audio_device.sh <quillon-replay binary> <source dir>
set -uo pipefail
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
replay="$(realpath "$1")"
source_dir="$2"
work="$(mktemp -d /tmp/quillon-noaudio-XXXXXX)"
trap 'rm -rf "$work"' EXIT
link_game_data "$source_dir" "$work"
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The whole game: every sound is loaded and many are played.
game="Resources/levels/replays/game.replay"

ALSOFT_DRIVERS=none timeout 300 "$replay" "$game" > none.out 2> none.err
[ ! -s none.err ] || fail "standard error without a device: $(wc -l < none.err) lines, first: $(head -n3 none.err)"
[ "$(grep -c 'no audio device' quillon-replay.log)" -eq 1 ] || fail "the log: $(cut -c11- quillon-replay.log | sort | uniq -c)"

ALSOFT_DRIVERS=null timeout 300 "$replay" "$game" > null.out 2> null.err
grep -q 'no audio device' quillon-replay.log && fail "the null driver was reported as no device"
cmp -s none.out null.out || fail "the outcome differs without a device: $(cat none.out) / $(cat null.out)"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: no device, one log line and no OpenAL reports; same outcome as with the null driver"
