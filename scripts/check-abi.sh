#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause
#
# Checks that libOrvelGradient.so.1 keeps the ABI of its baseline, abi/OrvelGradient.abi: builds
# the library as it is shipped (no tests, no benchmark, so without the internals they reach;
# RelWithDebInfo for the debug information) in out/abi, describes it with abidw, counting as
# public only the types the public headers (ORVEL_PUBLIC_HEADERS) define, and compares it with
# abidiff, leaving out the names of the version ORVEL_PRIVATE_API (abi/OrvelGradient.abignore).
# It fails when an exported function or variable of the API is removed or changed, or a public
# type's layout changes; added functions are compatible. When the soname is no longer the
# baseline's, the 1.x promise is over and it says to record a new baseline.
#   scripts/check-abi.sh              the check
#   scripts/check-abi.sh --update     builds and records the baseline (after a soname change, or
#                                     to take in added API; review the diff of abi/ in the commit)
#   scripts/check-abi.sh --self-test  builds nothing: plants faults in copies of the baseline (an
#                                     exported function removed, a public struct's layout
#                                     changed, a class grown behind its d-pointer, ...) and
#                                     checks that the comparison sees each
# The baseline belongs to one toolchain, Debian 12's GCC 12 and Qt 6.4 on x86-64: the description
# holds the layout of the Qt and standard library types the API uses, which differ elsewhere.
# On any other system the check and --update skip with exit status 77.
# Exit status: 0 passed, 1 the ABI changed, 2 a usage or tool error, 77 skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

baseline=abi/OrvelGradient.abi
suppressions=abi/OrvelGradient.abignore
build=out/abi
library=libOrvelGradient.so.1.0.0

mode=check
case "${1:-}" in
    '') ;;
    --update) mode=update ;;
    --self-test) mode=self-test ;;
    *) echo "check-abi: unknown option $1 (known: --update, --self-test)" >&2
       exit 2 ;;
esac

if ! command -v abidiff >/dev/null || ! command -v abidw >/dev/null; then
    if [ "$mode" = self-test ]; then
        echo "check-abi: self-test skipped: abidiff is missing (Debian: abigail-tools)"
        exit 77
    fi
    if [ "$(id -u)" != 0 ]; then
        echo "check-abi: needs abidw and abidiff (Debian: abigail-tools); run as root to install them" >&2
        exit 2
    fi
    echo "check-abi: installing abigail-tools"
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends abigail-tools >/dev/null
fi

# The soname an ABI description records.
soname_of() {
    sed -n "1s/.* soname='\([^']*\)'.*/\1/p" "$1"
}

# The size of each class and struct a description defines, and the offset of each data member,
# one line each ("TPenState size 96", "TPenState::Width at 32"). abidiff reports a type's change
# through the functions that take or return it, but not a change of a class that only its own
# methods use (through `this`), as TGradient: its size and members are compared here.
layouts() {
    awk '
        /<(class|union)-decl / && / size-in-bits=/ && !/is-declaration-only=/ && !/\/>$/ {
            match($0, / name=\x27[^\x27]*\x27/); name = substr($0, RSTART + 7, RLENGTH - 8)
            match($0, / size-in-bits=\x27[0-9]*\x27/); size = substr($0, RSTART + 15, RLENGTH - 16)
            stack[++depth] = name; print name " size " size; next
        }
        /<(class|union)-decl / && !/\/>$/ { stack[++depth] = ""; next }
        /<\/(class|union)-decl>/ { depth--; next }
        /<data-member / && /layout-offset-in-bits=/ {
            match($0, /layout-offset-in-bits=\x27[0-9]*\x27/); offset = substr($0, RSTART + 23, RLENGTH - 24)
            next
        }
        /<var-decl / && offset != "" && depth > 0 && stack[depth] != "" {
            match($0, / name=\x27[^\x27]*\x27/)
            print stack[depth] "::" substr($0, RSTART + 7, RLENGTH - 8) " at " offset
        }
        /<\/data-member>/ { offset = "" }
    ' "$1" | sort -u
}

# Compares the description New with Old and prints abidiff's report. Returns 0 when New keeps
# Old's ABI (the same, or only additions), 1 when it breaks it, 3 when the soname changed.
compare() {
    local old=$1 new=$2 status=0 report
    if [ "$(soname_of "$old")" != "$(soname_of "$new")" ]; then
        echo "check-abi: the soname is $(soname_of "$new"), the baseline's $(soname_of "$old"):" \
            "a new ABI, nothing to compare; record its baseline with scripts/check-abi.sh --update"
        return 3
    fi
    report=$(abidiff --no-added-syms --suppressions "$suppressions" "$old" "$new") || status=$?
    [ -z "$report" ] || echo "$report"
    # abidiff's status bits: 1 an error, 2 a usage error, 4 a change, 8 an incompatible change.
    if ((status & 3)); then
        echo "check-abi: abidiff failed (status $status)" >&2
        exit 2
    fi
    local changed
    changed=$(comm -23 <(layouts "$old") <(layouts "$new"))
    if [ -n "$changed" ]; then
        echo "check-abi: layouts of the baseline's types that changed; in the baseline:"
        sed 's/^/  /' <<<"$changed"
        echo "check-abi: now:"
        comm -13 <(layouts "$old") <(layouts "$new") |
            grep -F -f <(sed 's/\(::\| size \| at \).*//' <<<"$changed" | sort -u) |
            sed 's/^/  /' || true
        return 1
    fi
    if ((status & 8)); then
        return 1
    fi
    # A change that is no removal and no change is an addition, which keeps the ABI.
    if ((status & 4)) && grep -Eq '(^|[ ,])[1-9][0-9]* (Removed|Changed)' <<<"$report"; then
        return 1
    fi
    return 0
}

