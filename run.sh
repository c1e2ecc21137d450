#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it from the build folder.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
source scripts/build-env.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=OFF -DQUILLANE_BENCH=OFF \
    "${QUILLANE_CMAKE_LAUNCHER[@]}" >/dev/null
cmake --build build/release --target quillane
exec build/release/app/quillane "$@"
