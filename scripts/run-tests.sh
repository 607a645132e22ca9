#!/usr/bin/env bash
# Builds everything from scratch and runs every test.
#   scripts/run-tests.sh             optimised build with debug information, in out/tests
#   scripts/run-tests.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer, in out/sanitize
set -euo pipefail
cd "$(dirname "$0")/.."

build=out/tests
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_BUILD_BENCH=OFF)
if [ "${1:-}" = "--sanitize" ]; then
    build=out/sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DORVEL_SANITIZE=ON -DORVEL_BUILD_BENCH=OFF)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # Qt's own libraries are not instrumented; their caches live as long as the process.
    export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
fi

scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja "${options[@]}"
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
