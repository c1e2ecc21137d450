#!/usr/bin/env bash
# Runs the full-screen window test of the e2e tests under a virtual X server without a window
# manager, so the options' switch acts on a real window. The test checks the size SDL reports and,
# through this script's --x-size mode, the size the X server really gives the window (xwininfo), in
# both states. Skipped (77) when no X server can be started here.
# Usage: fullscreen_window.sh <e2e_tests executable>
#        fullscreen_window.sh --x-size <pid>   (prints WIDTHxHEIGHT of that process's "Quillane" window)
set -u

if [ "${1:-}" = "--x-size" ]; then
    . "$(dirname "$0")/smoke_common.sh"
    pid=${2:?pid}
    wid=$(smoke_our_window)
    [ -n "$wid" ] && xwininfo -id "$wid" | sed -n 's/^ *Width: *//p;s/^ *Height: *//p' | paste -sd x
    exit 0
fi

[ $# -eq 1 ] || { echo "usage: $0 <e2e_tests executable>"; exit 2; }
command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null || { echo "SKIPPED: xvfb-run is not installed (Debian package xvfb)"; exit 77; }
command -v xwininfo >/dev/null && command -v xprop >/dev/null || { echo "SKIPPED: xwininfo or xprop is not installed (Debian package x11-utils)"; exit 77; }
exe=$(realpath "$1")
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
export QUILLANE_X_WINDOW_SIZE="$(realpath "$0") --x-size"
# The X client libraries keep allocations until exit; our own code is leak-checked elsewhere.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1920x1080x24 -nolisten tcp" \
    "$exe" --gtest_filter='FullScreenWindow.*' >"$log" 2>&1
cat "$log"
grep -q '^\[  PASSED  \] 1 test' "$log" && exit 0
grep -q 'Xvfb failed to start\|cannot open display' "$log" && { echo "SKIPPED: the virtual X server could not be started"; exit 77; }
exit 1
