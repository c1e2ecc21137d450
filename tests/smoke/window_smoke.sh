#!/usr/bin/env bash
# Window smoke test: starts the game under a virtual X server (once the server answers), checks that
# its window appears with the title "Quillane" at 1363 x 768 (or full screen), grabs a frame of the
# screen (left in <scratch>/window-smoke/ for a person to look at), plays from the title into the
# cellar (its dust effects running), then ends the game the way a desktop session does (SIGTERM,
# which SDL turns into a quit request) and expects a clean exit with status 0, no sanitizer report
# and a save that names the cellar. Two new games end there the other ways a session ends them:
# SIGHUP (a closing terminal; also status 0) and the window destroyed by another program (xdotool
# windowkill, as xkill does: the game says that the display was lost and ends with status 1). A game
# started with SIGHUP ignored (nohup) goes on after SIGHUP and then ends by SIGTERM with status 0.
# Usage: window_smoke.sh <quillane executable> <scratch folder>
# Exits 77 (skipped) when no X server can be started here.
set -u
. "$(dirname "$0")/smoke_common.sh"
SMOKE_NAME="window smoke test"

WIDTH=1363
HEIGHT=768
SCREEN_WIDTH=1920
SCREEN_HEIGHT=1080

if [ "${1:-}" = "--inside-x" ]; then
    exe=$2
    work=$3
    log="$work/game.log"
    smoke_prepare_inside_x
    smoke_start_game
    info=$(xwininfo -id "$wid") || smoke_fail "the window went away"

    field() { printf '%s\n' "$info" | sed -n "s/^ *$1: *//p" | head -n1; }
    w=$(field Width)
    h=$(field Height)
    x=$(field "Absolute upper-left X")
    y=$(field "Absolute upper-left Y")
    state=$(field "Map State")
    echo "window \"$SMOKE_TITLE\": ${w}x${h} at $x,$y, $state"
    # The game may go full screen at start, which fills the virtual screen.
    [ "${w}x${h}" = "${WIDTH}x${HEIGHT}" ] || [ "${w}x${h}" = "${SCREEN_WIDTH}x${SCREEN_HEIGHT}" ] ||
        smoke_fail "the window is ${w}x${h}, neither ${WIDTH}x${HEIGHT} nor the full screen"
    [ "$state" = "IsViewable" ] || smoke_fail "the window is not shown ($state)"
    xprop -id "$wid" _NET_WM_NAME | grep -q "\"$SMOKE_TITLE\"" || smoke_fail "the window's _NET_WM_NAME is not \"$SMOKE_TITLE\""

    # Grab the window's part of the screen until the game has presented a frame there (a loaded
    # machine may take a while): it paints its stage (black, then the splash) over the X root, which
    # is white.
    frame="$work/frame.png"
    pixel=""
    for _ in $(seq 1 20); do
        sleep 0.5
        ffmpeg -loglevel error -f x11grab -draw_mouse 0 -video_size "${w}x${h}" -i "${DISPLAY}+${x},${y}" \
            -frames:v 1 -y "$frame" || smoke_fail "ffmpeg could not grab the screen"
        [ -s "$frame" ] || smoke_fail "the grabbed frame is empty"
        pixel=$(ffmpeg -loglevel error -i "$frame" -vf "crop=1:1:$((w / 3)):$((h / 3))" -f rawvideo \
            -pix_fmt rgb24 - | od -An -tu1 | tr -s ' ' | sed 's/^ //;s/ $//')
        [ -n "$pixel" ] && [ "$pixel" != "255 255 255" ] && break
    done
    [ -n "$pixel" ] && [ "$pixel" != "255 255 255" ] || smoke_fail "after 10 seconds the window still shows the X root ($pixel)"
    echo "frame grabbed: $frame"

    # Into a location with scene effects: the title's menu, Play, the opening video skipped.
    smoke_new_game
    sleep 2
    smoke_end_game CCellar_scene
    smoke_note "ended by SIGTERM in the cellar"

    # The other ways a session ends the game there, each from a new game (no save left to name
    # the cellar): a closing terminal, and the window destroyed from outside.
    for how in HUP windowkill; do
        rm -f "$(smoke_saves)/quillane_save.sol"
        log="$work/game-$how.log"
        smoke_start_game
        smoke_new_game
        sleep 2
        smoke_stop_game "$how" CCellar_scene
        smoke_note "ended by $how in the cellar"
    done

    # Started under nohup (SIGHUP ignored), a closing terminal leaves the game running; SIGTERM
    # still ends it in order.
    log="$work/game-nohup.log"
    SMOKE_IGNORE_HUP=1 smoke_start_game
    smoke_wait_for "switch to CTitle_scene"
    kill -HUP "$pid"
    sleep 2
    kill -0 "$pid" 2>/dev/null || smoke_fail "started with SIGHUP ignored, the game ended on SIGHUP"
    smoke_stop_game TERM
    smoke_note "ignored SIGHUP under nohup, then ended by SIGTERM"
    echo "window smoke test passed"
    exit 0
fi

[ $# -eq 2 ] || { echo "usage: $0 <quillane executable> <scratch folder>"; exit 2; }
exe=$(realpath "$1")
[ -x "$exe" ] || { echo "window smoke test FAILED: no executable at $1"; exit 1; }
smoke_check_tools
command -v ffmpeg >/dev/null || smoke_skip "ffmpeg is not installed (Debian package ffmpeg)"

work=$(realpath -m "$2")/window-smoke
rm -rf "$work"
mkdir -p "$work" || { echo "window smoke test FAILED: cannot make $work"; exit 1; }
smoke_run_under_x "$0" --inside-x "$exe" "$work"
