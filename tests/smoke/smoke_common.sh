# Shared pieces of the smoke tests that run the real game in a window on a virtual X server.
# Sourced by the tests. The test sets SMOKE_NAME (how it calls itself in its messages) and `work`
# (its scratch folder); while a game runs, `log` (the game's trace), `pid` and `wid` (its window).

SMOKE_TITLE=Quillane
SMOKE_SCREEN="1920x1080x24"

smoke_skip() { echo "$SMOKE_NAME SKIPPED: $*"; exit 77; }

smoke_fail() {
    echo "$SMOKE_NAME FAILED: $*"
    if [ -n "${log:-}" ] && [ -s "$log" ]; then sed 's/^/  game: /' "$log"; fi
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
    exit 1
}

smoke_note() { echo "${SECONDS}s: $*"; }

# The tools every test needs; skips the test when one is missing.
smoke_check_tools() {
    command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null || smoke_skip "xvfb-run or Xvfb is not installed (Debian package xvfb)"
    command -v xwininfo >/dev/null && command -v xprop >/dev/null && command -v xdpyinfo >/dev/null ||
        smoke_skip "xwininfo, xprop or xdpyinfo is not installed (Debian package x11-utils)"
    command -v xdotool >/dev/null || smoke_skip "xdotool is not installed (Debian package xdotool)"
}

# Runs `script --inside-x args...` under a virtual X server of its own and exits with its status;
# skips when the server could not be started (the inside part touches x-server-answered).
smoke_run_under_x() {
    # A display number of our own makes a clash with a parallel run of a test unlikely.
    xvfb-run -a -n $((100 + RANDOM % 400)) -e "$work/xvfb.log" -s "-screen 0 $SMOKE_SCREEN -wr -nolisten tcp" \
        "$@" >"$work/run.log" 2>&1
    local status=$?
    cat "$work/run.log"
    serverLog() { [ -s "$work/xvfb.log" ] && sed 's/^/  X server: /' "$work/xvfb.log"; }
    if [ ! -e "$work/x-server-answered" ]; then
        serverLog
        smoke_skip "the virtual X server could not be started or did not answer (xvfb-run status $status)"
    fi
    [ "$status" -eq 0 ] || serverLog
    exit "$status"
}

