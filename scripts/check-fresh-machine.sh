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

fail() {
    echo "check-fresh-machine: $*" >&2
    exit 1
}
trap 'echo "check-fresh-machine: failed (exit $?) at line $LINENO: $BASH_COMMAND" >&2' ERR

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
case "${release:-bookworm}" in
bookworm | 12) codename=bookworm label="Debian 12" ;;
trixie | 13) codename=trixie label="Debian 13" ;;
esac

[ "$(id -u)" -eq 0 ] || fail "must run as root (it bootstraps a root, mounts into it and chroots)"
head=$(git rev-parse --verify HEAD)

# The commands: every line of the README's first sh block, comments and blank lines left out.
mapfile -t commands < <(awk '/^```sh$/ && !done { inside = 1; next }
                             inside && /^```/ { inside = 0; done = 1 }
                             inside' README.md |
                        sed -e 's/[[:space:]]*#.*$//' -e '/^[[:space:]]*$/d')
[ ${#commands[@]} -gt 0 ] || fail "no commands found in the README's first sh block"

if ! command -v mmdebstrap >/dev/null; then
    echo "check-fresh-machine: installing mmdebstrap"
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends mmdebstrap
fi

work=$(mktemp -d "${ORVEL_FRESH_TMP:-${TMPDIR:-/tmp}}/orvel-fresh.XXXXXX")
root="$work/root"

unmount_all() {
    local mount
    for mount in "$root/dev" "$root/proc"; do
        if mountpoint -q "$mount"; then
            umount -R "$mount" || umount -R -l "$mount" || true
        fi
    done
}
cleanup() {
    local status=$?
    trap - ERR EXIT INT TERM
    unmount_all
    # Never delete through a mount that is still there: --one-file-system stops at it.
    if mountpoint -q "$root/dev" || mountpoint -q "$root/proc"; then
        echo "check-fresh-machine: $root still has mounts; left in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'echo "check-fresh-machine: interrupted" >&2; exit 130' INT
trap 'echo "check-fresh-machine: terminated" >&2; exit 143' TERM

# A clean clone of what is committed, made first so that later commits do not change what is
# checked: nothing uncommitted or ignored comes along.
git clone --quiet --no-checkout --no-hardlinks "$repo" "$work/orvel"
git -C "$work/orvel" -c advice.detachedHead=false checkout --quiet --detach "$head"
echo "check-fresh-machine: cloned $(git -C "$work/orvel" log -1 --format='%h %s')"

start=$SECONDS
echo "check-fresh-machine: bootstrapping $label ($codename) in $root"
mmdebstrap --quiet --variant=apt --include=ca-certificates,git "$codename" "$root" \
    ${ORVEL_FRESH_MIRROR:+"$ORVEL_FRESH_MIRROR"}
echo "check-fresh-machine: root ready after $((SECONDS - start)) s"
[ -s "$root/etc/resolv.conf" ] || cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mv "$work/orvel" "$root/root/orvel"

mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

# A login-like environment of the new machine: root, no display, nothing from ours.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /root/orvel && $1"
}
run_in_root() {
    local command=$1 step=$SECONDS status=0
    echo "check-fresh-machine: running '$command'"
    in_root "$command" || status=$?
    [ "$status" -eq 0 ] || fail "'$command' failed in the fresh $label root (exit $status)"
    echo "check-fresh-machine: '$command' passed in $((SECONDS - step)) s"
}
for command in "${commands[@]}"; do
    run_in_root "$command"
done

# Without a display the demonstration program leaves its screenshot in the repository root.
shot="$root/root/orvel/kestrova.png"
[ "$(head -c 8 "$shot" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "no PNG screenshot at /root/orvel/kestrova.png after the demo command"

for command in ${then[@]+"${then[@]}"}; do
    run_in_root "$command"
done
echo "check-fresh-machine: passed on $label in $((SECONDS - start)) s"
