#!/usr/bin/env bash
# Cellar-by-mouse smoke test: the real game under a virtual X server, played by mouse (xdotool) from
# the title through the new game's cellar puzzle and the cellar door into the prelobby, then ended
# the way a desktop session ends it (SIGTERM, which SDL turns into a quit request): status 0, no
# sanitizer report. Started again on the same saves, Play on the title resumes in the prelobby.
# The cellar's presses, drags and releases are the walkthrough's own (the e2e test CellarByMouse
# records them on the demo data in the game area's pixels), sent to the window with their
# recorded pauses stretched, as a real window's frames come slower than the harness's.
# Usage: cellar_by_mouse.sh <quillane executable> <e2e_tests executable> <scratch folder>
# Exits 77 (skipped) when no X server can be started here.
set -u
. "$(dirname "$0")/smoke_common.sh"
SMOKE_NAME="cellar-by-mouse smoke test"

# Recorded pauses are in frames of 1/60 s; a real frame under the sanitizers takes longer.
STRETCH=${QUILLANE_MOUSE_STRETCH:-2}

if [ "${1:-}" = "--inside-x" ]; then
    exe=$2
    work=$3
    smoke_prepare_inside_x

    # A new game: the opening video skipped by a press, awake in the cellar.
    log="$work/first-run.log"
    smoke_start_game
    smoke_new_game
    smoke_note "the cellar"
    sleep 4

    # The recorded presses ("d"), drags ("m") and releases ("u"), each after its pause in frames,
    # a scene at a time: each part ends in a change of scene, which the game's trace must show
    # before the next part is played. A part is played by one xdotool (a start of xdotool costs a
    # good part of a second on a loaded machine).
    smoke_measure_window
    playEvents() {
        printf '%s' "$1" | sed 's/f/\nf/g' |
            sed -n 's/^f\([0-9]*\)\([dum]\)\([-0-9.]*\),\([-0-9.]*\)$/\1 \2 \3 \4/p' |
            awk -v k="$STRETCH" -v s="$smoke_scale" -v l="$smoke_left" -v t="$smoke_top" -v w="$wid" '{
                printf "sleep\n%.3f\nmousemove\n--window\n%s\n%d\n%d\n", ($1 < 1 ? 1 : $1) * k / 60, w, l + $3 * s, t + $4 * s
                if ($2 == "d") printf "mousedown\n1\n"
                if ($2 == "u") printf "mouseup\n1\n"
            }' >"$work/xdotool-args.txt"
        [ -s "$work/xdotool-args.txt" ] || return 0
        mapfile -t args <"$work/xdotool-args.txt"
        xdotool "${args[@]}" || smoke_fail "xdotool could not play the mouse input"
        kill -0 "$pid" 2>/dev/null || smoke_fail "the game ended while it was played"
    }
    # The game's "switch to" lines so far, and a wait for one to <scene> among those after them.
    switchLines() { grep -c "switch to " "$log"; }
    waitForSwitch() {
        for _ in $(seq 1 300); do
            grep "switch to " "$log" | tail -n +"$(($2 + 1))" | grep -q "switch to $1\$" && return 0
            kill -0 "$pid" 2>/dev/null || smoke_fail "the game ended while waiting for the change to $1"
            sleep 0.2
        done
        smoke_fail "the game did not change to $1 within 60 seconds of the presses recorded before it"
    }
    switches=0
    before=$(switchLines)
    while read -r kind rest; do
        case "$kind" in
            e)
                before=$(switchLines)
                playEvents "$rest"
                ;;
            w)
                waitForSwitch "$rest" "$before"
                switches=$((switches + 1))
                sleep 0.5 # the change's fade in
                ;;
        esac
    done <"$work/mouse.txt"
    smoke_note "$switches scene changes followed"
    smoke_wait_for "switch to CPrelobby_scene"
    smoke_note "the prelobby"
    sleep 2
    smoke_end_game
    smoke_note "played into the prelobby and ended with status 0"

    # Started again: Play resumes the saved game in the prelobby.
    log="$work/second-run.log"
    smoke_start_game
    smoke_press_play
    smoke_wait_for "szScene: CPrelobby_scene"
    smoke_wait_for "switch to CPrelobby_scene"
    sleep 1
    smoke_end_game
    echo "cellar-by-mouse smoke test passed"
    exit 0
fi

[ $# -eq 3 ] || { echo "usage: $0 <quillane executable> <e2e_tests executable> <scratch folder>"; exit 2; }
exe=$(realpath "$1")
tests=$(realpath "$2")
[ -x "$exe" ] || { echo "cellar-by-mouse smoke test FAILED: no executable at $1"; exit 1; }
[ -x "$tests" ] || { echo "cellar-by-mouse smoke test FAILED: no executable at $2"; exit 1; }
smoke_check_tools

work=$(realpath -m "$3")/cellar-by-mouse
rm -rf "$work"
mkdir -p "$work" || { echo "cellar-by-mouse smoke test FAILED: cannot make $work"; exit 1; }

# The cellar's mouse input, recorded by the walkthrough on the demo data.
QUILLANE_TEST_TMP=$(realpath -m "$3") QUILLANE_MOUSE_SCRIPT="$work/mouse.txt" \
    "$tests" --gtest_filter='CellarByMouse.*' >"$work/record.log" 2>&1 ||
    { cat "$work/record.log"; echo "cellar-by-mouse smoke test FAILED: the walk could not be recorded"; exit 1; }
smoke_run_under_x "$0" --inside-x "$exe" "$work"
