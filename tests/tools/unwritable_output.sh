#!/usr/bin/env bash
# Every level tool whose standard output cannot be written (/dev/full) says
# so on stderr and exits non-zero, and a long trace stops at the first
# failed write instead of playing on for hours.
# Usage (from the repository root): unwritable_output.sh <bin folder>
set -u
bin="$(cd "$1" && pwd)"
work="$(mktemp -d /tmp/quillon-unwritable-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
failures=0

cp tests/data/tools/walk.txt "$work/header.txt"
cp tests/data/tools/walk.txt "$work/feed.txt"
printf '\n' >> "$work/feed.txt"
printf 'level tests/data/tools/walk.txt\nhash f3316d587c795cc4\nlimit 999999999\n10 -\n' > "$work/long.replay"

# One case a line: a name, then the tool and its arguments.
cases=(
    "replay --levels|quillon-replay --levels"
    "replay --help|quillon-replay --help"
    "replay outcome|quillon-replay tests/data/tools/walk.replay"
    "replay --trace|quillon-replay --trace tests/data/tools/walk.replay"
    "replay --picture|quillon-replay --picture 5 tests/data/tools/walk.replay"
    "replay --trace of a billion frames|quillon-replay --trace $work/long.replay"
    "replay --coverage|quillon-replay --coverage Resources/levels/replays"
    "preview|quillon-preview tests/data/tools/walk.txt"
    "preview --write-header|quillon-preview --write-header $work/header.txt"
    "lint|quillon-lint $work/feed.txt"
    "explore|quillon-explore --windows --budget 2000 --out $work/out tests/data/explore/pit.replay"
    "explore --jobs|quillon-explore --windows --budget 2000 --out $work/out --jobs 2 tests/data/explore/pit.replay tests/data/explore/button-clean.replay"
    "soak|quillon-soak --frames 50 --root ."
    "collisions|quillon-collisions --search scan --level-frames 1 --soak-frames 0"
    "physics|quillon-physics"
)
for case in "${cases[@]}"; do
    name="${case%%|*}"
    read -r -a command <<< "${case#*|}"
    # 60 s at most: the billion-frame trace must stop at its first failed write.
    errors="$(timeout 60 "$bin/${command[0]}" "${command[@]:1}" 2>&1 >/dev/full </dev/null)"
    status=$?
    if [ "$status" -ne 2 ] || [[ "$errors" != *"cannot write the output: "* ]]; then
        echo "FAIL: $name >/dev/full -> status $status (wanted 2), stderr:"
        echo "$errors" | head -n 3 | sed 's/^/    /'
        failures=$((failures + 1))
    fi
done

if [ $failures -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "every tool refused to end well with its output unwritten"
