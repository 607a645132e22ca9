#!/usr/bin/env bash
# Installs the control's development files from a build into a scratch prefix, then configures,
# builds and runs an application that finds them with find_package.
set -euo pipefail
build_dir=$1
work=$2
rm -rf "$work"
cmake --install "$build_dir" --prefix "$work/prefix" --component Development >/dev/null
cmake -S "$(dirname "$0")/consumer" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
QT_QPA_PLATFORM=offscreen "$work/build/consumer"
