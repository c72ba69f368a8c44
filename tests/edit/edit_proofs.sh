#!/usr/bin/env bash
# The editor's proof loop without a window: a level outside the game's
# Resources/ gets its proof beside it (or in --proofs), naming the level so
# that quillon-replay plays it from another data folder; the proof's
# declarations are edited in place; a save that changes the level says at
# once whether the proof still wins.
# Usage (from the repository root): edit_proofs.sh <quillon-edit> <quillon-replay>
set -u
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
edit="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
replay="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
root="$(pwd)"
data="$root/tests/data/edit"
work="$(mktemp -d /tmp/quillon-edit-proofs-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
# shellcheck source=../support/expect.sh
. "$(dirname "$0")/../support/expect.sh"
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Two data folders: the author edits in one, the proof is played in the other.
mkdir "$work/game" "$work/other" "$work/t"
link_game_data_own_levels "$root" "$work/game"
link_game_data "$root" "$work/other"
cp "$data/door.txt" "$work/t/Mine.txt"
proof="$work/t/replays/Mine.replay"
printf 'test-play %s\nyes\n' "$data/door-keys.replay" > "$work/play.script"

echo "-- a level outside Resources/: the proof beside it, naming the level absolutely"
cd "$work/game" || exit 1
expect 0 "proof saved: ../t/replays/Mine.replay" "$edit" --script ../play.script ../t/Mine.txt
grep -qx "level $work/t/Mine.txt" "$proof" || fail "the proof names: $(grep '^level' "$proof")"
[ -z "$(ls -A Resources/levels/replays)" ] || fail "a proof went to the data folder: $(ls Resources/levels/replays)"
cd "$work/other" || exit 1
expect 0 "exit reached at frame 67" "$replay" "$proof"
expect 0 "exit reached at frame 67" "$replay" ../t/replays/Mine.replay

echo "-- --proofs puts it in the folder named"
mkdir "$work/proofs"
cd "$work/game" || exit 1
expect 0 "proof saved: $work/proofs/Mine.replay" "$edit" --script ../play.script --proofs "$work/proofs" ../t/Mine.txt
cd "$work/other" || exit 1
expect 0 "exit reached at frame 67" "$replay" "$work/proofs/Mine.replay"

echo "-- declarations: added, changed, removed in place; the rest kept"
cd "$work/game" || exit 1
printf '# Walk right over the button.\n' > "$work/words"
cat "$work/words" "$proof" > "$work/t/with-words" && mv "$work/t/with-words" "$proof"
cp "$proof" "$work/before"
cat > "$work/declare.script" <<'STEPS'
declare requires: button 20,21
trap-ok 44 18 41 15 the room behind the door
declare requires: key F
declaration-change 3 requires: spring
declaration-remove 3
declare trap-ok: 1,1 2,2
declarations
STEPS
expect 1 "line 6: proof unchanged" "$edit" --script ../declare.script ../t/Mine.txt
printf 'declarations\n' > "$work/list.script"
expect 0 "  2 trap-ok: 41,15 44,18 the room behind the door" "$edit" --script ../list.script ../t/Mine.txt
# The file is the old one with the two declarations after its words.
{ head -n 2 "$work/before"; printf '# requires: button 20,21\n# trap-ok: 41,15 44,18 the room behind the door\n'
  tail -n +3 "$work/before"; } > "$work/expected"
cmp -s "$proof" "$work/expected" || fail "the proof's lines: $(diff "$work/expected" "$proof")"
cd "$work/other" || exit 1
expect 0 "exit reached at frame 67" "$replay" "$proof"

echo "-- after a save that changes the level: the verdict at once"
cd "$work/game" || exit 1
printf 'at 2 2\nplace cube\nsave\n' > "$work/aside.script"
expect 0 "the proof still wins (frame 67); its hash is stale" "$edit" --script ../aside.script ../t/Mine.txt
printf 'at 30 21\nplace spike\nsave\n' > "$work/spike.script"
expect 0 "the proof no longer reaches the exit: it dies at frame 29" "$edit" --script ../spike.script ../t/Mine.txt
printf 'watch-proof\n' > "$work/watch.script"
expect 0 "watched: the proof does not reach the exit" "$edit" --script ../watch.script ../t/Mine.txt
cp "$data/door.txt" "$work/t/New.txt"
expect 0 "saved ../t/New.txt" "$edit" --script ../aside.script --picture ../new.picture ../t/New.txt
grep -q "saved ../t/New.txt; no proof yet" "$work/new.picture" || fail "no word of the missing proof: $(tail -n 2 "$work/new.picture")"
# A save that changes nothing plays nothing.
printf 'save\n' > "$work/same.script"
out="$("$edit" --script ../same.script ../t/Mine.txt 2>&1)"
[[ "$out" == *"proof"* ]] && fail "an unchanged save judged the proof: $out"

[ "$failures" -eq 0 ] && echo "all passed"
