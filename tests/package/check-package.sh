#!/usr/bin/env bash
# Installs the control's development files into a scratch prefix, then configures, builds and
# runs an application that finds them with find_package and includes <orvel/...>.
#   check-package.sh static|shared WORK BUILD              installs from BUILD, a build of that kind
#   check-package.sh static|shared WORK --source SOURCE    first builds the library from SOURCE
#                                                          in WORK/library (kept for the next run)
set -euo pipefail
kind=$1
work=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "check-package: $kind: $*" >&2
    exit 1
}

if [ "$1" = "--source" ]; then
    build_dir="$work/library"
    shared=OFF
    [ "$kind" = shared ] && shared=ON
    cmake -S "$2" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=$shared \
        -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCH=OFF -DORVEL_BUILD_DESIGNER=OFF \
        -DORVEL_BUILD_QUICK=OFF >/dev/null
    cmake --build "$build_dir" --target OrvelGradient -j"$(nproc)" >/dev/null
else
    build_dir=$1
fi

prefix="$work/prefix"
rm -rf "$prefix" "$work/consumer"
cmake --install "$build_dir" --prefix "$prefix" --component Development >/dev/null

# Only the folder of the project's own name goes into the application's include path.
[ "$(ls "$prefix/include")" = orvel ] || fail "include/ holds more than orvel/: $(ls "$prefix/include")"
# Private headers (Name_p.h) hold internals and test seams; they stay in the source tree.
private=$(find "$prefix/include" -name '*_p.h')
[ -z "$private" ] || fail "private headers were installed: $private"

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
    # Only the API: every defined dynamic symbol of ours belongs to a class or function that
    # the public headers declare with ORVEL_EXPORT. The standard library's templates and Qt's
    # inline virtuals keep their headers' default visibility, and the linker adds its markers.
    classes='(Orvel::)?(TGradient|TGraphicControl|TCanvas|TDeviceContext|TColor)'
    functions='(Orvel::)?(ColorToRGB|ToQRgb|ToQColor|SystemColorName|RegisterColorMetaType|CreatePalette|DeleteObject|SelectPalette|RealizePalette|GetPaletteEntries)'
    public="^((non-)?virtual thunk to )?$classes::|^(typeinfo|vtable|typeinfo name) for $classes\$|^Orvel::staticMetaObject\$|^$functions\("
    exported=$(nm -D -C --defined-only "$lib/libOrvelGradient.so.1.0.0" | cut -d' ' -f3-)
    grep -q '^TGradient::SetShape(' <<<"$exported" || fail "TGradient::SetShape is not exported"
    theirs='(^|[ *&(<])std::|^((typeinfo|typeinfo name|vtable) for )?Q[A-Za-z]*::|^(__bss_start|_edata|_end)$'
    stray=$(echo "$exported" | grep -Ev "$theirs" | grep -Ev "$public" || true)
    [ -z "$stray" ] || fail "exports more than the API:"$'\n'"$stray"
    ! ls "$lib"/libOrvelGradient.a >/dev/null 2>&1 || fail "a static library was installed too"
else
    [ -f "$lib/libOrvelGradient.a" ] || fail "no libOrvelGradient.a in $lib"
    ! ls "$lib"/libOrvelGradient.so* >/dev/null 2>&1 || fail "a shared library was installed too"
fi

cmake -S "$here/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/consumer" -j"$(nproc)" >/dev/null
if [ "$kind" = shared ]; then
    # Read to the end before matching: grep -q would stop at the first match and let objdump
    # die of a broken pipe, which pipefail reports as a failure.
    needed=$(objdump -p "$work/consumer/consumer" | awk '$1 == "NEEDED" { print $2 }')
    grep -qx 'libOrvelGradient.so.1' <<<"$needed" ||
        fail "the application does not load libOrvelGradient.so.1"
fi
QT_QPA_PLATFORM=offscreen "$work/consumer/consumer"

# The QML module, when this build made it: Qt's qml tool loads it from the prefix through its
# plug-in, as any QML program would.
qmldir=$(find "$prefix" -path '*/qml/Orvel/qmldir' | head -n 1)
if [ -n "$qmldir" ]; then
    qml_tool=$(command -v qml6 || echo /usr/lib/qt6/bin/qml)
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
        "$qml_tool" -I "$(dirname "$(dirname "$qmldir")")" "$here/consumer/Uses.qml" ||
        fail "the installed QML module did not load"
fi
