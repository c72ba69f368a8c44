#!/usr/bin/env bash
# The committed sounds must be what make-sounds writes, byte for byte, and
# every sound in Resources/sounds/ must come from it.
# Usage (from the repository root): sounds_match_generator.sh <make-sounds>
set -uo pipefail
generator="$1"
work="$(mktemp -d /tmp/quillon-sounds-XXXXXX)"
trap 'rm -rf "$work"' EXIT
if ! "$generator" "$work"; then
    echo "FAIL: make-sounds failed"
    exit 1
fi
status=0
for made in "$work"/*.wav; do
    name="$(basename "$made")"
    if ! cmp -s "$made" "Resources/sounds/$name"; then
        echo "FAIL: Resources/sounds/$name is not what make-sounds writes; run: make-sounds Resources/sounds"
        status=1
    fi
done
for committed in Resources/sounds/*; do
    if [ ! -e "$work/$(basename "$committed")" ]; then
        echo "FAIL: $committed is not made by make-sounds"
        status=1
    fi
done
[ $status -eq 0 ] && echo "the sounds match make-sounds"
exit $status
