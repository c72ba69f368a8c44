#!/usr/bin/env bash
# The Debian package, as a player and an engine user meet it: builds it,
# checks it with lintian (no errors), unpacks it into a temporary root with
# dpkg-deb -x, plays the unpacked game under Xvfb from an unrelated folder
# with HOME pointed at a temporary folder (the title shows, Escape ends it
# with status 0, the log lands in the state directory and nothing in the
# working folder), then builds the walker example against the unpacked
# engine package and starts it.
# Usage: tests/package/check_package.sh [build folder]
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-package}"
# shellcheck source=../e2e/xdisplay.sh
. "$root/tests/e2e/xdisplay.sh"

work="$(mktemp -d /tmp/quillon-package-XXXXXX)"
xvfb_pid=""
holder_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -s "$work/game.out" ] && tail -n 20 "$work/game.out" | sed 's/^/  out: /'
    exit 1
}

package="$("$root/scripts/package.sh" "$build" | tail -n1)" || fail "the package did not build"
echo "package: $package"
if command -v lintian > /dev/null; then
    lintian --allow-root "$package" > "$work/lintian.txt" 2>&1
    sed 's/^/  lintian: /' "$work/lintian.txt"
    grep -q '^E:' "$work/lintian.txt" && fail "lintian reports errors"
    # The one warning kept on purpose: the level tools are not games, so they
    # live in /usr/bin although the package's section is games.
    new_warnings="$(grep '^W:' "$work/lintian.txt" | grep -v 'package-section-games-but-has-usr-bin')"
    [ -n "$new_warnings" ] && fail "lintian reports a new warning: $new_warnings"
else
    echo "lintian is not installed: not checked"
fi

unpacked="$work/root"
dpkg-deb -x "$package" "$unpacked" || fail "dpkg-deb -x"
for file in usr/games/quillon usr/share/quillon/ql-font.ttf usr/share/quillon/Resources/levels \
    usr/share/applications/quillon.desktop usr/share/man/man6/quillon.6.gz \
    usr/lib/x86_64-linux-gnu/cmake/Quillon/QuillonConfig.cmake; do
    [ -e "$unpacked/$file" ] || fail "the package lacks $file"
done

# The game, from a folder that holds nothing of it.
mkdir "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
start_display || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
hold_display || fail "no X client could connect"
env -u XDG_STATE_HOME HOME="$work/home" QUILLON_DATA_DIR="$unpacked/usr/share/quillon" ALSOFT_DRIVERS=null \
    "$unpacked/usr/games/quillon" > "$work/game.out" 2>&1 &
game_pid=$!
wait_for_window "$game_pid" || fail "the window did not appear"
xdotool windowmove --sync "$window" 0 0 2>/dev/null || xdotool windowmove "$window" 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
# The title picture is cyan: a screen without it has not read the data.
cyan_share() { convert "$work/title.png" -fill black +opaque cyan -fill white -opaque cyan -format '%[fx:mean]' info:; }
title_shows() { shot title && awk -v c="$(cyan_share)" 'BEGIN { exit !(c > 0.002) }'; }
wait_until 30 title_shows || fail "the title does not show (cyan share $(cyan_share))"
quit_with_escape "$game_pid" || fail "Escape did not end the game"
status=$exit_status
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
log="$work/home/.local/state/quillon/quillon.log"
[ "$(head -n1 "$log" 2>/dev/null | cut -c11-)" = "I STARTED" ] || fail "no log in the state directory"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the working folder: $(ls -A "$work/elsewhere")"
echo "PASS: the unpacked game showed its title, ended on Escape with 0, logged in $log"

# The example, against the unpacked engine package.
cmake -S "$root/examples/walker" -B "$work/walker" -DCMAKE_PREFIX_PATH="$unpacked/usr" > "$work/walker.out" 2>&1 &&
    cmake --build "$work/walker" -j"$(nproc)" >> "$work/walker.out" 2>&1 ||
    { tail -n 30 "$work/walker.out"; fail "the example did not build against the package"; }
cd "$work/walker"
ALSOFT_DRIVERS=null ./walker > "$work/game.out" 2>&1 &
game_pid=$!
wait_for_window "$game_pid" || fail "the example's window did not appear"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
# 20 cells to the wall at half a cell per frame: about 1.3 s.
xdotool keydown d
wait_until 30 grep -q "bump 1$" quillon.log
xdotool keyup d
quit_with_escape "$game_pid" || fail "Escape did not end the example"
status=$exit_status
game_pid=""
[ "$status" -eq 0 ] || fail "the example's exit status $status"
grep -q "bump 1$" quillon.log || fail "the walker never bumped into the wall: $(head -c 300 quillon.log)"
echo "PASS: the example built against the unpacked package, walked into its wall and quit"
