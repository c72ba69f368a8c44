#!/usr/bin/env bash
# The Debian packages, as a player and an engine user meet them: builds both
# (quillon, the game; libquillon-dev, the engine's development files), checks
# each with lintian (no errors, no new warnings), unpacks each into its own
# temporary root with dpkg-deb -x, plays the unpacked game under Xvfb from an
# unrelated folder with HOME pointed at a temporary folder (the title shows,
# Escape ends it with status 0, the log lands in the state directory and
# nothing in the working folder), then, against the unpacked -dev package
# alone, builds every example the package ships from an unrelated folder
# with find_package(Quillon), and the walker with pkg-config too, runs the
# example's own tests if it has any (ctest), and runs each program built:
# its window appears, the walker walks into its wall, and Escape ends it
# with status 0 (every example ends on Escape).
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

"$root/scripts/package.sh" "$build" > "$work/packages" || fail "the packages did not build"
package="$(tail -n1 "$work/packages")"
dev_package="$(grep '/libquillon-dev_[^/]*\.deb$' "$work/packages")"
[ -f "$package" ] && [ -f "$dev_package" ] || fail "package.sh did not name both packages: $(cat "$work/packages")"
echo "packages: $package $dev_package"
if command -v lintian > /dev/null; then
    lintian --allow-root "$package" "$dev_package" > "$work/lintian.txt" 2>&1
    sed 's/^/  lintian: /' "$work/lintian.txt"
    grep -q '^E:' "$work/lintian.txt" && fail "lintian reports errors"
    # The one warning kept on purpose: the level tools are not games, so they
    # live in /usr/bin although the game package's section is games.
    new_warnings="$(grep '^W:' "$work/lintian.txt" | grep -v '^W: quillon: package-section-games-but-has-usr-bin')"
    [ -n "$new_warnings" ] && fail "lintian reports a new warning: $new_warnings"
else
    echo "lintian is not installed: not checked"
fi

unpacked="$work/root"
dpkg-deb -x "$package" "$unpacked" || fail "dpkg-deb -x $package"
for file in usr/games/quillon usr/share/quillon/ql-font.ttf usr/share/quillon/Resources/levels \
    usr/share/applications/quillon.desktop usr/share/man/man6/quillon.6.gz; do
    [ -e "$unpacked/$file" ] || fail "the game package lacks $file"
done
[ -e "$unpacked/usr/include" ] && fail "the game package holds the engine's headers"

# The -dev package alone, in its own root: a developer need not install the game.
dev="$work/dev-root"
dpkg-deb -x "$dev_package" "$dev" || fail "dpkg-deb -x $dev_package"
libdir=usr/lib/x86_64-linux-gnu
doc=usr/share/doc/libquillon-dev
for file in usr/include/Quillon/Object.h usr/include/Quillon/GameManager.h $libdir/libquillon-engine.a \
    $libdir/cmake/Quillon/QuillonConfig.cmake $libdir/pkgconfig/quillon.pc usr/share/quillon-engine/ql-font.ttf \
    $doc/copyright $doc/changelog.gz $doc/using-the-engine.md.gz $doc/api/index.html $doc/api/classql_1_1Object.html; do
    [ -e "$dev/$file" ] || fail "the -dev package lacks $file"
done
for internal in BroadPhase.h WindowSystemConnection.h AudioErrorMute.h GlyphBatch.h; do
    [ -e "$dev/usr/include/Quillon/$internal" ] && fail "the -dev package holds the internal header $internal"
done
[ -e "$dev/usr/games" ] && fail "the -dev package holds the game"
echo "PASS: each package holds its own files"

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


