#!/usr/bin/env bash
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
exec /usr/lib/qt6/bin/designer "$@"
