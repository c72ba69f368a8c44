# shellcheck shell=bash
# The game's data as the programs look for it in their working folder (or in
# QUILLON_DATA_DIR): what a test links into a folder of its own to run a copy
# of the game there. Sourced by the test scripts.

# Levels, sprites and sounds live under Resources/; the magnet's sprite under
# Resource/; the game-over picture and the font at the top.
GAME_DATA=(Resources Resource vGameOver.txt ql-font.ttf)

# link_game_data <source tree> <folder> [name...]: links the game's data, and
# the other names given (such as "tests"), from the source tree into the folder.
link_game_data() {
    local from="$1" into="$2" name
    shift 2
    for name in "${GAME_DATA[@]}" "$@"; do ln -s "$from/$name" "$into/$name" || return 1; done
}

# link_game_data_own_levels <source tree> <folder>: the same, except that the
# folder's Resources/ is its own, with the sprites and sounds linked and an
# empty levels/replays/ for the test's own levels and proofs.
link_game_data_own_levels() {
    local from="$1" into="$2" name
    mkdir -p "$into/Resources/levels/replays" || return 1
    for name in sprites sounds; do ln -s "$from/Resources/$name" "$into/Resources/$name" || return 1; done
    for name in "${GAME_DATA[@]}"; do
        [ "$name" = Resources ] || ln -s "$from/$name" "$into/$name" || return 1
    done
}
