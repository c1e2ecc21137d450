#!/usr/bin/env bash
# Window smoke test: starts the game under a virtual X server (once the server answers), checks that
# its window appears with the title "Quillane" at 1363 x 768 (or full screen), grabs a frame of the
# screen (left in <scratch>/window-smoke/ for a person to look at), plays from the title into the
# cellar (its dust effects running), then ends the game the way a desktop session does (SIGTERM,
# which SDL turns into a quit request) and expects a clean exit with status 0 and no sanitizer report.
# Usage: window_smoke.sh <quillane executable> <scratch folder>
# Exits 77 (skipped) when no X server can be started here.
set -u

WIDTH=1363
HEIGHT=768
SCREEN_WIDTH=1920
SCREEN_HEIGHT=1080
TITLE=Quillane

skip() { echo "window smoke test SKIPPED: $*"; exit 77; }

if [ "${1:-}" = "--inside-x" ]; then
    shift
    exe=$1
    work=$2
    log="$work/game.log"
    fail() {
        echo "window smoke test FAILED: $*"
        if [ -s "$log" ]; then sed 's/^/  game: /' "$log"; fi
        [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
        exit 1
    }

    # A loaded machine may start the server slowly: the game starts once it answers.
    answered=""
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
    (cd "$work" && exec "$exe" --trace) >"$log" 2>&1 &
    pid=$!

    # Our window: the right title and our process id (another test's game may share this server).
    ourWindow() {
        xwininfo -root -tree 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$TITLE\".*/\1/p" | while read -r id; do
            if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
                echo "$id"
                break
            fi
        done
    }
    wid=""
    for _ in $(seq 1 300); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            fail "the game ended (status $?) before its window appeared"
        fi
        wid=$(ourWindow)
        [ -n "$wid" ] && break
        sleep 0.2
    done
    [ -n "$wid" ] || fail "no window titled \"$TITLE\" appeared within 60 seconds"
    info=$(xwininfo -id "$wid") || fail "the window went away"

    field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *//p" | head -n1; }
    w=$(field Width)
    h=$(field Height)
    x=$(field "Absolute upper-left X")
    y=$(field "Absolute upper-left Y")
    state=$(field "Map State")
    echo "window \"$TITLE\": ${w}x${h} at $x,$y, $state"
    # The game may go full screen at start, which fills the virtual screen.
    [ "${w}x${h}" = "${WIDTH}x${HEIGHT}" ] || [ "${w}x${h}" = "${SCREEN_WIDTH}x${SCREEN_HEIGHT}" ] ||
        fail "the window is ${w}x${h}, neither ${WIDTH}x${HEIGHT} nor the full screen"
    [ "$state" = "IsViewable" ] || fail "the window is not shown ($state)"
    xprop -id "$wid" _NET_WM_NAME | grep -q "\"$TITLE\"" || fail "the window's _NET_WM_NAME is not \"$TITLE\""

    # Grab the window's part of the screen until the game has presented a frame there (a loaded
    # machine may take a while): it paints its stage (black, then the splash) over the X root, which
    # is white.
    frame="$work/frame.png"
    pixel=""
    for _ in $(seq 1 20); do
        sleep 0.5
        ffmpeg -loglevel error -f x11grab -draw_mouse 0 -video_size "${w}x${h}" -i "${DISPLAY}+${x},${y}" \
            -frames:v 1 -y "$frame" || fail "ffmpeg could not grab the screen"
        [ -s "$frame" ] || fail "the grabbed frame is empty"
        pixel=$(ffmpeg -loglevel error -i "$frame" -vf "crop=1:1:$((w / 3)):$((h / 3))" -f rawvideo \
            -pix_fmt rgb24 - | od -An -tu1 | tr -s ' ' | sed 's/^ //;s/ $//')
        [ -n "$pixel" ] && [ "$pixel" != "255 255 255" ] && break
    done
    [ -n "$pixel" ] && [ "$pixel" != "255 255 255" ] || fail "after 10 seconds the window still shows the X root ($pixel)"
    echo "frame grabbed: $frame"

    # Into a location with scene effects: the title's menu, Play, the opening video skipped.
    waitFor() {
        for _ in $(seq 1 300); do
            grep -q "$1" "$log" && return 0
            kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for \"$1\""
            sleep 0.2
        done
        fail "no \"$1\" in the game's trace within 60 seconds"
    }
    # A press at a point of the 1363 x 768 game area, wherever the window shows it.
    clickAt() {
        info=$(xwininfo -id "$wid") || fail "the window went away"
        w=$(field Width)
        h=$(field Height)
        set -- $(awk -v x="$1" -v y="$2" -v w="$w" -v h="$h" 'BEGIN {
            s = w / 1363 < h / 768 ? w / 1363 : h / 768
            printf "%d %d\n", (w - 1363 * s) / 2 + x * s, (h - 768 * s) / 2 + y * s }')
        xdotool mousemove --window "$wid" "$1" "$2" click 1 || fail "xdotool could not click"
    }
    waitFor "switch to CTitle_scene"
    # The logo, then Play: the menu's entries take presses once they begin to fade in, and a loaded
    # machine may still be in the change to the title, which takes no presses, so both are pressed
    # again until Play has been taken.
    for _ in $(seq 1 10); do
        grep -q "szScene: " "$log" && break
        sleep 1
        clickAt 300 650
        sleep 2
        clickAt 681 360
        sleep 2
    done
    waitFor "szScene: "
    sleep 2
    clickAt 681 400
    waitFor "switch to CCellar_scene"
    sleep 2

    kill -TERM "$pid"
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the game did not end within 10 seconds of SIGTERM"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
    if grep -q "ERROR: AddressSanitizer\|runtime error:\|double free\|Segmentation" "$log"; then
        fail "the game's end was reported by the sanitizers"
    fi
    echo "window smoke test passed"
    exit 0
fi

[ $# -eq 2 ] || { echo "usage: $0 <quillane executable> <scratch folder>"; exit 2; }
exe=$(realpath "$1")
[ -x "$exe" ] || { echo "window smoke test FAILED: no executable at $1"; exit 1; }
command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null || skip "xvfb-run or Xvfb is not installed (Debian package xvfb)"
command -v xwininfo >/dev/null && command -v xprop >/dev/null && command -v xdpyinfo >/dev/null ||
    skip "xwininfo, xprop or xdpyinfo is not installed (Debian package x11-utils)"
command -v xdotool >/dev/null || skip "xdotool is not installed (Debian package xdotool)"
command -v ffmpeg >/dev/null || skip "ffmpeg is not installed (Debian package ffmpeg)"

work=$(realpath -m "$2")/window-smoke
rm -rf "$work"
mkdir -p "$work" || { echo "window smoke test FAILED: cannot make $work"; exit 1; }

# A display number of our own makes a clash with a parallel run of this test unlikely.
xvfb-run -a -n $((100 + RANDOM % 400)) -e "$work/xvfb.log" -s "-screen 0 ${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24 -wr -nolisten tcp" \
    "$0" --inside-x "$exe" "$work" >"$work/run.log" 2>&1
status=$?
cat "$work/run.log"
serverLog() { [ -s "$work/xvfb.log" ] && sed 's/^/  X server: /' "$work/xvfb.log"; }
if [ ! -e "$work/x-server-answered" ]; then
    serverLog
    skip "the virtual X server could not be started or did not answer (xvfb-run status $status)"
fi
[ "$status" -eq 0 ] || serverLog
exit "$status"
