#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Builds the Qt Designer plug-in and starts Qt Designer with it: the "Orvel" group of the widget
# box holds TGradient, the "Orvel Classic" group the classic controls and the form class.
# Arguments go to Designer (for example a .ui file to open).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B out/designer -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_BUILD_TESTS=OFF \
    -DORVEL_BUILD_BENCH=OFF
cmake --build out/designer -j"$(nproc)" --target tarvik orvelclassicdesigner

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run-designer: Qt Designer needs a display; try: xvfb-run -a $0" >&2
    exit 1
fi
# Designer looks for plug-ins in <each QT_PLUGIN_PATH entry>/designer; the plug-in finds the
# build's shared libraries by its run path.
export QT_PLUGIN_PATH="$PWD/out/designer/plugins${QT_PLUGIN_PATH:+:$QT_PLUGIN_PATH}"
# Forms are saved for Qt 6.4 (Debian 12), the oldest Qt the project supports: Designer 6.8
# otherwise writes enumerations with their type (Qt::AlignmentFlag::AlignCenter), which Qt 6.4's
# Designer and QUiLoader cannot read. Designer 6.4 has that spelling only, and no -qt-version.
options=()
qt_version=$(/usr/lib/qt6/bin/qtpaths6 --qt-version 2>/dev/null || echo 0)
if [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n 1)" = 6.8 ]; then
    options=(-qt-version 6.4)
fi
exec /usr/lib/qt6/bin/designer "${options[@]}" "$@"
