#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Builds the demonstration program and starts it: a window when a display is present,
# otherwise a screenshot of its window saved as PNG.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B out/demo -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_BUILD_TESTS=OFF \
    -DORVEL_BUILD_BENCH=OFF
cmake --build out/demo -j"$(nproc)" --target kestrova

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec out/demo/src/demo/kestrova "$@"
fi
shot="$PWD/kestrova.png"
out/demo/src/demo/kestrova --screenshot "$shot"

