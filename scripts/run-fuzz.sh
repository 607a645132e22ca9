#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Builds the gradient's fuzz target with clang (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) in out/fuzz and runs it for a bounded time on a copy of the
# checked-in seed corpus, so that the repository is left as it was. Fails on a crash, a hang, a
# leak or a broken check; the input that shows it is saved in out/fuzz/findings.
#   scripts/run-fuzz.sh                  about a minute
#   scripts/run-fuzz.sh 3600             an hour
#   scripts/run-fuzz.sh 600 -jobs=2      further flags pass on to libFuzzer
# Replay a saved input: out/fuzz/tests/fuzz/gradient_fuzz out/fuzz/findings/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if [ $# -gt 0 ]; then shift; fi
build="${ORVEL_FUZZ_BUILD:-out/fuzz}"

scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_BUILD_FUZZ=ON -DORVEL_BUILD_BENCH=OFF
cmake --build "$build" --target gradient_fuzz -j"$(nproc)"

# libFuzzer adds the inputs it finds interesting to the corpus folder it is given.
corpus="$build/corpus"
findings="$build/findings"
rm -rf "$corpus" "$findings"
mkdir -p "$corpus" "$findings"
# The seeds, without the .license file beside each.
find tests/fuzz/corpus -type f ! -name '*.license' -exec cp -t "$corpus/" {} +

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt's own libraries are not instrumented; their caches live as long as the process.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
# An input that takes more than ten seconds counts as a hang.
"$build/tests/fuzz/gradient_fuzz" -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$@" "$corpus"
