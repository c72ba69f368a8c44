#!/usr/bin/env bash
# How forgiving a level is of the moment the player starts: the replay is
# played with every one of its inputs delayed by w frames (the player waits
# w frames longer at the spawn), for w = 0..max-wait, and at least min-wins
# of those plays must still reach the exit with no death. Prints the plays
# as a line of + (win) and . (not) and the count.
# Usage (from the repository root):
#   start_wait_sweep.sh <quillon-replay> <file.replay> <max-wait> <min-wins>
set -uo pipefail
replay_tool="$1" replay="$2" max_wait="$3" min_wins="$4"
if ! grep -q '^limit ' "$replay"; then
    echo "FAIL: $replay has no limit line"
    exit 1
fi
work="$(mktemp -d /tmp/quillon-wait-XXXXXX)"
trap 'rm -rf "$work"' EXIT
wins=0 plays=0 line=""
for ((wait = 0; wait <= max_wait; ++wait)); do
    # An idle run of w frames before the first run; the limit grows with it.
    awk -v w="$wait" '
        /^limit / { print "limit " ($2 + w); next }
        /^[0-9]+ / && !started { if (w > 0) print w " -"; started = 1 }
        { print }' "$replay" > "$work/delayed.replay"
    plays=$((plays + 1))
    if "$replay_tool" "$work/delayed.replay" > /dev/null 2>&1; then
        wins=$((wins + 1)) line="$line+"
    else
        line="$line."
    fi
done
echo "$replay: starting waits 0..$max_wait: $line"
echo "$wins of $plays starts win (at least $min_wins needed)"
[ "$wins" -ge "$min_wins" ]
