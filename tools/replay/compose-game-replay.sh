#!/usr/bin/env bash
# Writes the whole-game replay from the 24 level replays: Enter on the title
# (the replay runner taps it with the first frame), then each level's keys up
# to the frame in which its exit is reached, in play order. The result is
# played once to check it reaches the game-over picture with no death.
# Usage: tools/replay/compose-game-replay.sh <quillon-replay binary>   (from the repository root)
set -euo pipefail
replay_tool="$1"
folder="Resources/levels/replays"
out="$folder/game.replay"
runs="$(mktemp)"
trap 'rm -f "$runs"' EXIT

total=0
while IFS= read -r level; do
    name="$(basename "$level" .txt)"
    file="$folder/$name.replay"
    [ -f "$file" ] || { echo "no replay for $level" >&2; exit 1; }
    result="$("$replay_tool" "$file")" || { echo "$file does not pass:" >&2; echo "$result" >&2; exit 1; }
    exit_frame="$(sed -n 's/^exit reached at frame \([0-9]*\)$/\1/p' <<< "$result")"
    # Keep the runs up to and including the exit frame.
    awk -v keep="$exit_frame" '
        /^[0-9]+ / { if (keep <= 0) next
                     n = $1 + 0; if (n > keep) n = keep; keep -= n
                     $1 = n; print }' "$file" >> "$runs"
    total=$((total + exit_frame))
    echo "$name: $exit_frame frames"
done < <("$replay_tool" --levels)

{
    echo "# The whole game from the title: Enter, then every level's solution up to its exit."
    echo "# Made by tools/replay/compose-game-replay.sh from the level replays; do not edit by hand."
    echo "level game"
    echo "hash 0"
    echo "limit $((total + 120))"
    cat "$runs"
} > "$out"
"$replay_tool" --rehash "$out"
