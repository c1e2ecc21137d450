#!/usr/bin/env bash
# Checks every tracked C++ file against the committed .clang-format; lists the files that differ.
# Fix them with: clang-format-16 -i <files>
set -euo pipefail
cd "$(dirname "$0")/.."
CF=clang-format-16
command -v "$CF" >/dev/null 2>&1 || { echo "check-format: $CF is not installed (scripts/install-deps.sh installs it)"; exit 1; }
# Many files per call, several calls at once: one process per file took minutes on a busy machine.
# Each difference is reported as "<file>:<line>:<column>: error: ..."; keep the file names.
status=0
report="$(git ls-files -z '*.cpp' '*.h' '*.c' |
    xargs -0 -r -n 64 -P "$(nproc)" "$CF" --dry-run -Werror 2>&1 >/dev/null)" || status=$?
mapfile -t bad < <(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ "$status" -ne 0 ] && [ ${#bad[@]} -eq 0 ]; then
    printf '%s\n' "$report"
    echo "check-format: $CF failed (status $status)"
    exit 1
fi
if [ ${#bad[@]} -gt 0 ]; then
    echo "check-format: ${#bad[@]} file(s) differ from .clang-format:"
    printf '  %s\n' "${bad[@]}"
    exit 1
fi
echo "check-format: all files formatted"
