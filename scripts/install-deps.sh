#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Installs the packages the build, the tests and the programs need, when missing, on Debian 12
# (bookworm) or Debian 13 (trixie): the list is chosen by the release in /etc/os-release.
set -euo pipefail

# The release's codename and name; a system that is not Debian gets no codename.
release="" name="an unknown system"
if [ -r /etc/os-release ]; then
    # shellcheck disable=SC1091
    release=$(. /etc/os-release && if [ "${ID:-}" = debian ]; then echo "${VERSION_CODENAME:-}"; fi)
    # shellcheck disable=SC1091
    name=$(. /etc/os-release && echo "${PRETTY_NAME:-$name}")
fi

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools designer-qt6 qt6-tools-private-dev qt6-base-private-dev
    qt6-l10n-tools
    libxkbcommon-dev libgl-dev libxcb1-dev
    qt6-declarative-dev qt6-declarative-dev-tools qml-qt6
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtqml-models
    xvfb xauth
    dbus-daemon at-spi2-core python3-pyatspi
    python3-dev python3-pyqt6 pyqt6-dev sip-tools python3-pytest pyqt6-dev-tools
    python3-pyqt6.qtqml python3-pyqt6.qtquick
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-svg-dev poppler-utils
    doxygen qt6-documentation-tools
    reuse
    clang
    fonts-liberation fonts-dejavu-core
)
case "$release" in
bookworm)
    # Qt's OpenGL files are a package of their own, and clang's runtime carries its version.
    packages+=(libqt6opengl6-dev libclang-rt-14-dev)
    ;;
trixie)
    # qt6-base-dev holds Qt's OpenGL files; libclang-rt-dev follows the default clang, and llvm
    # brings the symbolizer that turns a sanitizer's report into function names.
    packages+=(libclang-rt-dev llvm)
    ;;
*)
    echo "install-deps: this is $name; the package list is kept for Debian 12" \
        "(bookworm) and Debian 13 (trixie) only. Install the packages the README lists for each" \
        "part by hand." >&2
    exit 1
    ;;
esac

exec "$(dirname "$0")/install-missing.sh" "${packages[@]}"
