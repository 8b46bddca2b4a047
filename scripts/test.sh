#!/usr/bin/env bash
# Builds and runs every test twice: as built for users, then under AddressSanitizer and
# UndefinedBehaviorSanitizer; between the two, fuzzes the dBase reader for a minute. Any failure,
# finding or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_suite() {
    local tree=$1
    shift
    cmake -S . -B "build/$tree" -G Ninja "$@"
    cmake --build "build/$tree" -j "$jobs"
    ctest --test-dir "build/$tree" -j "$jobs" --output-on-failure --timeout 300
}

# The catalogue engine's fuzzer: whole .dbf files for 60 s; any finding fails the run.
run_fuzzer() {
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DZYQ_FUZZ=ON
    cmake --build build/fuzz -j "$jobs" --target dbf_fuzzer
    mkdir -p build/fuzz/corpus build/fuzz/findings
    if ! build/fuzz/tests/dbase/dbf_fuzzer -max_total_time=60 -max_len=4096 \
        -artifact_prefix=build/fuzz/findings/ build/fuzz/corpus tests/dbase/fuzz-seeds \
        > build/fuzz/fuzz.log 2>&1; then
        tail -n 60 build/fuzz/fuzz.log
        echo "Le fuzzer a trouvé une faute : voir build/fuzz/findings/" >&2
        return 1
    fi
    tail -n 1 build/fuzz/fuzz.log
}

run_suite release
run_fuzzer
run_suite sanitize -DZYQ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
