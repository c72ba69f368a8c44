#!/usr/bin/env bash
# The lint and the preview on a 10 MB level (half a million cube records, most
# of them piled on each other): each must finish within its time and memory.
# The time is the processor time the tool used, not the time on the clock: a
# loaded machine slows the clock's figure, not the tool's own work.
# Usage (from the repository root): huge_level.sh <tools directory> <seconds> <peak kB>
set -uo pipefail
tools="$1"
seconds="$2"
peak_kb="$3"
work="$(mktemp -d /tmp/quillon-huge-XXXXXX)"
trap 'rm -rf "$work"' EXIT
level="$work/huge.txt"
# The 24 header lines of a shipped level, then cubes at scattered cells.
head -n 27 "Resources/levels/Alpha Level 1.txt" > "$level"
awk 'BEGIN { for (i = 0; i < 500000; ++i) printf "cube\ncpos %d,%d\neoc\n", 1 + (i * 37) % 78, 1 + (i * 11) % 21 }' \
    >> "$level"
truncate -s -1 "$level" # no line feed after the last end token
size=$(stat -c %s "$level")
if [ "$size" -lt 9000000 ]; then
    echo "FAIL: the generated level has only $size bytes"
    exit 1
fi
status=0
check() { # name, then the command
    local name="$1"
    shift
    # The timeout only catches a hang, however slow the machine.
    /usr/bin/time -f "%U %S %M" -o "$work/time" timeout "$((seconds * 20))" "$@" > "$work/out" 2>&1
    local code=$?
    local user system kb elapsed
    read -r user system kb < <(tail -n 1 "$work/time")
    elapsed="$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')"
    echo "$name: exit $code, $elapsed s of processor time, peak $kb kB on $size bytes"
    if [ "$code" -gt 1 ]; then
        echo "FAIL: $name ended with status $code"
        tail -n 5 "$work/out"
        status=1
    fi
    if awk -v e="$elapsed" -v limit="$seconds" 'BEGIN { exit !(e > limit) }'; then
        echo "FAIL: $name took $elapsed s, more than $seconds s"
        status=1
    fi
    if [ "$kb" -gt "$peak_kb" ]; then
        echo "FAIL: $name peaked at $kb kB, more than $peak_kb kB"
        status=1
    fi
}
check quillon-lint "$tools/quillon-lint" "$level"
# The pile is reported, not every pair in it.
lines=$(grep -c ': ' "$work/out")
if [ "$lines" -gt 100000 ]; then
    echo "FAIL: the lint wrote $lines problem lines"
    status=1
fi
check quillon-preview "$tools/quillon-preview" "$level"
if [ "$(wc -l < "$work/out")" -ne 24 ]; then
    echo "FAIL: the preview is not 24 lines"
    status=1
fi
exit $status
