#!/usr/bin/env bash
# The level tools against hostile inputs: paths that are directories, FIFOs
# or missing, a wrong working folder, an output folder that is missing or
# read-only, writes cut short by the file size limit and by a full disk.
# Every refusal must give a reason, a non-zero status, and leave the files
# as they were (no temporary file behind).
# Usage (from the repository root): hostile_inputs.sh <bin folder>
set -u
bin="$(cd "$1" && pwd)"
root="$(pwd)"
preview="$bin/quillon-preview" lint="$bin/quillon-lint" replay="$bin/quillon-replay"
work="$(mktemp -d /tmp/quillon-hostile-XXXXXX)"
mounted=""
cleanup() {
    [ -n "$mounted" ] && umount "$mounted"
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export ALSOFT_DRIVERS=null
# shellcheck source=../support/expect.sh
. "$(dirname "$0")/../support/expect.sh"

# same <file> <copy>: the file is byte for byte its copy, and no temporary
# file is left next to it.
same() {
    if ! cmp -s "$1" "$2"; then
        echo "FAIL: $1 was changed"
        failures=$((failures + 1))
    fi
    if ls -A "$(dirname "$1")" | grep -q '\.tmp-'; then
        echo "FAIL: a temporary file was left next to $1"
        failures=$((failures + 1))
    fi
}

level="$work/level.txt"
cp tests/data/tools/walk.txt "$level"
printf 'stale header\n' > "$work/stale.txt"
tail -n +2 "$level" >> "$work/stale.txt"
cp "$work/stale.txt" "$work/stale.orig"
# A line feed after the last line: a note that quillon-lint --fix removes.
cp "$level" "$work/feed.txt"
printf '\n' >> "$work/feed.txt"
cp "$work/feed.txt" "$work/feed.orig"
mkdir "$work/adir.txt" "$work/adir.replay" "$work/replays"
mkfifo "$work/fifo.txt"
hash="$(sed -n 's/^hash //p' tests/data/tools/walk.replay)"
printf 'level %s\nhash %s\nlimit 200\n10 -\n40 D\n' "$level" "$hash" > "$work/abs.replay"
printf 'level %s\nhash %s\nlimit 5\n1 -\n' "$work/adir.txt" "$hash" > "$work/dirlevel.replay"
printf 'level %s\nhash %s\nlimit 5\n1 -\n' "$work/missing.txt" "$hash" > "$work/missing.replay"
printf 'level %s\nhash 1\nlimit 200\n10 -\n40 D\n' "$level" > "$work/stale.replay"
cp "$work/stale.replay" "$work/stale.replay.orig"
mkdir "$work/replays/sub.replay"

echo "-- directories, FIFOs, missing files: status 2 with the reason"
expect 2 "is a directory" "$preview" "$work/adir.txt"
expect 2 "is a FIFO" "$preview" "$work/fifo.txt"
expect 2 "is a directory" "$preview" --write-header "$work/adir.txt"
expect 2 "is a directory" "$lint" "$work/adir.txt"
expect 2 "is a FIFO" "$lint" "$work/fifo.txt"
expect 2 "no such file" "$lint" "$work/missing.txt"
expect 2 "is a directory" "$replay" "$work/adir.replay"
expect 2 "is a FIFO" "$replay" "$work/fifo.txt"
expect 2 "is a directory" "$replay" "$work/dirlevel.replay"
expect 2 "no such file" "$replay" "$work/missing.replay"
expect 2 "sub.replay: is a directory" "$replay" --coverage "$work/replays"
expect 2 "cannot list" "$replay" --coverage "$work/missing"
expect 2 "is a directory" "$replay" --level "$work/adir.txt" --watch

echo "-- --record refuses a path it cannot write before the play (no window needed)"
expect 2 "cannot record into $work/gone/x.replay" env DISPLAY= "$replay" --level "$level" --watch --record "$work/gone/x.replay"
expect 2 "is a directory" env DISPLAY= "$replay" --level "$level" --watch --record "$work/adir.txt"
cp "$level" "$work/level.orig"
expect 2 "is not a replay: refusing" env DISPLAY= "$replay" --level "$level" --watch --record "$level"
same "$level" "$work/level.orig"

echo "-- --record never replaces a replay without --force; with it, the play comes first"
cp "$work/abs.replay" "$work/abs.orig"
expect 2 "exists: refusing to overwrite it (add --force" env DISPLAY= "$replay" --level "$level" --watch --record "$work/abs.replay"
same "$work/abs.replay" "$work/abs.orig"
expect 4 "" env DISPLAY= "$replay" --level "$level" --watch --record "$work/abs.replay" --force
same "$work/abs.replay" "$work/abs.orig"
expect 2 "--force goes with --record" "$replay" --force "$work/abs.replay"
expect 2 "missing.txt: no such file" env DISPLAY= "$replay" --play "$level" "$work/missing.txt"
expect 2 "the folder holds no .txt level" env DISPLAY= "$replay" --play "$work/replays"

echo "-- run from the wrong folder: refused, nothing written"
(
    # Counts only its own failures, which the line after it adds.
    failures=0
    cd "$work" || exit 1
    expect 2 "run from the repository root" "$preview" --write-header stale.txt
    expect 2 "run from the repository root" "$preview" level.txt
    expect 2 "run from the repository root" "$lint" level.txt
    expect 2 "run from the repository root" "$lint" --game
    expect 2 "run from the repository root" "$replay" abs.replay
    expect 2 "run from the repository root" "$replay" --watch abs.replay
    expect 2 "run from the repository root" "$replay" --level level.txt --watch
    exit $failures
)
failures=$((failures + $?))
same "$work/stale.txt" "$work/stale.orig"

echo "-- writes cut short by the file size limit (ulimit -f 0, SIGXFSZ ignored)"
expect 1 "header not written" bash -c "trap '' XFSZ; ulimit -f 0; exec \"$preview\" --write-header \"$work/stale.txt\""
same "$work/stale.txt" "$work/stale.orig"
expect 2 "cannot rewrite the hash line" bash -c "trap '' XFSZ; ulimit -f 0; exec \"$replay\" --rehash \"$work/stale.replay\""
same "$work/stale.replay" "$work/stale.replay.orig"
expect 1 "not fixed, the file is unchanged" bash -c "trap '' XFSZ; ulimit -f 0; exec \"$lint\" --fix \"$work/feed.txt\""
same "$work/feed.txt" "$work/feed.orig"

echo "-- a read-only folder"
mkdir "$work/ro"
cp "$work/stale.orig" "$work/ro/stale.txt"
cp "$work/feed.orig" "$work/ro/feed.txt"
chmod 666 "$work/ro/stale.txt" "$work/ro/feed.txt"
chmod 555 "$work/ro"
chmod 755 "$work"
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
if [ ${#as_user[@]} -gt 0 ] && ! command -v setpriv >/dev/null; then
    echo "skipped: running as root without setpriv"
elif ! "${as_user[@]}" test -r "$root/Resources/sprites/player-spr.txt"; then
    echo "skipped: the unprivileged user cannot read the repository"
else
    expect 1 "Permission denied" "${as_user[@]}" "$preview" --write-header "$work/ro/stale.txt"
    same "$work/ro/stale.txt" "$work/stale.orig"
    expect 1 "Permission denied" "${as_user[@]}" "$lint" --fix "$work/ro/feed.txt"
    same "$work/ro/feed.txt" "$work/feed.orig"
fi
chmod 755 "$work/ro"

echo "-- a full disk (a tiny tmpfs)"
mkdir "$work/full"
if mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
    mounted="$work/full"
    cp "$work/stale.orig" "$work/full/stale.txt"
    cp "$work/stale.replay.orig" "$work/full/stale.replay"
    dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null
    expect 1 "No space left on device" "$preview" --write-header "$work/full/stale.txt"
    same "$work/full/stale.txt" "$work/stale.orig"
    expect 2 "No space left on device" "$replay" --rehash "$work/full/stale.replay"
    same "$work/full/stale.replay" "$work/stale.replay.orig"
    # A short header is drawn in memory: a full temporary folder is no matter.
    tail -n +25 "$work/stale.orig" > "$work/short.txt"
    expect 0 "header written" env TMPDIR="$work/full" "$preview" --write-header "$work/short.txt"
    if [ "$(head -n 25 "$work/short.txt" | tail -n 1)" != eol ]; then
        echo "FAIL: the short header was not set right"
        failures=$((failures + 1))
    fi
else
    echo "skipped: mounting a tmpfs is not permitted here"
fi

echo "-- a header that reads \"eol\": --write-header twice is idempotent"
cp tests/data/tools/eolheader.txt "$work/eol.txt"
expect 0 "header written" "$preview" --write-header "$work/eol.txt"
cp "$work/eol.txt" "$work/eol.once"
expect 0 "header up to date" "$preview" --write-header "$work/eol.txt"
same "$work/eol.txt" "$work/eol.once"
[ "$(wc -l < "$work/eol.txt")" -eq 34 ] || { echo "FAIL: eol.txt is not 35 lines"; failures=$((failures + 1)); }
expect 0 "" "$lint" "$work/eol.txt"

echo "-- a final line feed: a note (status 0), and --fix takes off that one line feed"
expect 0 ": note: " "$lint" "$work/feed.txt"
expect 0 "fixed: the line feed after the last line removed" "$lint" --fix "$work/feed.txt"
same "$work/feed.txt" "$level"
expect 0 "" "$lint" --fix "$work/feed.txt"
same "$work/feed.txt" "$level"

echo "-- the happy paths still write, keeping the permissions"
chmod 640 "$work/stale.txt"
expect 0 "header written" "$preview" --write-header "$work/stale.txt"
[ "$(stat -c %a "$work/stale.txt")" = 640 ] || { echo "FAIL: permissions not kept"; failures=$((failures + 1)); }
expect 0 "set to $hash" "$replay" --rehash "$work/stale.replay"
# A replay saved by an editor with a UTF-8 byte order mark: read, and rehashed in place.
printf '\xef\xbb\xbfhash 1\nlevel %s\nlimit 200\n10 -\n40 D\n' "$level" > "$work/bom.replay"
expect 0 "set to $hash" "$replay" --rehash "$work/bom.replay"
[ "$(head -c 24 "$work/bom.replay" | od -An -tx1 | tr -d ' \n')" = "efbbbf$(printf 'hash %s' "$hash" | od -An -tx1 | tr -d ' \n')" ] ||
    { echo "FAIL: the rehashed BOM replay starts with: $(head -n1 "$work/bom.replay" | od -c | head -n2)"; failures=$((failures + 1)); }
expect 0 "exit reached at frame 39" "$replay" "$work/bom.replay"

if [ $failures -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "every hostile input was refused cleanly"
