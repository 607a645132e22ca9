#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Makes the README's pictures again, rendered off screen so that they do not depend on the
# display: the demonstration window (docs/kestrova.png), the Gradient Designer
# (docs/gradient-designer.png) and the QML example (docs/quick-gallery.png, with Qt Quick's
# software renderer; its turning gradient is caught at whatever angle it has reached) and the
# layout example (docs/examples.png, built against the package installed from the same build).
# Builds in out/demo, as scripts/run-demo.sh does.
#   ORVEL_PICTURES_BUILD=dir scripts/make-pictures.sh   uses the configured build in dir instead
set -euo pipefail
cd "$(dirname "$0")/.."

build="${ORVEL_PICTURES_BUILD:-out/demo}"
scripts/install-deps.sh
if [ -z "${ORVEL_PICTURES_BUILD:-}" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_BUILD_TESTS=OFF \
        -DORVEL_BUILD_BENCH=OFF
fi
# Everything, since the examples are built against the installed package.
cmake --build "$build" -j"$(nproc)"
prefix="$(cd "$build" && pwd)/examples-prefix"
rm -rf "$prefix"
cmake --install "$build" --component Development --prefix "$prefix" >/dev/null
cmake -S examples -B "$build/examples" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$build/examples" -j"$(nproc)" --target gradient-layout

export QT_QPA_PLATFORM=offscreen
mkdir -p docs
"$build/src/demo/kestrova" --screenshot docs/kestrova.png
"$build/tools/graddesign_picture" docs/gradient-designer.png
QT_QUICK_BACKEND=software "$build/src/quick/example/orvel-quick-gallery" --grab docs/quick-gallery.png
"$build/examples/gradient-layout" --screenshot docs/examples.png
