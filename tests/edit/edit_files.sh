#!/usr/bin/env bash
# quillon-edit against hostile files: a directory, a FIFO, an unreadable
# file, a missing one (a new level), a read-only folder and a full disk
# (the save fails, says why, leaves the old file whole and nothing behind),
# and levels with every error the loader reports (opened, the broken
# records shown as such, kept byte for byte when saved).
# Usage (from the repository root): edit_files.sh <quillon-edit>
set -u
edit="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(pwd)"
data="$root/tests/data/edit"
work="$(mktemp -d /tmp/quillon-edit-files-XXXXXX)"
mounted=""
cleanup() {
    [ -n "$mounted" ] && umount "$mounted"
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export ALSOFT_DRIVERS=null
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# shellcheck source=../support/expect.sh
. "$(dirname "$0")/../support/expect.sh"
# alone <folder>: holds nothing but the files named after it (no temporary left).
alone() {
    local folder="$1"
    shift
    local left
    left="$(cd "$folder" && ls -A | sort | tr '\n' ' ')"
    [ "$left" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ] || fail "$folder holds: $left"
}

printf 'at 30 10\nplace cube\nsave\n' > "$work/cube.script"
# For levels the lint finds fault with: save anyway.
printf 'at 30 10\nplace cube\nsave\nyes\n' > "$work/cube-anyway.script"

echo "-- paths that are not readable files: status 2, nothing written"
mkdir "$work/folder.txt"
expect 2 "is a directory" "$edit" --script "$work/cube.script" "$work/folder.txt"
mkfifo "$work/fifo.txt"
expect 2 "quillon-edit: $work/fifo.txt:" "$edit" --script "$work/cube.script" "$work/fifo.txt"
expect 2 "no such file" "$edit" --script "$work/missing.script" "$work/fifo.txt"
alone "$work" cube-anyway.script cube.script fifo.txt folder.txt

echo "-- without the game's data: refused as the preview refuses, nothing written"
cp "$data/door.txt" "$work/door.txt"
(cd "$work" && expect 2 "quillon-edit: cannot load 19 of the 19 sprites" "$edit" --script cube.script door.txt)
cmp -s "$work/door.txt" "$data/door.txt" || fail "a level saved without the sprites"
rm "$work/door.txt"
alone "$work" cube-anyway.script cube.script fifo.txt folder.txt

echo "-- a picture that cannot be written: status 1 and why"
expect 1 "$work/folder.txt is a directory" "$edit" --script "$work/cube.script" --picture "$work/folder.txt" "$work/pic.txt"
# Each from a new level: a second cube on the first would fail the save instead.
rm -f "$work/pic.txt"
expect 1 "/dev/full is not a regular file" "$edit" --script "$work/cube.script" --picture /dev/full "$work/pic.txt"
rm -f "$work/pic.txt"

echo "-- a missing file starts a new level, saved when asked"
expect 0 "saved $work/new.txt" "$edit" --script "$work/cube.script" "$work/new.txt"
grep -qx "cpos 30,10" "$work/new.txt" || fail "the new level lacks its cube"
[ "$(tail -c 3 "$work/new.txt")" = "eoc" ] || fail "the new level does not end at its last end token"

echo "-- a level with every error the loader reports opens and keeps them"
for level in broken.txt noeol.txt; do
    cp "$data/$level" "$work/$level"
    printf 'cursor 0 0\n' > "$work/look.script"
    expect 0 "" "$edit" --script "$work/look.script" --picture "$work/screen.txt" "$work/$level"
    said="not understood (PgDn finds them)"
    [ "$level" = noeol.txt ] && said='line 25 is not "eol"'
    grep -qF "$said" "$work/screen.txt" || fail "$level: the status line does not say so"
    # Saved unchanged (the lint's questions answered yes): everything from
    # "eol" on is as it was (a short header is drawn afresh at full length,
    # which puts "eol" on line 25, as quillon-preview --write-header does).
    answer=yes
    [ "$level" = noeol.txt ] && answer=""
    printf 'save\n%s\n' "$answer" > "$work/save.script"
    expect 0 "saved" "$edit" --script "$work/save.script" "$work/$level"
    cmp -s <(sed -n '/^eol$/,$p' "$work/$level") <(sed -n '/^eol$/,$p' "$data/$level") ||
        fail "$level: the body changed"
    [ "$(sed -n 25p "$work/$level")" = eol ] || fail "$level: line 25 is not eol"
done
# An edit among broken records keeps them too.
cp "$data/broken.txt" "$work/edited.txt"
expect 0 "saved" "$edit" --script "$work/cube-anyway.script" "$work/edited.txt"
for line in Moving "mlength 3" "btime fast" eox "Words Hello" "pos 60,10"; do
    grep -qx "$line" "$work/edited.txt" || fail "the broken line \"$line\" was lost"
done

echo "-- a save that fails leaves the old file whole and says why"
mkdir "$work/ro"
cp "$data/door.txt" "$work/ro/door.txt"
chmod 666 "$work/ro/door.txt"
chmod 555 "$work/ro"
chmod 755 "$work"
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
if [ ${#as_user[@]} -gt 0 ] && ! command -v setpriv >/dev/null; then
    echo "skipped: running as root without setpriv"
elif ! "${as_user[@]}" test -r "$root/Resources/sprites/player-spr.txt"; then
    echo "skipped: the unprivileged user cannot read the repository"
else
    chmod 644 "$work/cube.script" "$work/cube-anyway.script"
    expect 1 "not saved: " "${as_user[@]}" "$edit" --script "$work/cube.script" "$work/ro/door.txt"
    cmp -s "$work/ro/door.txt" "$data/door.txt" || fail "the read-only folder's level changed"
    alone "$work/ro" door.txt
    # Unreadable: refused before anything is written.
    chmod 755 "$work/ro"
    chmod 000 "$work/ro/door.txt"
    expect 2 "Permission denied" "${as_user[@]}" "$edit" --script "$work/cube.script" "$work/ro/door.txt"
    chmod 644 "$work/ro/door.txt"
fi
chmod 755 "$work/ro"

mkdir "$work/full"
if mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
    mounted="$work/full"
    cp "$data/door.txt" "$work/full/door.txt"
    dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null
    expect 1 "No space left on device" "$edit" --script "$work/cube.script" "$work/full/door.txt"
    cmp -s "$work/full/door.txt" "$data/door.txt" || fail "the full disk's level changed"
    alone "$work/full" door.txt filler
else
    echo "skipped: mounting a tmpfs is not permitted here"
fi

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
