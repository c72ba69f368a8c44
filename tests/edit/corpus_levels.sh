#!/usr/bin/env bash
# quillon-edit on every level of the fuzz corpus (broken, huge, odd): each
# opens, takes a round of edits (select, change, move, delete, undo, redo,
# a text, a drag, a box's group moved, copied, pasted, duplicated, a brush from
# the palette, typed settings) and saves, with no crash (the sanitizer build
# shows no report on them either).
# Usage (from the repository root): corpus_levels.sh <quillon-edit>
set -u
edit="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(pwd)"
work="$(mktemp -d /tmp/quillon-edit-corpus-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
cat > "$work/edits.script" <<'STEPS'
next
next
more
turn
visible
move 1 1
next
delete
previous
pick-mode
undo
undo
undo
redo
at 40 12
select
place words
type hi
deselect
press 40 12
drag 42 13
release
box 0 0 79 23
move 1 0
copy
at 0 0
paste
duplicate
delete
undo
palette
palette-move 3
palette-pick
press 30 10
deselect
right-click 30 10
field 1
type 7
erase
type -3,4
apply
deselect
right-click 0 0
press 50 5
next
settings
set Wwords hello
deselect
save
yes
STEPS
failures=0
count=0
for level in "$root"/fuzz/corpus/level/*; do
    count=$((count + 1))
    name="$(basename "$level")"
    cp "$level" "$work/level.txt"
    timeout 60 "$edit" --script "$work/edits.script" "$work/level.txt" > "$work/out" 2>&1
    status=$?
    if [ "$status" -gt 1 ] || ! grep -q "^saved " "$work/out"; then
        echo "FAIL: $name: status $status"
        tail -n 3 "$work/out" | sed 's/^/    /'
        failures=$((failures + 1))
    fi
done
[ "$count" -gt 0 ] || { echo "FAIL: no corpus levels"; exit 1; }
echo "$count corpus levels edited and saved, $failures failed"
exit "$failures"
