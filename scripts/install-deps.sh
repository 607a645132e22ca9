#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the programs need, when missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools designer-qt6 qt6-tools-private-dev qt6-base-private-dev
    libqt6opengl6-dev libxkbcommon-dev libgl-dev libxcb1-dev
    qt6-declarative-dev qt6-declarative-dev-tools qml-qt6
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtqml-models
    xvfb xauth
    libgtest-dev libgmock-dev libbenchmark-dev
    doxygen qt6-documentation-tools
    clang libclang-rt-14-dev
    fonts-liberation fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
