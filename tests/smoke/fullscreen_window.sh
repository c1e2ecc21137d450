#!/usr/bin/env bash
# Runs the full-screen window test of the e2e tests under a virtual X server, so the options'
# switch acts on a real window (run by hand; it checks the size SDL reports). Skipped (77) when no
# X server can be started here.
# Usage: fullscreen_window.sh <e2e_tests executable>
set -u
[ $# -eq 1 ] || { echo "usage: $0 <e2e_tests executable>"; exit 2; }
command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null || { echo "SKIPPED: xvfb-run is not installed"; exit 77; }
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# The X client libraries keep allocations until exit; our own code is leak-checked elsewhere.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1920x1080x24 -nolisten tcp" \
    "$1" --gtest_filter='FullScreenWindow.*' 2>&1 | tee /dev/stderr | grep -q '\[  PASSED  \] 1 test'