if [ "$mode" = self-test ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    failures=0
    # Plant FILTER (a sed script) in a copy of the baseline, as NAME.
    plant() {
        sed "$2" "$baseline" >"$work/$1.abi"
        if cmp -s "$baseline" "$work/$1.abi"; then
            echo "check-abi: self-test: the planted '$1' changed nothing in $baseline;" \
                "the baseline changed, adjust the self-test" >&2
            exit 2
        fi
    }
    # Expect STATUS (0 kept, 1 broken, 3 new soname) from comparing OLD with NEW, under WHAT.
    expect() {
        local what=$1 want=$2 old=$3 new=$4 got=0
        echo "--- $what"
        compare "$old" "$new" || got=$?
        if [ "$got" = "$want" ]; then
            echo "check-abi: self-test: as expected: $what"
        else
            echo "check-abi: self-test: FAILED: $what (compare returned $got, expected $want)" >&2
            failures=$((failures + 1))
        fi
    }
    # An exported method of the API gone, as when its definition is left out of the build.
    removed=_ZN9TGradient8SetShapeEN5Orvel13TGrdShapeTypeE
    plant removed "/<elf-symbol name='$removed'/d; s/ elf-symbol-id='$removed@@ORVEL_1'//"
    # A member of a public struct moved and the struct grown, as when a member is added.
    plant layout "/<class-decl name='TPenState' size-in-bits='96'/,/<\/class-decl>/{
        s/size-in-bits='96'/size-in-bits='128'/; s/layout-offset-in-bits='72'/layout-offset-in-bits='96'/ }"
    # A data member beside TGradient's d-pointer, which only the class's own methods see.
    plant member "/<class-decl name='TGradient' size-in-bits='448'/,/<\/class-decl>/{
        s/size-in-bits='448'/size-in-bits='512'/; s/layout-offset-in-bits='384'/layout-offset-in-bits='448'/ }"
    # An internal of ORVEL_PRIVATE_API gone, which the check leaves out.
    private=_ZN5Orvel8Internal19InstallTranslationsERK7QString
    plant private "/<elf-symbol name='$private'/d; s/ elf-symbol-id='$private@@ORVEL_PRIVATE_API'//"
    plant soname "1s/soname='libOrvelGradient.so.1'/soname='libOrvelGradient.so.2'/"
    expect "the baseline against itself passes" 0 "$baseline" "$baseline"
    expect "a removed exported function fails" 1 "$baseline" "$work/removed.abi"
    expect "a changed layout of a public struct fails" 1 "$baseline" "$work/layout.abi"
    expect "a class grown behind its d-pointer fails" 1 "$baseline" "$work/member.abi"
    expect "an added exported function passes" 0 "$work/removed.abi" "$baseline"
    expect "a removed ORVEL_PRIVATE_API function passes" 0 "$baseline" "$work/private.abi"
    expect "a new soname asks for a new baseline" 3 "$baseline" "$work/soname.abi"
    if ((failures)); then
        echo "check-abi: self-test: $failures case(s) failed" >&2
        exit 1
    fi
    echo "check-abi: self-test passed"
    exit 0
fi

# The toolchain the baseline belongs to.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
machine=$(uname -m)
compiler_major=$(g++ -dumpversion 2>/dev/null | cut -d. -f1 || echo none)
if [ "$release/$machine/$compiler_major" != bookworm/x86_64/12 ]; then
    echo "check-abi: skipped: the baseline belongs to Debian 12 (bookworm), GCC 12, x86-64; this" \
        "is $release, GCC $compiler_major, $machine, whose Qt and standard library types differ"
    exit 77
fi

# CMake forgets every -D option when it finds the folder made with another compiler, so such a
# folder is configured anew.
compiler=$(command -v g++)
cache="$build/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" "$cache"; then
    rm -rf "$cache" "$build/CMakeFiles"
fi
# abidw knows a public type by the path of its header in the debug information, which must be
# the one the header list gives. moc's files include a header by a path up from the build folder
# (.../autogen/../../src/controls/GraphicControl.h), so the classes with Q_OBJECT, whose
# definitions the debug information may take from those, would count as private and go
# unchecked; with AUTOMOC_PATH_PREFIX moc's files include them by name, through the include
# folders, and the path is the header's own.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
    -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCH=OFF -DORVEL_BUILD_DESIGNER=OFF \
    -DORVEL_BUILD_QUICK=OFF -DORVEL_BUILD_PYTHON=OFF -DORVEL_BUILD_DOCS=OFF \
    -DCMAKE_AUTOMOC_PATH_PREFIX=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target OrvelGradient
headers=()
while IFS= read -r header; do
    headers+=(--header-file "$header")
done <"$build/public-headers.txt"
abidw --no-corpus-path --no-comp-dir-path --short-locs --type-id-style hash \
    --drop-undefined-syms --drop-private-types "${headers[@]}" \
    --out-file "$build/OrvelGradient.abi" "$build/$library"

if [ "$mode" = update ]; then
    cp "$build/OrvelGradient.abi" "$baseline"
    echo "check-abi: recorded $baseline ($(soname_of "$baseline")); commit it with the change"
    exit 0
fi

status=0
compare "$baseline" "$build/OrvelGradient.abi" || status=$?
case $status in
    0) echo "check-abi: passed: $(soname_of "$baseline") keeps the ABI of $baseline" ;;
    1) echo "check-abi: FAILED: the ABI of $(soname_of "$baseline") changed (report above): keep" \
           "the API's symbols and the public types' layout, or raise the soname" >&2
       exit 1 ;;
    3) ;;
esac
