#!/usr/bin/env bash
# Draws data/quillon.png, the 64 x 64 menu icon: the "Q" of the title picture
# (rows 2 to 7, columns 0 to 9 of the title sprite's first frame), each '#' or
# '\' a cyan cell on black, as the title screen shows it. Needs ImageMagick.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The first frame starts on line 5 (after four header lines); its rows 2..7.
rows="$(sed -n '7,12p' "$root/Resources/sprites/Splash.txt" | cut -c1-10)"
draw=()
y=2
while IFS= read -r row; do
    for x in $(seq 0 9); do
        case "${row:$x:1}" in
        '#' | '\') draw+=(-draw "rectangle $((2 + x * 6)),$((y + 0)),$((2 + x * 6 + 5)),$((y + 9))") ;;
        esac
    done
    y=$((y + 10))
done <<< "$rows"
convert -size 64x64 xc:black -fill cyan "${draw[@]}" -strip "PNG8:$root/data/quillon.png"
