#!/usr/bin/env bash
# Checks every tracked C++ file against the committed .clang-format; lists the files that differ.
# Fix them with: clang-format-16 -i <files>
set -euo pipefail
cd "$(dirname "$0")/.."
CF=clang-format-16
command -v "$CF" >/dev/null 2>&1 || { echo "check-format: $CF is not installed (scripts/install-deps.sh installs it)"; exit 1; }
bad=()
while IFS= read -r -d '' f; do
    "$CF" --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files -z '*.cpp' '*.h' '*.c')
if [ ${#bad[@]} -gt 0 ]; then
    echo "check-format: ${#bad[@]} file(s) differ from .clang-format:"
    printf '  %s\n' "${bad[@]}"
    exit 1
fi
echo "check-format: all files formatted"
