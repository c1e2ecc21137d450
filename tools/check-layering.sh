#!/usr/bin/env bash
# Checks the layering of the source tree mechanically:
#  - a layer includes only itself and the layers below it
#    (platform < engine < swf < framework < locations < app); game code never includes tools/ or tests/;
#  - SDL headers only in platform/backend/, cairo only in platform/render/, FFmpeg only in platform/video/;
#  - game code (engine/, swf/, framework/, locations/) makes no direct file, clock or process call:
#    that goes through the platform, which keeps headless runs deterministic.
# Prints every violation as "file:line: reason" and exits 1 when there is any.
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root" || exit 2

files=$(find platform engine swf framework locations app -type f \
    \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) 2>/dev/null | sort)
[ -z "$files" ] && { echo "layering: no sources under $root"; exit 2; }

# One pass over every file; each rule is a pattern on a line, with comments stripped first.
# shellcheck disable=SC2086
awk '
BEGIN {
    rank["platform"] = 0; rank["engine"] = 1; rank["swf"] = 2; rank["framework"] = 3
    rank["locations"] = 4; rank["app"] = 5
    osInclude = "^[ \t]*#[ \t]*include[ \t]*<(fstream|unistd\\.h|fcntl\\.h|sys/[a-z_]+\\.h|dirent\\.h|chrono|ctime|time\\.h|csignal|signal\\.h|thread)>"
    osCall = "(^|[^.>:A-Za-z0-9_])(fopen|freopen|open|openat|stat|lstat|fstat|mkdir|unlink|rename|getcwd|chdir|readlink|system|popen|fork|execv|execvp|execl|kill|sleep|usleep|nanosleep|time|clock|gettimeofday|clock_gettime)[ \t]*\\("
    osStd = "std::(ifstream|ofstream|fstream|this_thread)|std::filesystem::(copy|copy_file|remove|remove_all|rename|create_directory|create_directories|exists|file_size|last_write_time|directory_iterator|recursive_directory_iterator|current_path|status|is_regular_file|is_directory)[ \t]*\\(|std::chrono::[a-z_]*clock"
    bad = 0
}
FNR == 1 {
    split(FILENAME, part, "/"); layer = part[1]; own = rank[layer]
    game = (layer == "engine" || layer == "swf" || layer == "framework" || layer == "locations")
    header = (FILENAME ~ /\.(h|hpp)$/)
}
function fail(msg) { print FILENAME ":" FNR ": " msg; bad = 1 }
{
    line = $0
    if (match(line, /^[ \t]*#[ \t]*include[ \t]*"[^\/"]+\//)) {
        target = line; sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", target); sub(/\/.*/, "", target)
        if (target == "tools" || target == "tests") fail(layer " code includes " target "/")
        else if ((target in rank) && rank[target] > own) fail(layer " includes the higher layer " target " (" line ")")
    }
    if (line ~ /^[ \t]*#[ \t]*include[ \t]*<SDL/ && FILENAME !~ /^platform\/backend\//) fail("SDL header outside platform/backend/")
    if (line ~ /^[ \t]*#[ \t]*include[ \t]*<cairo/ && FILENAME !~ /^platform\/render\//) fail("cairo header outside platform/render/")
    if (line ~ /^[ \t]*#[ \t]*include[ \t]*<(libav|libsw)/ && FILENAME !~ /^platform\/video\//) fail("FFmpeg header outside platform/video/")
    if (!game) next
    if (line ~ osInclude) { fail("direct OS access in game code (" line ")"); next }
    # Calls only in sources: a header declares methods named open() or time() of its own.
    if (header) next
    sub(/\/\/.*$/, "", line)
    if (line ~ osCall || line ~ osStd) fail("direct OS call in game code (" line ")")
}
END { if (!bad) print "layering: ok"; exit bad }
' $files
