#!/usr/bin/env bash
# Every shipped level's header must be its preview: write the header into a
# temporary copy of each level and compare the copy with the file.
# Usage (from the repository root): headers_match_preview.sh <quillon-preview>
set -uo pipefail
preview="$1"
shopt -s nullglob
levels=(Resources/levels/*.txt)
if [ ${#levels[@]} -eq 0 ]; then
    echo "FAIL: no level files under Resources/levels/: run from the repository root"
    exit 1
fi
work="$(mktemp -d /tmp/quillon-headers-XXXXXX)"
trap 'rm -rf "$work"' EXIT
status=0
for level in "${levels[@]}"; do
    copy="$work/$(basename "$level")"
    cp "$level" "$copy"
    if ! "$preview" --write-header "$copy" > /dev/null; then
        echo "FAIL: $level: quillon-preview could not make its picture"
        status=1
    elif ! cmp -s "$level" "$copy"; then
        echo "FAIL: $level: the header is not the level's preview; run: quillon-preview --write-header \"$level\""
        diff <(head -n 24 "$level") <(head -n 24 "$copy") | head -n 20
        status=1
    fi
done
[ $status -eq 0 ] && echo "${#levels[@]} level headers match their previews"
exit $status
