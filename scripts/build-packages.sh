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

tool=build-packages
# shellcheck source=scripts/fresh-root.sh
. scripts/fresh-root.sh
# Every command in the roots stops at its first failure.
fresh_options="-euo pipefail"

usage() {
    echo "usage: scripts/build-packages.sh [bookworm|trixie|12|13]" >&2
    exit 2
}
[ $# -le 1 ] || usage
fresh_release "${1:-bookworm}" || usage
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

fresh_start
start=$SECONDS
clone_head

# 1. The build.
new_root build ca-certificates,build-essential,devscripts,equivs,lintian
mkdir -p "$root/root/build"
mv "$work/orvel" "$root/root/build/orvel"
# From a folder of its own: mk-build-deps leaves files of its package where it runs.
mkdir -p "$root/root/build-deps"
in_root "apt-get update -qq && cd /root/build-deps && \
    { mk-build-deps -i -r -t 'apt-get -y -q --no-install-recommends' \
      ${build_profiles:+--build-profiles '${build_profiles// /,}'} /root/build/orvel/debian/control \
      >/root/build-deps/log 2>&1 || { tail -n 60 /root/build-deps/log; exit 1; }; }" \
    DEBIAN_FRONTEND=noninteractive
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
    in_root "$1 >/root/apt.log 2>&1 || { tail -n 60 /root/apt.log; exit 1; }" \
        DEBIAN_FRONTEND=noninteractive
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
