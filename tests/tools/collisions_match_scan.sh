#!/usr/bin/env bash
# The collision grid must change nothing: every replay, every fuzz corpus
# level with random keys and a seeded soak, played scanning and played with
# the grid checked against the scan on every query, give the same
# fingerprints frame by frame, and no query differs.
# Usage (from the repository root):
#   collisions_match_scan.sh <quillon-collisions> [quillon-collisions options...]
set -uo pipefail
tool="$1"
shift
work="$(mktemp -d /tmp/quillon-collisions-XXXXXX)"
trap 'rm -rf "$work"' EXIT
if ! "$tool" --search scan "$@" > "$work/scan"; then
    echo "FAIL: the scanning play did not run"
    exit 1
fi
if ! "$tool" --search verify "$@" > "$work/verify"; then
    echo "FAIL: some collision query of the grid differed from the scan's (above)"
    exit 1
fi
if [ "$(wc -l < "$work/scan")" -lt 2 ]; then
    echo "FAIL: nothing was played"
    exit 1
fi
if ! diff "$work/scan" "$work/verify"; then
    echo "FAIL: plays differ between the scan (<) and the grid (>)"
    exit 1
fi
echo "$(wc -l < "$work/scan") plays identical with the scan and the grid"
