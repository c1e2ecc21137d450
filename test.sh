#!/usr/bin/env bash
# Installs what is missing, builds the game, its tools and its tests warning-free under
# AddressSanitizer and UndefinedBehaviorSanitizer (the benchmarks are built in Release by .ci/run),
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
source scripts/build-env.sh
# Line tables only (-g1): the sanitizers' reports still name every file and line, and the build is
# lighter by a tenth (configure a build of your own with -g to look at variables in a debugger).
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
    -DQUILLANE_WERROR=ON -DQUILLANE_SANITIZE=ON "${QUILLANE_CMAKE_LAUNCHER[@]}" >/dev/null
cmake --build build/test
# Short, bounded libFuzzer runs of the SWF, save-file and XML table readers (skipped with a message
# without clang 16+).
tests/fuzz/run.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build/test
ctest --output-on-failure -j "$(nproc)" "$@"
