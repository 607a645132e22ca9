#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Installs those of the given Debian packages that are not installed yet, with apt-get, as root
# or through sudo; does nothing when every one is there.
#   scripts/install-missing.sh PACKAGE...
#   scripts/install-missing.sh --arch arm64 PACKAGE...   adds the foreign architecture to dpkg
#                                                        first, for packages named NAME:arm64
set -euo pipefail

arch=""
if [ "${1:-}" = --arch ]; then
    arch=${2:?"install-missing: --arch needs an architecture"}
    shift 2
fi

missing=()
for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
        echo "install-missing: need root or sudo to install: ${missing[*]}" >&2
        exit 1
    }
    sudo="sudo"
fi
echo "install-missing: installing ${missing[*]}"
if [ -n "$arch" ] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    $sudo dpkg --add-architecture "$arch"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