# Inside the server: waits until it answers (a loaded machine may start it slowly), then sets the
# environment the game runs in.
smoke_prepare_inside_x() {
    local answered=""
    for _ in $(seq 1 150); do
        xdpyinfo >/dev/null 2>&1 && { answered=yes; break; }
        sleep 0.2
    done
    if [ -z "$answered" ]; then
        echo "the virtual X server $DISPLAY did not answer within 30 seconds"
        exit 77
    fi
    touch "$work/x-server-answered"
    # A video driver chosen for the unit tests would keep the window off this X server.
    unset SDL_VIDEODRIVER
    # The game saves as it goes: keep its saves and copied art in the scratch folder, never in the
    # saves of the person running the tests.
    export XDG_DATA_HOME="$work/data-home"
    # The X client and GL libraries keep allocations until exit, which a sanitized build would report
    # as leaks of ours; our own code is leak-checked by the unit tests.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# The game's window: the right title and our process id (another test's game may share this server).
smoke_our_window() {
    xwininfo -root -tree 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$SMOKE_TITLE\".*/\1/p" | while read -r id; do
        if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
            echo "$id"
            break
        fi
    done
}

# Starts the game in the background (`pid`), with SIGHUP ignored as nohup does when
# SMOKE_IGNORE_HUP is set.
smoke_launch() {
    (
        cd "$work" || exit 1
        [ -n "${SMOKE_IGNORE_HUP:-}" ] && trap '' HUP
        exec "$exe" --trace
    ) >"$log" 2>&1 &
    pid=$!
}

# Starts the game (`exe`) with its trace in `log` and waits for its window (`wid`). A server that
# answered may still turn the game's first connection away while another test's server on this
# machine comes or goes: the game is started once more then.
smoke_start_game() {
    local tries=2
    smoke_launch
    wid=""
    for _ in $(seq 1 300); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            local status=$?
            tries=$((tries - 1))
            [ "$tries" -gt 0 ] && grep -q "no display is available" "$log" ||
                smoke_fail "the game ended (status $status) before its window appeared"
            smoke_note "the game found no display; starting it again"
            sleep 2
            smoke_launch
            continue
        fi
        wid=$(smoke_our_window)
        [ -n "$wid" ] && return 0
        sleep 0.2
    done
    smoke_fail "no window titled \"$SMOKE_TITLE\" appeared within 60 seconds"
}

smoke_wait_for() {
    for _ in $(seq 1 300); do
        grep -q "$1" "$log" && return 0
        kill -0 "$pid" 2>/dev/null || smoke_fail "the game ended while waiting for \"$1\""
        sleep 0.2
    done
    smoke_fail "no \"$1\" in the game's trace within 60 seconds"
}

# Where the 1363 x 768 game area lies in the window (scaled to fit whole, letterboxed):
# sets smoke_scale, smoke_left and smoke_top.
smoke_measure_window() {
    local info
    info=$(xwininfo -id "$wid") || smoke_fail "the window went away"
    read -r smoke_scale smoke_left smoke_top < <(printf '%s\n' "$info" | awk '
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
        END { s = w / 1363 < h / 768 ? w / 1363 : h / 768; print s, (w - 1363 * s) / 2, (h - 768 * s) / 2 }')
}

# A press at a point of the game area, wherever the window shows it.
smoke_click_at() {
    smoke_measure_window
    set -- $(awk -v x="$1" -v y="$2" -v s="$smoke_scale" -v l="$smoke_left" -v t="$smoke_top" \
        'BEGIN { printf "%d %d\n", l + x * s, t + y * s }')
    xdotool mousemove --window "$wid" "$1" "$2" click 1 || smoke_fail "xdotool could not click"
}

# On the title: the logo, then Play. The menu's entries take presses once they begin to fade in,
# and a loaded machine may still be in the change to the title, which takes no presses, so both
# are pressed again until Play has been taken (the trace names the scene asked for).
smoke_press_play() {
    smoke_wait_for "switch to CTitle_scene"
    for _ in $(seq 1 10); do
        grep -q "szScene: " "$log" && return 0
        sleep 1
        smoke_click_at 300 650
        sleep 2
        smoke_click_at 681 360
        sleep 2
    done
    smoke_wait_for "szScene: "
}

# A first run's Play: the opening video, skipped by a press, leads into the cellar.
smoke_new_game() {
    smoke_press_play
    smoke_wait_for "szScene: CIntroVideo_scene"
    sleep 2
    smoke_click_at 681 400
    smoke_wait_for "switch to CCellar_scene"
}

# The game's save folder: SDL's per-user folder under XDG_DATA_HOME.
smoke_saves() { echo "$XDG_DATA_HOME/Vantrell/Quillane"; }

# Ends the game and checks that it ended in order: no sanitizer report and, when `scene` is given,
# a save that names it (the game was there). `how` is TERM or HUP, the signal a desktop session or
# a closing terminal sends, which the game takes as a quit (status 0); or windowkill, its window
# destroyed by another program as xkill does, after which the game must say that the display was
# lost and end with status 1.
smoke_stop_game() {
    local how=$1 scene=${2:-} expected=0
    if [ "$how" = windowkill ]; then
        expected=1
        xdotool windowkill "$wid" || smoke_fail "xdotool could not destroy the window"
    else
        kill -"$how" "$pid"
    fi
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && smoke_fail "the game did not end within 10 seconds of $how"
    wait "$pid"
    local status=$?
    [ "$status" -eq "$expected" ] || smoke_fail "after $how the game ended with status $status, not $expected"
    if grep -q "ERROR: AddressSanitizer\|runtime error:\|double free\|Segmentation" "$log"; then
        smoke_fail "the game's end after $how was reported by the sanitizers"
    fi
    if [ "$how" = windowkill ]; then
        grep -q "the display was lost" "$log" || smoke_fail "after $how the game did not say that the display was lost"
    fi
    if [ -n "$scene" ]; then
        grep -q "currScene%3Asz%3A$scene" "$(smoke_saves)/quillane_save.sol" 2>/dev/null ||
            smoke_fail "after $how the save does not name $scene"
    fi
    pid=""
}

# Ends the game the way a desktop session does (SIGTERM, which SDL turns into a quit request) and
# expects a clean exit with status 0 and no sanitizer report (and a save naming `scene`, if given).
smoke_end_game() { smoke_stop_game TERM "${1:-}"; }
