#!/bin/sh
# Runs quillon-explore and checks its exit status and output:
#   expect_explore.sh <status> <must match> <must not match> <explorer> <arguments>...
# An empty pattern is not checked. Patterns are extended regular expressions.
status="$1"; want="$2"; avoid="$3"; shift 3
output=$("$@" 2>&1)
actual=$?
printf '%s\n' "$output"
if [ "$actual" != "$status" ]; then
    echo "expected exit status $status, got $actual"
    exit 1
fi
if [ -n "$want" ] && ! printf '%s\n' "$output" | grep -Eq "$want"; then
    echo "expected a line matching: $want"
    exit 1
fi
if [ -n "$avoid" ] && printf '%s\n' "$output" | grep -Eq "$avoid"; then
    echo "expected no line matching: $avoid"
    exit 1
fi
exit 0
