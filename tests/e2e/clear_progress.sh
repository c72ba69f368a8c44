#!/usr/bin/env bash
# quillon --clear-progress: asks y/N on a terminal (a pseudo-terminal from
# script(1) here), refuses with no terminal unless --yes, and starts no game.
# Usage: clear_progress.sh <quillon binary>
set -uo pipefail
binary="$1"
work="$(mktemp -d /tmp/quillon-clear-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
export XDG_STATE_HOME="$work/state"
saved="$XDG_STATE_HOME/quillon/progress.txt"
save() {
    mkdir -p "$(dirname "$saved")"
    printf 'quillon progress 1\nreached 3\n' > "$saved"
}
cd "$work" || fail "no scratch folder"

save
env -u DISPLAY timeout 20 "$binary" --clear-progress < /dev/null > out.txt 2> err.txt
status=$?
[ "$status" -eq 1 ] || fail "no terminal: status $status, wanted 1"
grep -q "there is no terminal to ask; add --yes" err.txt || fail "no terminal: said $(cat err.txt)"
[ -f "$saved" ] || fail "no terminal: the progress was erased"

# On a terminal: the question, then the answer typed.
answer() { printf '%s\n' "$1" | env -u DISPLAY timeout 20 script -qec "'$binary' --clear-progress" /dev/null > tty.txt 2>&1; }
answer n
grep -q "\[y/N\]" tty.txt || fail "terminal: no question in $(cat tty.txt)"
[ -f "$saved" ] || fail "terminal: erased after the answer n"
answer y
grep -q "saved progress erased" tty.txt || fail "terminal: said $(cat tty.txt)"
[ ! -e "$saved" ] || fail "terminal: not erased after the answer y"

save
env -u DISPLAY timeout 20 "$binary" --clear-progress --yes < /dev/null > out.txt 2> err.txt
status=$?
[ "$status" -eq 0 ] || fail "--yes: status $status: $(cat err.txt)"
[ ! -e "$saved" ] || fail "--yes: not erased"
# No game was started: no log was written anywhere.
[ ! -e quillon.log ] && [ ! -e "$XDG_STATE_HOME/quillon/quillon.log" ] || fail "a game was started"
echo "PASS: asked on a terminal, refused without one, erased with --yes"
