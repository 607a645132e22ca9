#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Builds the installed configuration of the libraries (no tests, no benchmark) from SOURCE in
# WORK/library (kept for the next run), installs the control's development files and, with
# DESIGNER=ON, the Qt Designer plug-in into scratch folders, then configures, builds and runs
# applications that find the control with find_package and include <orvel/...>: one with a form
# compiled by uic, and one that loads the same form at run time with QUiLoader and the installed
# plug-in; then builds the examples against the package, runs them off screen and checks their
# screenshots. Every build uses the compiler CXX (this build's); the applications that use the
# package are C++17 (the examples C++20), and one is built without CMake, with pkg-config's flags.
#   check-package.sh static|shared WORK SOURCE DESIGNER CXX
set -euo pipefail
kind=$1
work=$2
source=$3
designer=$4
cxx=$5
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "check-package: $kind: $*" >&2
    exit 1
}

# CMake forgets every -D option when it finds a build folder made with another compiler (it
# deletes the cache and configures with its defaults, installing into /usr/local), so a kept
# folder of another compiler is made anew.
forget_other_compiler() {
    local cache="$1/CMakeCache.txt"
    if [ -f "$cache" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$cxx" "$cache"; then
        rm -rf "$1"
    fi
}

build_dir="$work/library"
prefix="$work/prefix"
# Stands in for Qt's own plug-in folder: outside the prefix, as that one is.
plugins="$work/qt-plugins"
shared=OFF
[ "$kind" = shared ] && shared=ON
forget_other_compiler "$build_dir"
cmake -S "$source" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=$shared \
    -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCH=OFF -DORVEL_BUILD_DESIGNER="$designer" \
    -DORVEL_BUILD_QUICK="$designer" -DCMAKE_INSTALL_PREFIX="$prefix" -DORVEL_DESIGNER_PLUGIN_DIR="$plugins/designer" >/dev/null
targets=(OrvelGradient)
[ "$designer" = ON ] && targets+=(tarvik orvelclassicdesigner OrvelQuick OrvelQuickplugin)
cmake --build "$build_dir" --target "${targets[@]}" -j"$(nproc)" >/dev/null

rm -rf "$prefix" "$plugins" "$work/consumer"
cmake --install "$build_dir" --prefix "$prefix" --component Development >/dev/null
if [ "$designer" = ON ]; then
    cmake --install "$build_dir" --prefix "$prefix" --component Designer >/dev/null
    cmake --install "$build_dir" --prefix "$prefix" --component Quick >/dev/null
fi

# Only the folder of the project's own name goes into the application's include path.
[ "$(ls "$prefix/include")" = orvel ] || fail "include/ holds more than orvel/: $(ls "$prefix/include")"
# Private headers (Name_p.h) hold internals and test seams; they stay in the source tree.
private=$(find "$prefix/include" -name '*_p.h')
[ -z "$private" ] || fail "private headers were installed: $private"

# What an application may see of the library: the classes and functions that the public headers
# declare with ORVEL_EXPORT. The standard library's templates and Qt's inline virtuals keep their
# headers' default visibility, and the linker adds its markers.
classes='(Orvel::)?(TGradient|TGradientSettings|TGraphicControl|TCanvas|TDeviceContext|TColor)'
functions='(Orvel::)?(PaintGradient|GradientImage|ColorToRGB|ToQRgb|ToQColor|SystemColorName|RegisterColorMetaType|CreatePalette|DeleteObject|SelectPalette|RealizePalette|GetPaletteEntries)'
# The private parts of the public classes, named after them as Qt names its own (QWidgetPrivate).
private_classes='^((typeinfo|typeinfo name|vtable) for )?(TCanvas|TDeviceContext|TGraphicControl|TGradient|TGradientSettings)Private(::|$)'
# The private API that the project's QML module names system colours with, and the demonstration
# program loads its catalogue with, exported from every build under the version
# ORVEL_PRIVATE_API.
private_api='^Orvel::Internal::(SystemNameOf|ColorOfSystemName|InstallTranslations)\('
public="^((non-)?virtual thunk to |guard variable for )?$classes::|^(typeinfo|vtable|typeinfo name) for $classes\$|^(Orvel|Controls)::staticMetaObject\$|^$functions\(|^operator<<\(std::ostream&, TColor\)"
# Qt's templates instantiated for our types are Qt's names (weak, so a static archive lists them),
# a function template's with its return type first (GCC: "QDebug operator<< <...>", clang also
# "bool QMetaType::registerConverter<...>"). The compiler and the linker add names of their own:
# the linker's section markers, GCC's reference to the personality routine, clang's helper that
# calls std::terminate from a noexcept function.
theirs='(^|[ *&(<])std::|^((typeinfo|typeinfo name|vtable|guard variable) for |([a-z]+ )+)?Q[A-Za-z0-9]*[:<]|^([a-z]+ )?q[A-Za-z]*<|^qt_version_tag|^(__bss_start|_edata|_end)$|^DW.ref.__gxx_personality_v0$|^__clang_call_terminate$'

lib="$prefix/lib"
[ -d "$lib" ] || lib=$(dirname "$(find "$prefix" -name 'libOrvelGradient*' | head -n 1)")
if [ "$kind" = shared ]; then
    [ -f "$lib/libOrvelGradient.so.1.0.0" ] || fail "no libOrvelGradient.so.1.0.0 in $lib"
    [ "$(readlink "$lib/libOrvelGradient.so.1")" = libOrvelGradient.so.1.0.0 ] ||
        fail "libOrvelGradient.so.1 does not link to libOrvelGradient.so.1.0.0"
    [ "$(readlink "$lib/libOrvelGradient.so")" = libOrvelGradient.so.1 ] ||
        fail "libOrvelGradient.so does not link to libOrvelGradient.so.1"
    soname=$(objdump -p "$lib/libOrvelGradient.so.1.0.0" | awk '$1 == "SONAME" { print $2 }')
    [ "$soname" = libOrvelGradient.so.1 ] || fail "soname is '$soname'"
    # Each name with its version (Name@@ORVEL_1), and the two version nodes' own names.
    versioned=$(nm -D -C --defined-only "$lib/libOrvelGradient.so.1.0.0" | cut -d' ' -f3- |
                grep -Ev '^ORVEL_(1|PRIVATE_API)$')
    exported=$(sed 's/@.*$//' <<<"$versioned")
    grep -q '^TGradient::SetShape(' <<<"$exported" || fail "TGradient::SetShape is not exported"
    stray=$(echo "$exported" | grep -Ev "$theirs" | grep -Ev "$public" | grep -Ev "$private_api" || true)
    [ -z "$stray" ] || fail "exports more than the API:"$'\n'"$stray"
    # The private API alone carries ORVEL_PRIVATE_API, and everything else ORVEL_1.
    misplaced=$(grep -v '@@ORVEL_PRIVATE_API$' <<<"$versioned" | grep -v '@@ORVEL_1$' || true)
    misplaced+=$(grep '@@ORVEL_PRIVATE_API$' <<<"$versioned" | sed 's/@.*$//' |
                 grep -Ev "$private_api" || true)
    misplaced+=$(grep '@@ORVEL_1$' <<<"$versioned" | sed 's/@.*$//' | grep -E "$private_api" || true)
    [ -z "$misplaced" ] || fail "names in the wrong version node:"$'\n'"$misplaced"
    ! ls "$lib"/libOrvelGradient.a >/dev/null 2>&1 || fail "a static library was installed too"
else
    [ -f "$lib/libOrvelGradient.a" ] || fail "no libOrvelGradient.a in $lib"
    ! ls "$lib"/libOrvelGradient.so* >/dev/null 2>&1 || fail "a shared library was installed too"
    # Every name the archive gives other objects is the API's or lies in the project's internal
    # namespace, but for the init and cleanup functions of its resources, which Qt names globally
    # so that Q_INIT_RESOURCE can reach them (whether the translations' resources sit in the
    # archive or in an object file beside it depends on the compiler and Qt's version).
    global=$(nm -C --defined-only --extern-only "$lib/libOrvelGradient.a" | awk 'NF >= 3' |
             cut -d' ' -f3- | sort -u)
    stray=$(echo "$global" | grep -Ev "$theirs" | grep -Ev "$public" |
            grep -Ev '^((typeinfo|typeinfo name|vtable|guard variable) for |[a-z]+ )?Orvel::Internal::' |
            grep -Ev "$private_classes" |
            grep -Ev '^q(Init|Cleanup)Resources_(orvel|OrvelGradient_translations)\(\)$' ||
            true)
    [ -z "$stray" ] || fail "the static library gives internals global names:"$'\n'"$stray"
fi

if [ "$designer" = ON ]; then
    plugin="$plugins/designer/libtarvik.so"
    [ -f "$plugin" ] || fail "the Qt Designer plug-in was not installed to $plugins/designer"
    needed=$(objdump -p "$plugin" | awk '$1 == "NEEDED" { print $2 }')
    if [ "$kind" = shared ]; then
        # The plug-in loads the application's library, found by its run path.
        grep -qx 'libOrvelGradient.so.1' <<<"$needed" ||
            fail "the plug-in does not load libOrvelGradient.so.1"
        [ -f "$lib/libOrvelClassicControls.so.1" ] || fail "the classic controls were not installed"
        runpath=$(objdump -p "$plugin" | awk '$1 == "RUNPATH" || $1 == "RPATH" { print $2 }')
        [ "$runpath" = "$lib" ] || fail "the plug-in's run path is '$runpath', not $lib"
    else
        ! grep -q 'libOrvel' <<<"$needed" || fail "a static build's plug-in loads a library of ours"
    fi
fi

cmake -S "$here/consumer" -B "$work/consumer" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" \
    -DORVEL_DESIGNER_PLUGINS="$([ "$designer" = ON ] && echo "$plugins")" >/dev/null
cmake --build "$work/consumer" -j"$(nproc)" >/dev/null
if [ "$kind" = shared ]; then
    # Read to the end before matching: grep -q would stop at the first match and let objdump
    # die of a broken pipe, which pipefail reports as a failure.
    needed=$(objdump -p "$work/consumer/consumer" | awk '$1 == "NEEDED" { print $2 }')
    grep -qx 'libOrvelGradient.so.1' <<<"$needed" ||
        fail "the application does not load libOrvelGradient.so.1"
fi
# Neither program is given a library path: each finds the libraries by its own run path.
unset LD_LIBRARY_PATH
QT_QPA_PLATFORM=offscreen "$work/consumer/consumer"
if [ "$designer" = ON ]; then
    QT_QPA_PLATFORM=offscreen "$work/consumer/loader"
fi

# An application built without CMake: the compiler, pkg-config's flags and nothing else but
# -fPIC, which Qt built with -reduce-relocations (Debian's) asks of every application. Qt's own
# .pc files come from the system's search path, ours from the prefix.
pc_dir="$lib/pkgconfig"
[ -f "$pc_dir/OrvelGradient.pc" ] || fail "no OrvelGradient.pc in $pc_dir"
pkg_config() { PKG_CONFIG_PATH="$pc_dir${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}" pkg-config "$@"; }
version=$(pkg_config --modversion OrvelGradient) || fail "pkg-config does not find OrvelGradient"
flags=$(pkg_config --cflags --libs OrvelGradient)
grep -q -- "-I$prefix/include\( \|\$\)" <<<"$flags" || fail "pkg-config's flags lack -I$prefix/include: $flags"
grep -q -- "-lOrvelGradient" <<<"$flags" || fail "pkg-config's flags lack -lOrvelGradient: $flags"
# shellcheck disable=SC2086 # the flags are words
"$cxx" -std=c++17 -fPIC -Wall -Wextra -Werror -DEXPECTED_VERSION="\"$version\"" \
    "$here/pkg-config-user.cpp" -o "$work/pkg-config-user" $flags -Wl,-rpath,"$lib" ||
    fail "the program built with pkg-config's flags did not build"
QT_QPA_PLATFORM=offscreen "$work/pkg-config-user" || fail "the program built with pkg-config's flags failed"

# The QML module, when this build made it: Qt's qml tool loads it from the prefix through its
# plug-in, as any QML program would.
qmldir=$(find "$prefix" -path '*/qml/Orvel/qmldir' | head -n 1)
if [ -n "$qmldir" ]; then
    qml_tool=$(command -v qml6 || echo /usr/lib/qt6/bin/qml)
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
        "$qml_tool" -I "$(dirname "$(dirname "$qmldir")")" "$here/consumer/Uses.qml" ||
        fail "the installed QML module did not load"
fi

# The examples, built against the installed package as an application is, each run off screen
# with --screenshot; check-picture then asserts what its picture shows (boxes in percent of the
# picture: where the layout put each gradient, its colours, the direction of its stripes), so
# that a blank or half-drawn window fails.
forget_other_compiler "$work/examples"
cmake -S "$source/examples" -B "$work/examples" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/examples" -j"$(nproc)" >/dev/null
pictures="$work/pictures"
rm -rf "$pictures"
mkdir -p "$pictures"
run_example() { # NAME: runs it and saves NAME.png
    QT_QPA_PLATFORM=offscreen "$work/examples/$1" --screenshot "$pictures/$1.png" ||
        fail "the example $1 failed"
}
check_picture() { # NAME CHECK...
    local name=$1
    shift
    QT_QPA_PLATFORM=offscreen "$work/consumer/check-picture" "$pictures/$name.png" "$@" ||
        fail "the example $name drew something else"
}
run_example gradient-layout
# Vertical stripes red to yellow, a navy-to-aqua circle, a green tile with a white centre, and
# below them a purple banner with horizontal stripes.
check_picture gradient-layout columns 5 10 30 45 has ff0000 2 2 35 50 has ffff00 2 2 35 50 \
    colours 38 5 63 48 20 has 000080 38 5 63 48 has 00ffff 38 5 63 48 \
    colours 68 5 97 48 20 has 008000 66 2 98 50 has ffffff 66 2 98 50 \
    colours 3 55 63 95 40 rows 5 60 60 90 has 800080 2 52 65 98
run_example designer-form
check_picture designer-form colours 3 5 48 85 20 has 0040a0 2 2 50 90 \
    has ff0000 51 5 97 85 has ffff00 51 5 97 85
if [ "$designer" = ON ] && [ "$kind" = shared ]; then
    # The form read at run time draws exactly what the compiled one draws. (With a static
    # library the form's gradients are not the application's TGradient; see the README.)
    QT_PLUGIN_PATH="$plugins" run_example form-loader
    check_picture form-loader same "$pictures/designer-form.png"
fi
run_example gradient-animation
# The end of the animation: vertical stripes from red to white, and the label's text below.
check_picture gradient-animation columns 5 5 95 85 has ff0000 2 2 98 88 has ffffff 2 2 98 88 \
    colours 0 88 40 100 3
# The printing example's sheet as a PDF: one page whose gradients are shapes, no images.
QT_QPA_PLATFORM=offscreen "$work/examples/gradient-printing" --pdf "$pictures/sheet.pdf" ||
    fail "the printing example could not write its PDF"
head -c 5 "$pictures/sheet.pdf" | grep -q '^%PDF-' || fail "the printing example wrote no PDF"
if grep -aq '/Subtype */Image' "$pictures/sheet.pdf"; then
    fail "the printing example's PDF holds an image"
fi
