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

rank() {
    case "$1" in
        platform) echo 0 ;; engine) echo 1 ;; swf) echo 2 ;; framework) echo 3 ;; locations) echo 4 ;; app) echo 5 ;;
        *) echo -1 ;;
    esac
}

status=0
fail() {
    echo "$1"
    status=1
}

sources() { find "$@" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) 2>/dev/null | sort; }

# 1. Include direction.
for layer in platform engine swf framework locations app; do
    own=$(rank "$layer")
    while IFS= read -r file; do
        while IFS=: read -r line text; do
            target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
            [ "$target" = "$text" ] && continue
            case "$target" in tools | tests) fail "$file:$line: $layer code includes $target/" ; continue ;; esac
            r=$(rank "$target")
            [ "$r" -lt 0 ] && continue
            [ "$r" -gt "$own" ] && fail "$file:$line: $layer includes the higher layer $target ($text)"
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
    done < <(sources "$layer")
done

# 2. Third-party headers in their own folders only.
check_header() { # pattern, allowed folder, name
    while IFS= read -r hit; do
        case "$hit" in "$2"/*) ;; *) fail "$hit: $3 header outside $2/" ;; esac
    done < <(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($1)" $(sources platform engine swf framework locations app) /dev/null | cut -d: -f1-2)
}
check_header 'SDL' platform/backend SDL
check_header 'cairo' platform/render cairo
check_header 'libav|libsw' platform/video FFmpeg

# 3. No direct OS access in game code.
os_includes='fstream|unistd\.h|fcntl\.h|sys/[a-z_]+\.h|dirent\.h|chrono|ctime|time\.h|csignal|signal\.h|thread'
os_calls='\b(fopen|freopen|open|openat|stat|lstat|fstat|mkdir|unlink|rename|getcwd|chdir|readlink|system|popen|fork|execv|execvp|execl|kill|sleep|usleep|nanosleep|time|clock|gettimeofday|clock_gettime)[[:space:]]*\(|std::(ifstream|ofstream|fstream|this_thread)|std::filesystem::(copy|copy_file|remove|remove_all|rename|create_directory|create_directories|exists|file_size|last_write_time|directory_iterator|recursive_directory_iterator|current_path|status|is_regular_file|is_directory)|std::chrono::[a-z_]*clock'
while IFS= read -r file; do
    while IFS=: read -r line text; do
        fail "$file:$line: direct OS access in game code ($(sed -E 's/^[[:space:]]+//' <<<"$text"))"
    done < <(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($os_includes)>" "$file")
    # Member calls (obj.open(...), x->time()), declarations in headers and comments are not OS calls.
    case "$file" in *.h | *.hpp) continue ;; esac
    while IFS=: read -r line text; do
        fail "$file:$line: direct OS call in game code ($(sed -E 's/^[[:space:]]+//' <<<"$text"))"
    done < <(sed -E 's#//.*$##' "$file" | grep -nE "$os_calls" | grep -vE '(\.|->|::)(open|stat|time|clock|rename|sleep|kill|exists|status|remove)[[:space:]]*\(' ; \
             sed -E 's#//.*$##' "$file" | grep -nE 'std::(ifstream|ofstream|fstream|this_thread|filesystem::[a-z_]+\(|chrono::[a-z_]*clock)' | grep -E "$os_calls" )
done < <(sources engine swf framework locations)

[ $status -eq 0 ] && echo "layering: ok"
exit $status
