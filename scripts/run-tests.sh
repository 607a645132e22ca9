#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Builds everything from scratch and runs every test.
#   scripts/run-tests.sh                     optimised build with debug information, in out/tests
#   scripts/run-tests.sh --sanitize          AddressSanitizer + UndefinedBehaviorSanitizer, in out/sanitize
#   scripts/run-tests.sh --clang             the same with clang++ in place of g++, in out/tests-clang
#   scripts/run-tests.sh --clang --sanitize  both, in out/sanitize-clang (either order)
#   scripts/run-tests.sh --thread-sanitize   the thread tests alone (label "threads"), built with
#                                            clang 14 and ThreadSanitizer, in out/tsan
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=false
clang=false
thread_sanitize=false
for option in "$@"; do
    case "$option" in
        --sanitize) sanitize=true ;;
        --clang) clang=true ;;
        --thread-sanitize) thread_sanitize=true ;;
        *) echo "run-tests: unknown option $option (known: --sanitize, --clang, --thread-sanitize)" >&2
           exit 2 ;;
    esac
done

if $thread_sanitize; then
    if $sanitize || $clang; then
        echo "run-tests: --thread-sanitize takes no other option (it builds with clang)" >&2
        exit 2
    fi
    scripts/install-deps.sh
    # Only what the thread tests need: the library and the one test program, without Qt
    # Designer, Qt Quick or the documentation, so that the step stays short on a small machine.
    build=out/tsan
    compiler=$(command -v clang++)
    cache="$build/CMakeCache.txt"
    if [ -f "$cache" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" "$cache"; then
        rm -rf "$cache" "$build/CMakeFiles"
    fi
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
        -DORVEL_THREAD_SANITIZE=ON -DORVEL_BUILD_BENCH=OFF -DORVEL_BUILD_DESIGNER=OFF \
        -DORVEL_BUILD_QUICK=OFF -DORVEL_BUILD_DOCS=OFF -DORVEL_BUILD_PYTHON=OFF
    cmake --build "$build" -j"$(nproc)" --target thread_tests
    export QT_QPA_PLATFORM=offscreen
    # Any report fails its test. Qt's libraries are not instrumented, so what they do inside is
    # not seen; scripts/tsan.supp holds what must be left out of Qt's own, with reasons.
    export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --label-regex '^threads$'
    exit 0
fi

build=out/tests
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_BUILD_BENCH=OFF)
if $sanitize; then
    build=out/sanitize
    # Without the Python package: python3 has no sanitizer runtime to load it with.
    options=(-DCMAKE_BUILD_TYPE=Debug -DORVEL_SANITIZE=ON -DORVEL_BUILD_BENCH=OFF
             -DORVEL_BUILD_PYTHON=OFF)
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
