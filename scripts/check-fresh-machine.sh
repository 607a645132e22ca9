#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Proves that the README's first commands work on a fresh Debian machine, the way a new user
# meets them: bootstraps a minimal root of the given Debian release with mmdebstrap, puts a clean
# clone of this repository's committed HEAD into it, and runs the commands of the README's first
# `sh` block there exactly as they are written, as root, without sudo and without a display.
# Commands given with --then run after them in the same root, the same way, each failing the
# check if it fails. The root, its mounts and the clone are removed again on every way out.
#   scripts/check-fresh-machine.sh             Debian 12 (bookworm); needs root (mmdebstrap, chroot, mount)
#   scripts/check-fresh-machine.sh trixie      Debian 13; the release is also taken as 12 or 13
#   scripts/check-fresh-machine.sh 13 --then 'scripts/run-tests.sh --clang'   repeatable
#   ORVEL_FRESH_MIRROR=URL                     the Debian mirror (default: Debian's own)
#   ORVEL_FRESH_TMP=DIR                        where the root is made (default: $TMPDIR or /tmp)
set -eEuo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

tool=check-fresh-machine
# shellcheck source=scripts/fresh-root.sh
. scripts/fresh-root.sh

usage() {
    echo "usage: scripts/check-fresh-machine.sh [bookworm|trixie|12|13] [--then COMMAND]..." >&2
    exit 2
}
release="" then=()
while [ $# -gt 0 ]; do
    case "$1" in
    --then)
        [ $# -ge 2 ] && [ -n "$2" ] || usage
        then+=("$2")
        shift 2
        ;;
    --then=*)
        [ -n "${1#--then=}" ] || usage
        then+=("${1#--then=}")
        shift
        ;;
    bookworm | 12 | trixie | 13)
        [ -z "$release" ] || usage
        release=$1
        shift
        ;;
    *) usage ;;
    esac
done
fresh_release "${release:-bookworm}"

# The commands: every line of the README's first sh block, comments and blank lines left out.
mapfile -t commands < <(awk '/^```sh$/ && !done { inside = 1; next }
                             inside && /^```/ { inside = 0; done = 1 }
                             inside' README.md |
                        sed -e 's/[[:space:]]*#.*$//' -e '/^[[:space:]]*$/d')
[ ${#commands[@]} -gt 0 ] || fail "no commands found in the README's first sh block"

fresh_start
clone_head

start=$SECONDS
new_root root ca-certificates,git
mv "$work/orvel" "$root/root/orvel"
# The commands run in the clone, as a user runs them after cloning.
fresh_folder=/root/orvel
for command in "${commands[@]}"; do
    in_root "$command"
done

# Without a display the demonstration program leaves its screenshot in the repository root.
shot="$root/root/orvel/kestrova.png"
[ "$(head -c 8 "$shot" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "no PNG screenshot at /root/orvel/kestrova.png after the demo command"

for command in ${then[@]+"${then[@]}"}; do
    in_root "$command"
done
echo "check-fresh-machine: passed on $label in $((SECONDS - start)) s"
