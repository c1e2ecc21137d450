#!/usr/bin/env bash
# Builds the SWF library fuzz target with clang's libFuzzer (AddressSanitizer and UBSan on) and runs it
# for a bounded time, seeded with files made by the SWF writer. Exits 0 with a message when clang or
# libFuzzer is missing; a crash, a leak or a hang found by the fuzzer makes it fail.
set -euo pipefail
cd "$(dirname "$0")/../.."
SECONDS_TO_RUN="${FUZZ_SECONDS:-60}"
BUILD=build/fuzz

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

FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_C_COMPILER="$CC" -DCMAKE_CXX_COMPILER="$CXX" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_FUZZ=ON -DQUILLANE_BENCH=OFF \
    -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" >/dev/null
cmake --build "$BUILD" --target swf_fuzz swf_fuzz_seeds

seeds="$BUILD/swf-seeds"
corpus="$BUILD/swf-corpus"
mkdir -p "$seeds" "$corpus"
"$BUILD/tests/fuzz/swf_fuzz_seeds" "$seeds"
echo "swf fuzz: running for ${SECONDS_TO_RUN} s with $CXX"
# The fuzzer prints a line per new input and the reader traces every refused file: keep that in
# a log and show only its end when something was found.
log="$BUILD/swf-fuzz.log"
if ! "$BUILD/tests/fuzz/swf_fuzz" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "swf fuzz: the fuzzer found a problem (full log: $log)"
    exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
echo "swf fuzz: no crash, hang or leak found"
