#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Builds the paint benchmark optimised, in out/bench, runs it on one core and prints its table:
# the time of each case as a ratio to one solid fill of the same size.
#   scripts/run-bench.sh                          the full run, a few minutes
#   scripts/run-bench.sh --benchmark_filter=circle --benchmark_min_time=0.05
#                                                 a quick look; any --benchmark_* flag passes on
#   ORVEL_BENCH_BUILD=dir scripts/run-bench.sh    builds in dir instead of out/bench
set -euo pipefail
cd "$(dirname "$0")/.."

build="${ORVEL_BENCH_BUILD:-out/bench}"
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_BUILD_TESTS=OFF
cmake --build "$build" --target gradient_bench -j"$(nproc)"

# One core, so that Qt's brushes, which may spread a fill over several threads, are measured
# on the same terms as our single-threaded paint.
pin=()
if command -v taskset >/dev/null && taskset -c 0 true 2>/dev/null; then
    pin=(taskset -c 0)
fi
# The median of three runs of each case, spread over the whole run, so that neither a burst of
# other work on the machine nor a slow drift decides a figure; flags given to the script come
# later and win.
# Google Benchmark 1.7 (Debian 12) takes the minimum time in plain seconds and refuses a unit;
# 1.8 and later want the unit and warn at every case without it.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
min_time=0.2
if "$build/bench/gradient_bench" --benchmark_list_tests --benchmark_filter='^$' \
    --benchmark_min_time=0.2s >/dev/null 2>&1; then
    min_time=0.2s
fi
defaults=(--benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
          --benchmark_report_aggregates_only=true --benchmark_min_time="$min_time")
"${pin[@]}" "$build/bench/gradient_bench" "${defaults[@]}" "$@"
