#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause
#
# Builds the Debian packages of this repository's committed HEAD in a freshly bootstrapped root
# of the given Debian release and proves them in a second fresh root, as a user meets them:
#   1. in the first root: build-essential, devscripts and equivs; the build dependencies from
#      debian/control with mk-build-deps; dpkg-buildpackage -b -us -uc; lintian on the .changes,
#      which fails the run on an error and prints its warnings;
#   2. in the second root: apt-get install of the built .deb files, their dependencies from
#      Debian; examples/ built against /usr with find_package and a program built with
#      pkg-config's flags, run off screen; the widgets of the installed Qt Designer plug-ins
#      listed and made by QUiLoader from Qt's own plug-in folder; Qt's qml tool loading a file
#      that imports Orvel; /usr/bin/python3 importing orvel and saving a window of gradients;
#      kestrova --screenshot, and its desktop entry validated.
# The packages are left in out/packages/RELEASE/ (or ORVEL_PACKAGES_OUT). Both roots, their
# mounts and the clone are removed again on every way out.
#   scripts/build-packages.sh [bookworm|trixie|12|13]   Debian 12 by default; needs root
#   DEB_BUILD_OPTIONS="nocheck parallel=4" ...          passed to the build (default parallel=$(nproc));
#                                                       nocheck also skips installing the test-only
#                                                       build dependencies (the nocheck profile)
#   ORVEL_FRESH_MIRROR=URL, ORVEL_FRESH_TMP=DIR         as for scripts/check-fresh-machine.sh
set -eEuo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

fail() {
    echo "build-packages: $*" >&2
    exit 1
}
trap 'echo "build-packages: failed (exit $?) at line $LINENO: $BASH_COMMAND" >&2' ERR

usage() {
    echo "usage: scripts/build-packages.sh [bookworm|trixie|12|13]" >&2
    exit 2
}
[ $# -le 1 ] || usage
case "${1:-bookworm}" in
bookworm | 12) codename=bookworm label="Debian 12" ;;
trixie | 13) codename=trixie label="Debian 13" ;;
*) usage ;;
esac

[ "$(id -u)" -eq 0 ] || fail "must run as root (it bootstraps roots, mounts into them and chroots)"
head=$(git rev-parse --verify HEAD)
out=${ORVEL_PACKAGES_OUT:-$repo/out/packages/$codename}

build_options=${DEB_BUILD_OPTIONS:-}
case " $build_options " in
*" parallel="*) ;;
*) build_options="${build_options:+$build_options }parallel=$(nproc)" ;;
esac
build_profiles=${DEB_BUILD_PROFILES:-}
case " $build_options " in
*" nocheck "*)
    case " $build_profiles " in
    *" nocheck "*) ;;
    *) build_profiles="${build_profiles:+$build_profiles }nocheck" ;;
    esac
    ;;
esac

if ! command -v mmdebstrap >/dev/null; then
    echo "build-packages: installing mmdebstrap"
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends mmdebstrap
fi

work=$(mktemp -d "${ORVEL_FRESH_TMP:-${TMPDIR:-/tmp}}/orvel-packages.XXXXXX")
root=""

