#!/usr/bin/env bash
# quillon-edit without a window, driven by scripts: the scripted edits write
# exactly the committed fixtures, and a scripted test-play of the door offers a
# proof that quillon-replay accepts, which is never overwritten unasked.
# Usage (from the repository root): scripted_edit.sh <quillon-edit> <quillon-replay>
set -u
# shellcheck source=../support/game_data.sh
. "$(dirname "$0")/../support/game_data.sh"
edit="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
replay="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
root="$(pwd)"
data="$root/tests/data/edit"
work="$(mktemp -d /tmp/quillon-edit-script-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "-- the scripted edit writes the fixture"
"$edit" --script "$data/door.script" "$work/door.txt" > "$work/out" 2>&1 || fail "door.script: $(cat "$work/out")"
cmp "$work/door.txt" "$data/door.txt" || fail "door.txt differs from the fixture"

echo "-- several selected, copied, pasted, duplicated and moved: the fixture"
cp "$data/door.txt" "$work/group.txt"
"$edit" --script "$data/group.script" "$work/group.txt" > "$work/out" 2>&1 || fail "group.script: $(cat "$work/out")"
cmp "$work/group.txt" "$data/group.txt" || fail "group.txt differs from the fixture: $(diff "$work/group.txt" "$data/group.txt" | head -n 6)"

echo "-- a scripted test-play offers the proof; it replays"
# A folder laid out as the game's, with a replays folder of its own.
game="$work/game"
link_game_data_own_levels "$root" "$game"
cp "$data/door.txt" "$game/Resources/levels/My Door.txt"
proof="$game/Resources/levels/replays/My Door.replay"
cd "$game" || exit 1
printf 'test-play %s\nyes\n' "$data/door-keys.replay" > play.script
"$edit" --script play.script "Resources/levels/My Door.txt" > out 2>&1 || fail "test-play: $(cat out)"
grep -q "Clean run" out || fail "no proof offered: $(cat out)"
[ -f "$proof" ] || fail "no proof written"
grep -qx "level Resources/levels/My Door.txt" "$proof" || fail "the proof names another level: $(grep level "$proof")"
"$replay" "$proof" > replayed 2>&1 || fail "quillon-replay refuses the proof: $(cat replayed)"
grep -q "exit reached at frame 67" replayed || fail "the proof reaches the exit elsewhere: $(cat replayed)"
cp "$proof" proof.first

echo "-- an existing proof is kept unless the author says yes"
# Another run: a step right, a pause, then on (its proof differs).
printf 'level x\nhash 0\nlimit 200\n10 D\n5 -\n80 D\n' > other.replay
printf 'test-play other.replay\nyes\nno\n' > keep.script
"$edit" --script keep.script "Resources/levels/My Door.txt" > out 2>&1 || fail "keep: $(cat out)"
grep -q "exists already" out || fail "not asked before overwriting: $(cat out)"
cmp -s "$proof" proof.first || fail "the proof was overwritten although the answer was no"
printf 'test-play other.replay\nyes\nyes\n' > overwrite.script
"$edit" --script overwrite.script "Resources/levels/My Door.txt" > out 2>&1 || fail "overwrite: $(cat out)"
cmp -s "$proof" proof.first && fail "the proof was not overwritten although the answer was yes"
"$replay" "$proof" > replayed 2>&1 || fail "quillon-replay refuses the second proof: $(cat replayed)"

echo "-- a play from the cursor proves nothing and offers nothing"
cp "$proof" proof.second
printf 'at 10 19\ntest-play-here %s\n' "$data/door-keys.replay" > here.script
"$edit" --script here.script "Resources/levels/My Door.txt" > out 2>&1 || fail "from the cursor: $(cat out)"
grep -q "a proof starts at the spawn" out || fail "no word on the proof: $(cat out)"
cmp -s "$proof" proof.second || fail "a play from the cursor changed the proof"

echo "-- a save after a test-play writes the same header as one without"
# The Player walked in the play; the header is the level's first picture,
# where it stands on its first frame.
cp "Resources/levels/My Door.txt" plain.txt
cp "Resources/levels/My Door.txt" played.txt
printf 'at 10 10\nplace cube\nsave\n' > plain.script
printf 'test-play %s\nno\nat 10 10\nplace cube\nsave\n' "$data/door-keys.replay" > played.script
"$edit" --script plain.script plain.txt > out 2>&1 || fail "plain save: $(cat out)"
"$edit" --script played.script played.txt > out 2>&1 || fail "save after a play: $(cat out)"
cmp -s plain.txt played.txt || fail "the save after a test-play differs: $(diff plain.txt played.txt | head -n 6)"

echo "-- a script the editor does not understand runs nothing"
printf 'place cube\nsave\nplace ladder-of-doom\njump\n' > bad.script
"$edit" --script bad.script new.txt > out 2>&1
status=$?
[ "$status" -eq 2 ] || fail "bad script: status $status"
grep -q 'line 4: unknown step "jump"' out || fail "bad script: $(cat out)"
[ -e new.txt ] && fail "a bad script wrote its level"

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
