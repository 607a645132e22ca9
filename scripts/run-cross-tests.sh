#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Cross-builds the tree for an ARM board and runs its tests under qemu-user, on a Debian 12
# amd64 machine.
#   scripts/run-cross-tests.sh aarch64    64-bit ARM (Debian arm64), in out/cross-aarch64
#   scripts/run-cross-tests.sh armhf      32-bit ARM (Debian armhf), in out/cross-armhf
# Installs what it needs when missing (the target's architecture in dpkg, its cross compilers,
# qemu-user and the target's development packages), as root or through sudo.
# Tests labelled "process" start programs of their own, which qemu-user cannot do (its fork
# through QProcess fails), so they are left out here; scripts/run-tests.sh runs them natively.
# The fuzz target, the documentation, the benchmark and the Qt Designer plug-ins are not built.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
aarch64) debian=arm64 toolchain=aarch64-linux-gnu ;;
armhf) debian=armhf toolchain=arm-linux-gnueabihf ;;
*)
    echo "usage: $0 aarch64|armhf" >&2
    exit 2
    ;;
esac
build=out/cross-$1

# The build machine's own tools, and Qt's build tools (moc, uic, rcc, the QML tools) that the
# target's Qt calls through QT_HOST_PATH.
host_packages=(
    cmake ninja-build pkg-config qemu-user-static "crossbuild-essential-$debian"
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-declarative-dev
    qt6-declarative-dev-tools
)
# The target's libraries and headers, which co-install with the amd64 ones. Qt Designer's are
# left out: the target's Qt6Designer CMake package refers to a plug-in of the target's
# designer-qt6, which would replace the build machine's Designer (both install /usr/bin/designer),
# so the plug-ins and their tests are not built here (ORVEL_BUILD_DESIGNER=OFF).
target_packages=(
    qt6-base-dev qt6-base-private-dev libgl-dev libxkbcommon-dev libgtest-dev libgmock-dev
    qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-window
    qml6-module-qtqml-workerscript qml6-module-qtqml-models
    qt6-qpa-plugins fonts-liberation fonts-dejavu-core
)
packages=("${host_packages[@]}")
for package in "${target_packages[@]}"; do
    case "$package" in
    fonts-*) packages+=("$package") ;;
    *) packages+=("$package:$debian") ;;
    esac
done

scripts/install-missing.sh --arch "$debian" "${packages[@]}"

cmake -S . -B "$build" -G Ninja --toolchain "cmake/toolchains/$toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_BUILD_BENCH=OFF -DORVEL_BUILD_FUZZ=OFF \
    -DORVEL_BUILD_DOCS=OFF -DORVEL_BUILD_DESIGNER=OFF -DORVEL_BUILD_QUICK=ON
cmake --build "$build" -j"${ORVEL_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"${ORVEL_JOBS:-$(nproc)}" --label-exclude '^process$'