# Every example, as a newcomer builds it: copied out of the -dev package into
# a folder that holds nothing else, against the unpacked -dev package alone.
# find_package(Quillon) for each; the walker also with pkg-config (the .pc
# file's prefix moved to the unpacked root).
# run_example <name> <folder> <program>: starts the program from its folder,
# as its README says; its window appears and Escape ends it with status 0.
# The walker must first walk into its wall (its log says "bump 1").
# An example may title its window as it likes, and SFML does not tell a
# window's process: its window is the visible named one that was not there before.
visible_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort; }
new_window() {
    window="$(comm -13 "$work/windows-before" <(visible_windows) | head -n1)"
    [ -n "$window" ]
}
wait_for_new_window() {
    for _ in $(seq 1 300); do
        new_window && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
run_example() {
    local name="$1" folder="$2" program="$3"
    cd "$folder" || fail "no folder $folder"
    visible_windows > "$work/windows-before"
    ALSOFT_DRIVERS=null "$program" > "$work/game.out" 2>&1 &
    game_pid=$!
    wait_for_new_window "$game_pid" || fail "the window of $name ($program) did not appear"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    if [ "$name" = walker ]; then
        # 20 cells to the wall at half a cell per frame: about 1.3 s.
        xdotool keydown d
        wait_until 30 grep -q "bump 1$" quillon.log
        xdotool keyup d
    fi
    quit_with_escape "$game_pid" || fail "Escape did not end $name ($program)"
    status=$exit_status
    game_pid=""
    [ "$status" -eq 0 ] || fail "$name ($program) ended with status $status"
    if [ "$name" = walker ]; then
        grep -q "bump 1$" quillon.log || fail "the walker never bumped into the wall: $(head -c 300 quillon.log)"
    fi
}

built=0
for example in "$root"/examples/*/; do
    name="$(basename "$example")"
    shipped="$dev/$doc/examples/$name"
    [ -f "$shipped/CMakeLists.txt" ] || fail "the -dev package does not ship the example $name"
    source="$work/newcomer/$name"
    mkdir -p "$work/newcomer" && cp -r "$shipped" "$source"
    cmake -S "$source" -B "$source/build" -DCMAKE_PREFIX_PATH="$dev/usr" > "$work/$name.out" 2>&1 &&
        cmake --build "$source/build" -j"$(nproc)" >> "$work/$name.out" 2>&1 ||
        { tail -n 30 "$work/$name.out"; fail "the example $name did not build against the -dev package"; }
    grep -q "Quillon_DIR:PATH=$dev/" "$source/build/CMakeCache.txt" ||
        fail "$name found an engine outside the unpacked package: $(grep Quillon_DIR "$source/build/CMakeCache.txt")"
    # The program is named after its folder, or is the one program that is not a test.
    program="$source/build/$name"
    [ -x "$program" ] ||
        program="$(find "$source/build" -maxdepth 1 -type f -executable | grep -viE 'test[s]?$' | head -n1)"
    [ -n "$program" ] || fail "the example $name built no program"
    # An example with its own headless tests (enable_testing, add_test) runs them too.
    if [ -f "$source/build/CTestTestfile.cmake" ]; then
        ALSOFT_DRIVERS=null ctest --test-dir "$source/build" --output-on-failure > "$work/$name-tests.out" 2>&1 ||
            { tail -n 30 "$work/$name-tests.out"; fail "the example $name's own tests failed"; }
        echo "PASS: the example $name's own tests: $(grep -E 'tests passed' "$work/$name-tests.out")"
    fi
    run_example "$name" "$source/build" "$program"
    echo "PASS: the example $name built against the unpacked -dev package with find_package and ran"
    built=$((built + 1))
done
[ "$built" -gt 0 ] || fail "no example was built"

# The walker with pkg-config alone (no CMake), the font beside it by hand.
export PKG_CONFIG_PATH="$dev/$libdir/pkgconfig"
pc=(pkg-config --define-variable=prefix="$dev/usr")
[ "$("${pc[@]}" --variable=prefix quillon)" = "$dev/usr" ] || fail "pkg-config did not read the unpacked quillon.pc"
by_pc="$work/walker-pkg-config"
mkdir "$by_pc"
# shellcheck disable=SC2046 # the flags are words on purpose
g++ -std=c++17 -o "$by_pc/walker" "$dev/$doc/examples/walker/main.cpp" $("${pc[@]}" --cflags --libs quillon) \
    > "$work/pkg-config.out" 2>&1 || { cat "$work/pkg-config.out"; fail "the walker did not build with pkg-config"; }
cp "$("${pc[@]}" --variable=datadir quillon)/ql-font.ttf" "$by_pc/"
run_example walker "$by_pc" "$by_pc/walker"
echo "PASS: the walker built with pkg-config --cflags --libs quillon against the unpacked -dev package and ran"
