#!/usr/bin/env bash
# Runs both fuzz targets: first every input of the saved corpus once, then
# fuzzing for the given number of seconds per target, seeded with the saved
# corpus and the shipped sprites and levels. New inputs and crash files go to
# a temporary directory (printed), never into the repository.
# The seed is fixed (QUILLON_FUZZ_SEED, default 1) so that a test run explores
# the same inputs every time; long hunts by hand pass QUILLON_FUZZ_SEED=0,
# which lets libFuzzer pick a new seed.
#   fuzz/run.sh <fuzz build dir> [seconds per target, default 60] [target...]
# Exit status: 0 when nothing crashed, hung or leaked.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: fuzz/run.sh <fuzz build dir> [seconds] [SpriteFuzzer|LevelFuzzer...]}" && pwd)"
seconds="${2:-60}"
seed="${QUILLON_FUZZ_SEED:-1}"
shift $(( $# >= 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(SpriteFuzzer LevelFuzzer)

work="$(mktemp -d /tmp/quillon-fuzz-run-XXXXXX)"
echo "fuzz work directory: $work"
status=0
for target in "${targets[@]}"; do
    binary="$build/fuzz/$target"
    case "$target" in
        SpriteFuzzer) kind=sprite; max_len=4096
                      seeds=("$root"/Resources/sprites/*.txt "$root"/Resource/sprites/*.txt "$root/vGameOver.txt") ;;
        LevelFuzzer)  kind=level; max_len=8192
                      seeds=("$root"/Resources/levels/*.txt) ;;
        *) echo "unknown target $target"; exit 2 ;;
    esac
    saved="$root/fuzz/corpus/$kind"
    corpus="$work/$kind-corpus"
    artifacts="$work/$kind-artifacts"
    mkdir -p "$corpus" "$artifacts" "$work/$kind-seeds"
    for file in "${seeds[@]}"; do
        [ -f "$file" ] && cp "$file" "$work/$kind-seeds/$(basename "$file" | tr ' ' '_')"
    done
    # The timeout only catches a hang: at the lowest priority beside other
    # work, a unit that takes 0.8 s alone took 23 s.
    options=(-timeout=300 -rss_limit_mb=2048 -max_len="$max_len" -dict="$root/fuzz/$kind.dict"
             -artifact_prefix="$artifacts/" -print_final_stats=1)

    echo "=== $target: the saved corpus ($(ls "$saved" | wc -l) inputs), once each ==="
    if ! nice -n 19 "$binary" "${options[@]}" -runs=0 "$saved" > "$work/$kind-replay.log" 2>&1; then
        tail -60 "$work/$kind-replay.log"; status=1; continue
    fi
    grep -E "INITED|DONE" "$work/$kind-replay.log" || true

    echo "=== $target: fuzzing for $seconds s (seed $seed) ==="
    if ! nice -n 19 "$binary" "${options[@]}" -seed="$seed" -max_total_time="$seconds" \
            "$corpus" "$saved" "$work/$kind-seeds" > "$work/$kind-fuzz.log" 2>&1; then
        tail -60 "$work/$kind-fuzz.log"
        for crash in "$artifacts"/*; do
            [ -f "$crash" ] || continue
            echo "--- $crash ($(stat -c %s "$crash") bytes), first lines:"
            head -c 2000 "$crash" | cat -v
            echo
        done
        status=1; continue
    fi
    grep -E "^#[0-9]+.*(DONE|INITED)|stat::" "$work/$kind-fuzz.log" || true
done
[ $status -eq 0 ] && echo "fuzzing found nothing" || echo "fuzzing FOUND A PROBLEM (files in $work)"
exit $status
