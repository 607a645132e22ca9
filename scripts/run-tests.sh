#!/usr/bin/env bash
# Builds everything from scratch and runs every test.
#   scripts/run-tests.sh                     optimised build with debug information, in out/tests
#   scripts/run-tests.sh --sanitize          AddressSanitizer + UndefinedBehaviorSanitizer, in out/sanitize
#   scripts/run-tests.sh --clang             the same with clang++ in place of g++, in out/tests-clang
#   scripts/run-tests.sh --clang --sanitize  both, in out/sanitize-clang (either order)
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=false
clang=false
for option in "$@"; do
    case "$option" in
        --sanitize) sanitize=true ;;
        --clang) clang=true ;;
        *) echo "run-tests: unknown option $option (known: --sanitize, --clang)" >&2; exit 2 ;;
    esac
done

build=out/tests
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_BUILD_BENCH=OFF)
if $sanitize; then
    build=out/sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DORVEL_SANITIZE=ON -DORVEL_BUILD_BENCH=OFF)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # Qt's own libraries are not instrumented; their caches live as long as the process.
    export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
fi
# A folder of its own: CMake keeps the compiler a build folder was first configured with.
compiler=g++
if $clang; then
    build=$build-clang
    compiler=clang++
fi

scripts/install-deps.sh
compiler=$(command -v "$compiler")
options+=(-DCMAKE_CXX_COMPILER="$compiler")
# CMake forgets every -D option when it finds a build folder made with another compiler (such as
# one configured with the system's c++), so such a folder is configured anew.
cache="$build/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" "$cache"; then
    rm -rf "$cache" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -G Ninja "${options[@]}"
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Tests that host Qt Designer's core may run twice: Designer 6.8's property editor now and then
# fails inside Designer while it shows a form (tests/design/DesignerHost.h). A test that fails
# twice fails the run; every other test has one run.
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --label-exclude '^designer-host$'
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --label-regex '^designer-host$' \
    --repeat until-pass:2
