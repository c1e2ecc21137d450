#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (AddressSanitizer and UBSan on) and runs each for a
# bounded time (about 115 s in all): the SWF library reader, seeded with the demo data set's
# libraries and the SWF writer's fixtures; the save-file reader and the game's progress and inventory
# readers behind it, seeded with save texts; the XML
# table readers (text table, configuration, music and ambience), seeded with the demo data set's
# tables; the input recorder's stored text, seeded with recordings. Exits 0 with a message when clang or libFuzzer is missing; a crash, a leak or a hang found
# by a fuzzer makes it fail.
set -euo pipefail
cd "$(dirname "$0")/../.."
SECONDS_TO_RUN="${FUZZ_SECONDS:-60}"
SAVE_SECONDS_TO_RUN="${FUZZ_SAVE_SECONDS:-20}"
XML_SECONDS_TO_RUN="${FUZZ_XML_SECONDS:-20}"
REPLAY_SECONDS_TO_RUN="${FUZZ_REPLAY_SECONDS:-15}"
# Absolute: a target may change its working directory (the XML one reads its tables from its own).
BUILD="$PWD/build/fuzz"

# The project's C++20 needs clang 16 or newer (std::source_location with libstdc++, captured
# structured bindings); take the newest versioned clang there is.
CXX="" CC=""
for v in 19 18 17 16; do
    if command -v "clang++-$v" >/dev/null 2>&1 && command -v "clang-$v" >/dev/null 2>&1; then
        CXX="clang++-$v" CC="clang-$v"
        break
    fi
done
if [ -z "$CXX" ] && command -v clang++ >/dev/null 2>&1 && command -v clang >/dev/null 2>&1; then
    major="$(clang++ -dumpversion | cut -d. -f1)"
    if [ "$major" -ge 16 ]; then CXX=clang++ CC=clang; else
        echo "swf fuzz: clang $major is older than 16, which this project needs; skipping the fuzz run (install clang-16 and libclang-rt-16-dev)"
        exit 0
    fi
fi
if [ -z "$CXX" ]; then
    echo "swf fuzz: clang is not installed; skipping the fuzz run"
    exit 0
fi
mkdir -p "$BUILD"
probe="$BUILD/probe.cpp"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe"
if ! "$CXX" -fsanitize=fuzzer "$probe" -o "$BUILD/probe" >/dev/null 2>&1; then
    echo "swf fuzz: clang has no libFuzzer here; skipping the fuzz run"
    exit 0
fi

# A crash report names functions only with a symbolizer of the compiler's own version.
version="$("$CXX" -dumpversion | cut -d. -f1)"
for s in "llvm-symbolizer-$version" llvm-symbolizer; do
    if command -v "$s" >/dev/null 2>&1; then
        export ASAN_SYMBOLIZER_PATH
        ASAN_SYMBOLIZER_PATH="$(command -v "$s")"
        break
    fi
done
if [ -n "${ASAN_SYMBOLIZER_PATH:-}" ]; then
    echo "fuzz: crash reports symbolized by $ASAN_SYMBOLIZER_PATH"
else
    echo "fuzz: no llvm-symbolizer found; crash reports will show addresses only"
fi

FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
source scripts/build-env.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_C_COMPILER="$CC" -DCMAKE_CXX_COMPILER="$CXX" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DQUILLANE_FUZZ=ON -DQUILLANE_BENCH=OFF \
    -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" "${QUILLANE_CMAKE_LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j "${FUZZ_JOBS:-$(nproc)}" --target swf_fuzz swf_fuzz_seeds save_fuzz xml_fuzz xml_fuzz_seeds replay_fuzz

# fuzz <name> <seconds> <max input length> <seed folder>: runs one target. The fuzzer prints a line per
# new input and the readers trace every refused file: keep that in a log and show only its end when
# something was found.
fuzz() {
    local name="$1" seconds="$2" maxlen="$3" seeds="$4"
    local corpus="$BUILD/$name-corpus" log="$BUILD/$name.log"
    mkdir -p "$corpus"
    echo "$name: running for ${seconds} s with $CXX"
    if ! "$BUILD/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$BUILD/$name-" \
        -max_len="$maxlen" -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1; then
        tail -n 80 "$log"
        echo "$name: the fuzzer found a problem (full log: $log)"
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
    echo "$name: no crash, hang or leak found"
}

# Seeds are written afresh at every run, so they follow the demo data and the writer.
swf_seeds="$BUILD/swf-seeds"
rm -rf "$swf_seeds" && mkdir -p "$swf_seeds"
"$BUILD/tests/fuzz/swf_fuzz_seeds" "$swf_seeds"
echo "swf_fuzz: $(ls "$swf_seeds" | wc -l) seed files"

save_seeds="$BUILD/save-seeds"
mkdir -p "$save_seeds"
printf '%s' 'oy10:persistenty5:a%20bg' >"$save_seeds/persistent"
printf '%s' 'oy8:progressy0:y9:inventoryR1g' >"$save_seeds/backref"
printf '%s' 'oy8:progressng' >"$save_seeds/null"
printf '%s' 'oy8:progressy16:a%3Ab%C3%A9c%20dy9:inventoryy5:key_1g' >"$save_seeds/escapes"
# A progress record (a clash of kinds, an unknown kind), an inventory list (a duplicate, the empty
# piece at its end) and the options: what the game's own readers take from a save.
printf '%s' 'oy8:progressy93:FS_door%3An%3A2%3Alobby_first%3Ab%3A1%3Asafecombo%3Asz%3A1234%3AFS_door%3Ab%3A0%3Aodd%3Aq%3A1y9:inventoryy35:hammer%3Aknife%3Ateapot%3Ahammer%3Ay10:persistenty39:musicVol%3An%3A0.5%3AFULLSCREEN%3Ab%3A0g' >"$save_seeds/game-readers"

xml_seeds="$BUILD/xml-seeds"
rm -rf "$xml_seeds" && mkdir -p "$xml_seeds"
"$BUILD/tests/fuzz/xml_fuzz_seeds" "$xml_seeds"

replay_seeds="$BUILD/replay-seeds"
mkdir -p "$replay_seeds"
printf '%s' 'f2d940,550f1m960.5,552.25f2m970,560f2u970,560' >"$replay_seeds/drag"
printf '%s' 'f1d100,100f0m120,110f0m130,115f2u130,115' >"$replay_seeds/zero-frames"
printf '%s' 'f0d-3,0.5f999999999u1234567,7654321' >"$replay_seeds/limits"

# The four targets side by side: each is one thread, and their times are bounds of wall time.
pids=()
# Long enough for the demo libraries to go in whole.
fuzz swf_fuzz "$SECONDS_TO_RUN" 262144 "$swf_seeds" &
pids+=($!)
fuzz save_fuzz "$SAVE_SECONDS_TO_RUN" 4096 "$save_seeds" &
pids+=($!)
fuzz xml_fuzz "$XML_SECONDS_TO_RUN" 65536 "$xml_seeds" &
pids+=($!)
fuzz replay_fuzz "$REPLAY_SECONDS_TO_RUN" 4096 "$replay_seeds" &
pids+=($!)
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit "$status"
