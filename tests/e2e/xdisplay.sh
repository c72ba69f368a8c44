# Shared by the window tests (sourced): a fresh Xvfb, a client that holds it,
# and the wait for the game's window. The caller sets "work" (a scratch
# folder) and kills $xvfb_pid and $holder_pid when it ends.

# start_display [WIDTHxHEIGHT]: starts a fresh Xvfb with a screen of that
# size (1024x768 when not given) and exports DISPLAY. The server reports its
# display number once it accepts connections, so no client is needed to wait
# for it. Only the server's start is tried again, never the program's.
start_display() {
    local attempt size="${1:-1024x768}"
    for attempt in 1 2 3; do
        rm -f "$work/display"
        Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3> "$work/display" 2> "$work/xvfb.err" &
        xvfb_pid=$!
        for _ in $(seq 1 100); do
            [ -s "$work/display" ] && break
            sleep 0.1
        done
        if [ -s "$work/display" ]; then
            export DISPLAY=":$(head -n1 "$work/display")"
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
        echo "Xvfb start attempt $attempt failed"
    done
    return 1
}

# A client that stays connected until the test ends. An X server with no
# client resets when its last connection closes, and a reset drops a client
# that is connecting at that moment: without a holder, the window searches
# below (which connect and disconnect) could drop the program's own
# connection. Starting on a bare server is the many-starts test's business.
hold_display() {
    xprop -root -spy > "$work/holder" 2>&1 &
    holder_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$work/holder" ] && return 0
        sleep 0.05
    done
    return 1
}

# wait_until <seconds> <command> [arguments]: runs the command every tenth of
# a second until it succeeds. The seconds only bound a failure: a passing run
# goes on as soon as the evidence is there, however loaded the machine is.
wait_until() {
    local tenths=$(($1 * 10)) i
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# wait_for_window <pid>: sets "window" to the id of the window named Quillon;
# fails when the program ends first or after thirty seconds.
wait_for_window() {
    window=""
    for _ in $(seq 1 300); do
        window="$(xdotool search --name '^Quillon$' 2>/dev/null | head -n1)"
        [ -n "$window" ] && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# quit_with_escape <pid>: presses Escape in the focused window and waits up to
# thirty seconds for the program to end; sets "exit_status" to its status, or
# fails (leaving it running for the caller's clean-up) if it does not end.
quit_with_escape() {
    xdotool key Escape
    wait_for_end "$1"
}

# wait_for_end <pid>: waits up to thirty seconds for the program to end and
# sets "exit_status"; fails, leaving it running, if it does not end.
wait_for_end() {
    wait_until 30 ended "$1" || return 1
    wait "$1"
    exit_status=$?
    return 0
}
ended() { ! kill -0 "$1" 2>/dev/null; }

# shot <name>: a screenshot of $window in $work/<name>.png.
shot() { import -window "$window" "$work/$1.png" 2> /dev/null; }

# pictures_differ <name> <name>: two screenshots differ in some pixel.
pictures_differ() {
    [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" != "0" ]
}
