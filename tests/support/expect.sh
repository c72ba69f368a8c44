# Sourced by the command-line tests. expect <status> <text in the output>
# <command>...: runs the command with no input and checks its exit status and
# that its output (stdout and stderr) holds the text; each miss is printed and
# counted in "failures". A command gets 60 s at most, so a tool blocked on a
# FIFO or playing for hours fails instead of hanging the suite; the bound only
# ends a hang (a sanitizer build on a loaded machine takes seconds).
failures=0
expect() {
    local want="$1" text="$2"
    shift 2
    local out status
    out="$(timeout 60 "$@" 2>&1 </dev/null)"
    status=$?
    if [ "$status" -ne "$want" ] || [[ "$out" != *"$text"* ]]; then
        echo "FAIL: $* -> status $status (wanted $want), output:"
        echo "$out" | head -n 5 | cut -c1-200 | sed 's/^/    /'
        echo "    (wanted it to contain: $text)"
        failures=$((failures + 1))
    fi
}
