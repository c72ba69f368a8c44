#!/bin/sh
# quillon-physics on pages: a stale block is reported line by line with
# status 1; a page without markers is refused with status 2; --write mends
# the block, leaves the rest of the page byte for byte, and --check agrees.
#   physics_check.sh <quillon-physics>
physics="$1"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$physics" --check tests/data/physics/stale.md > "$work/out" 2>&1
status=$?
cat "$work/out"
[ "$status" = 1 ] || fail "a stale page: status $status, expected 1"
head -n 5 "$work/out" | tail -n 4 > "$work/lines"
cat > "$work/want" <<'LINES'
line 2 of the block
  page: **Walking.** faster than ever
  game: The game runs 30 frames a second (33 ms a frame). Distances are cells (columns) across and rows up or down, speeds cells a frame. Each scene is a tiny level read by the game's loader and stepped a whole frame at a time, as the game steps it.
line 3 of the block
LINES
diff "$work/want" "$work/lines" || fail "the changed lines are not listed as expected"
grep -q "rewrite them with quillon-physics --write tests/data/physics/stale.md" "$work/out" ||
    fail "no word on how to rewrite the tables"

printf '# no markers here\n' > "$work/plain.md"
"$physics" --check "$work/plain.md" > "$work/out" 2>&1
status=$?
[ "$status" = 2 ] || fail "a page without markers: status $status, expected 2"
grep -q "no <!-- physics-tables: begin --> line" "$work/out" || fail "no reason given: $(cat "$work/out")"

cp tests/data/physics/stale.md "$work/page.md"
"$physics" --write "$work/page.md" || fail "--write failed"
"$physics" --check "$work/page.md" || fail "--check after --write"
head -n 3 "$work/page.md" > "$work/before"
head -n 3 tests/data/physics/stale.md | cmp -s - "$work/before" || fail "--write changed the page before the block"
[ "$(tail -n 1 "$work/page.md")" = "<!-- physics-tables: end -->" ] || fail "--write lost the end marker"
grep -q "| Gun's period |" "$work/page.md" || fail "--write wrote no tables"
echo "ok"
