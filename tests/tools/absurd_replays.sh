#!/usr/bin/env bash
# The tools that play against replays a level author writes by mistake or a
# hostile user writes on purpose: absurd run lengths and limits, a line that
# names one key millions of times, a folder without the sprites, a --rehash
# of a replay the changed level breaks. Each answers at once, with the
# reason and the right status, and changes no file it was not asked to.
# Usage (from the repository root): absurd_replays.sh <bin folder>
set -u
bin="$(cd "$1" && pwd)"
root="$(pwd)"
work="$(mktemp -d /tmp/quillon-absurd-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
# shellcheck source=../support/expect.sh
. "$(dirname "$0")/../support/expect.sh"

pit="tests/data/explore/pit.txt"
pithash="$(sed -n 's/^hash //p' tests/data/explore/pit.replay)"
replay_of() { # <file> <limit> <runs...>
    local file="$1" limit="$2"
    shift 2
    printf 'level %s\nhash %s\nlimit %s\n' "$pit" "$pithash" "$limit" > "$file"
    printf '%s\n' "$@" >> "$file"
}

echo "-- absurd lengths: refused, or bounded by the budget"
replay_of "$work/three.replay" 200 "999999999 -" "999999999 D" "999999999 -"
expect 2 "its runs last more than 100000000 frames" "$bin/quillon-explore" --budget 1000 --out "$work/out" "$work/three.replay"
replay_of "$work/limit.replay" 999999999 "10 -"
expect 2 "does not reach the exit within the budget of 1000 frames" "$bin/quillon-explore" --budget 1000 --out "$work/out" "$work/limit.replay"
# Runs long but within bounds: only the frames a play can reach are planned.
replay_of "$work/idle.replay" 200 "10 -" "8 D" "1 D Space" "99999900 D"
expect 0 "explored" "$bin/quillon-explore" --windows --budget 2000 --out "$work/out" "$work/idle.replay"
replay_of "$work/from.replay" 200 "99999999 -"
expect 2 "its runs last more than the budget of 1000 frames" "$bin/quillon-explore" --budget 1000 --out "$work/out" --from "$work/from.replay" tests/data/explore/pit.replay

echo "-- one mistake repeated: a few lines and a count"
{
    printf 'level %s\nhash %s\nlimit 200\n2' "$pit" "$pithash"
    head -c 200000 /dev/zero | tr '\0' 'D' | sed 's/D/ D/g'
    printf '\n'
} > "$work/flood.replay"
expect 2 "key D named twice (199996 more times)" "$bin/quillon-replay" "$work/flood.replay"
expect 2 "key D named twice (199996 more times)" "$bin/quillon-explore" --out "$work/out" "$work/flood.replay"
lines="$("$bin/quillon-replay" "$work/flood.replay" 2>&1 | wc -l)"
[ "$lines" -le 5 ] || { echo "FAIL: quillon-replay printed $lines lines for one repeated mistake"; failures=$((failures + 1)); }

echo "-- no sprites: every tool that plays refuses (2) and names them"
bare="$work/bare"
mkdir -p "$bare/tests/data/explore" "$bare/Resources/levels/replays" "$bare/fuzz/corpus/level"
cp tests/data/explore/pit.txt tests/data/explore/pit.replay "$bare/tests/data/explore/"
cp tests/data/explore/pit.txt "$bare/fuzz/corpus/level/"
cp "Resources/levels/Alpha Level 1.txt" "$bare/Resources/levels/"
cp "Resources/levels/replays/Alpha Level 1.replay" "$bare/Resources/levels/replays/"
(
    cd "$bare" || exit 1
    failures=0
    sprites="cannot load 19 of the 19 sprites (Resources/sprites/"
    expect 2 "$sprites" "$bin/quillon-replay" tests/data/explore/pit.replay
    expect 2 "$sprites" "$bin/quillon-explore" --budget 1000 --out "$work/out" tests/data/explore/pit.replay
    expect 2 "$sprites" "$bin/quillon-soak" --frames 100 --root "$bare"
    expect 2 "$sprites" "$bin/quillon-collisions" --search scan --level-frames 10 --soak-frames 10
    exit $failures
)
failures=$((failures + $?))

echo "-- --rehash writes the new hash only after a play that reaches the goal"
sed 's/^fin 30,18$/fin 70,18/' tests/data/tools/walk.txt > "$work/moved.txt"
cp tests/data/tools/walk.txt "$work/walk.txt"
for level in moved walk; do
    printf '# made for the level before its change\nlevel %s\nhash f3316d587c795cc5\nlimit 200\n10 -\n40 D\n' \
        "$work/$level.txt" > "$work/$level.replay"
    cp "$work/$level.replay" "$work/$level.orig"
done
expect 3 "STALE: " "$bin/quillon-replay" "$work/moved.replay"
expect 1 "is not rewritten, the file is unchanged" "$bin/quillon-replay" --rehash "$work/moved.replay"
cmp -s "$work/moved.replay" "$work/moved.orig" || { echo "FAIL: the failed --rehash changed the replay"; failures=$((failures + 1)); }
expect 3 "STALE: " "$bin/quillon-replay" "$work/moved.replay"
# The level that still works: the STALE message's advice, followed.
expect 0 "set to f3316d587c795cc4" "$bin/quillon-replay" --rehash "$work/walk.replay"
expect 0 "exit reached at frame 39" "$bin/quillon-replay" "$work/walk.replay"
ls -A "$work" | grep -q '\.tmp-' && { echo "FAIL: a temporary file was left behind"; failures=$((failures + 1)); }

if [ $failures -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "every absurd replay was answered at once"