unmount_root() {
    local mount
    [ -n "$root" ] || return 0
    for mount in "$root/dev" "$root/proc"; do
        if mountpoint -q "$mount"; then
            umount -R "$mount" || umount -R -l "$mount" || true
        fi
    done
}
still_mounted() {
    [ -n "$root" ] && { mountpoint -q "$root/dev" || mountpoint -q "$root/proc"; }
}
cleanup() {
    local status=$?
    trap - ERR EXIT INT TERM
    unmount_root
    # Never delete through a mount that is still there: --one-file-system stops at it.
    if still_mounted; then
        echo "build-packages: $root still has mounts; $work left in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'echo "build-packages: interrupted" >&2; exit 130' INT
trap 'echo "build-packages: terminated" >&2; exit 143' TERM

# A new root of the release in $work/NAME, with /proc and /dev, made the current one.
new_root() { # NAME PACKAGES
    local began=$SECONDS
    root="$work/$1"
    echo "build-packages: bootstrapping $label ($codename) in $root"
    mmdebstrap --quiet --variant=apt --include="$2" "$codename" "$root" \
        ${ORVEL_FRESH_MIRROR:+"$ORVEL_FRESH_MIRROR"}
    [ -s "$root/etc/resolv.conf" ] || cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    echo "build-packages: root ready after $((SECONDS - began)) s"
}
drop_root() {
    unmount_root
    still_mounted && fail "$root still has mounts"
    rm -rf --one-file-system "$root"
    root=""
}
# A login-like environment of the root: root, no display, nothing from ours.
in_root() { # COMMAND [VARIABLE=VALUE...]
    local command=$1 began=$SECONDS status=0
    shift
    echo "build-packages: running '$command'"
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
        /bin/bash -euo pipefail -c "$command" || status=$?
    [ "$status" -eq 0 ] || fail "'$command' failed in the $label root (exit $status)"
    echo "build-packages: passed in $((SECONDS - began)) s"
}

start=$SECONDS

# A clean clone of what is committed, made first so that later commits do not change what is
# built: nothing uncommitted or ignored comes along.
git clone --quiet --no-checkout --no-hardlinks "$repo" "$work/orvel"
git -C "$work/orvel" -c advice.detachedHead=false checkout --quiet --detach "$head"
echo "build-packages: cloned $(git -C "$work/orvel" log -1 --format='%h %s')"

# 1. The build.
new_root build ca-certificates,build-essential,devscripts,equivs,lintian
mkdir -p "$root/root/build"
mv "$work/orvel" "$root/root/build/orvel"
# From a folder of its own: mk-build-deps leaves files of its package where it runs.
mkdir -p "$root/root/build-deps"
in_root "apt-get update -qq && cd /root/build-deps && \
    { mk-build-deps -i -r -t 'apt-get -y -q --no-install-recommends' \
      ${build_profiles:+--build-profiles '${build_profiles// /,}'} /root/build/orvel/debian/control \
      >/root/build-deps/log 2>&1 || { tail -n 60 /root/build-deps/log; exit 1; }; }"
in_root "cd /root/build/orvel && dpkg-buildpackage -b -us -uc" \
    DEB_BUILD_OPTIONS="$build_options" ${build_profiles:+DEB_BUILD_PROFILES="$build_profiles"}
# Errors fail the run; warnings are shown (each one left is explained in debian/ or the README).
in_root "cd /root/build && lintian --fail-on error --display-level '>=warning' ./*.changes"
rm -rf "$out"
mkdir -p "$out"
cp "$root"/root/build/*.deb "$root"/root/build/*.changes "$root"/root/build/*.buildinfo "$out/"
echo "build-packages: built in $((SECONDS - start)) s:" "$(cd "$out" && ls ./*.deb)"
drop_root

# 2. The install test, in a root that has never seen the build.
new_root install ca-certificates
mkdir -p "$root/root/debs" "$root/root/orvel"
cp "$out"/*.deb "$root/root/debs/"
git -C "$repo" archive "$head" examples tests/package | tar -x -C "$root/root/orvel"
# apt's and dpkg's report goes to a log, shown when the installation fails.
quiet() { # COMMAND: runs it in the root with its output in /root/apt.log, shown when it fails
    in_root "$1 >/root/apt.log 2>&1 || { tail -n 60 /root/apt.log; exit 1; }"
}
quiet "apt-get update -qq && apt-get install -y --no-install-recommends /root/debs/*.deb"
in_root 'for deb in /root/debs/*.deb; do dpkg-deb -f "$deb" Package; done | xargs dpkg-query -W'
# The tools to build and run what uses them: a compiler, CMake, pkg-config, Qt's UiTools and its
# qml tool, the QML types the test file imports, the desktop entry's validator. Debian 12's Qt
# UiTools CMake package needs Qt's OpenGL files, which its qt6-base-dev only recommends.
tools="g++ cmake ninja-build pkgconf qt6-tools-dev qml-qt6 qml6-module-qtquick-window"
tools+=" desktop-file-utils file"
[ "$codename" = bookworm ] && tools+=" libqt6opengl6-dev"
quiet "apt-get install -y --no-install-recommends $tools"
# Only the system's folders: no CMAKE_PREFIX_PATH, QT_PLUGIN_PATH, QML_IMPORT_PATH or PYTHONPATH.
in_root '
    png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d " \n")" = 89504e470d0a1a0a ] ||
            { echo "no PNG picture in $1" >&2; exit 1; }; }
    export QT_QPA_PLATFORM=offscreen
    cd /root/orvel
    mkdir -p /root/pictures
    echo "== examples/ with find_package(OrvelGradient)"
    cmake -S examples -B /root/examples -G Ninja >/dev/null
    cmake --build /root/examples
    for example in gradient-layout designer-form gradient-animation; do
        /root/examples/$example --screenshot /root/pictures/$example.png
        png /root/pictures/$example.png
    done
    /root/examples/gradient-printing --pdf /root/pictures/sheet.pdf
    head -c 5 /root/pictures/sheet.pdf | grep -q "^%PDF-"
    echo "== the form read at run time, the plug-in found in Qt'"'"'s own folder"
    /root/examples/form-loader --screenshot /root/pictures/form-loader.png
    png /root/pictures/form-loader.png
    echo "== a program built with pkg-config'"'"'s flags"
    version=$(pkg-config --modversion OrvelGradient)
    g++ -std=c++17 -fPIC -Wall -Wextra -Werror -DEXPECTED_VERSION="\"$version\"" \
        tests/package/pkg-config-user.cpp -o /root/pkg-config-user \
        $(pkg-config --cflags --libs OrvelGradient)
    /root/pkg-config-user
    echo "== the Qt Designer plug-ins"
    ls /usr/lib/*/qt6/plugins/designer
    cmake -S tests/package/installed -B /root/installed -G Ninja >/dev/null
    cmake --build /root/installed
    /root/installed/designer-widgets TGradient TLabel TBevel TSpeedButton TTrackBar
    echo "== the QML module"
    qml=$(command -v qml6 || echo /usr/lib/qt6/bin/qml)
    QT_QUICK_BACKEND=software "$qml" tests/package/consumer/Uses.qml
    echo "== the Python package"
    /usr/bin/python3 -c "import orvel; print(\"orvel from\", orvel.__file__)"
    /usr/bin/python3 examples/python/gradients.py --screenshot /root/pictures/python.png
    png /root/pictures/python.png
    echo "== the demonstration program"
    kestrova --version
    kestrova --screenshot /root/pictures/kestrova.png
    png /root/pictures/kestrova.png
    desktop-file-validate /usr/share/applications/kestrova.desktop
    file /root/pictures/*.png
'
cp -r "$root/root/pictures" "$out/install-test-pictures"
drop_root
echo "build-packages: $label packages built and installed in $((SECONDS - start)) s; in $out"
