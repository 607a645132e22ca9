# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause
#
# What scripts/check-fresh-machine.sh and scripts/build-packages.sh share: new roots of a Debian
# release, bootstrapped with mmdebstrap, commands run in them as on a new machine, and a cleanup
# that removes the roots, their mounts and the clone on every way out. Sourced by those scripts
# after they set `tool`, the name their messages start with. The roots lie in one folder, $work
# (in ORVEL_FRESH_TMP, else $TMPDIR or /tmp); ORVEL_FRESH_MIRROR names the Debian mirror (default:
# Debian's own).

fail() {
    echo "$tool: $*" >&2
    exit 1
}
trap 'echo "$tool: failed (exit $?) at line $LINENO: $BASH_COMMAND" >&2' ERR

# Sets codename and label for a release given as bookworm, trixie, 12 or 13; fails otherwise.
fresh_release() {
    case "$1" in
    bookworm | 12) codename=bookworm label="Debian 12" ;;
    trixie | 13) codename=trixie label="Debian 13" ;;
    *) return 1 ;;
    esac
}

# Checks for root, installs mmdebstrap when it is missing, and makes $work, which the cleanup
# removes again however the script ends.
fresh_start() {
    [ "$(id -u)" -eq 0 ] || fail "must run as root (it bootstraps roots, mounts into them and chroots)"
    if ! command -v mmdebstrap >/dev/null; then
        echo "$tool: installing mmdebstrap"
        apt-get -o DPkg::Lock::Timeout=600 update -qq
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
            --no-install-recommends mmdebstrap
    fi
    work=$(mktemp -d "${ORVEL_FRESH_TMP:-${TMPDIR:-/tmp}}/orvel-$tool.XXXXXX")
    root=""
    trap fresh_cleanup EXIT
    trap 'echo "$tool: interrupted" >&2; exit 130' INT
    trap 'echo "$tool: terminated" >&2; exit 143' TERM
}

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
fresh_cleanup() {
    local status=$?
    trap - ERR EXIT INT TERM
    unmount_root
    # Never delete through a mount that is still there: --one-file-system stops at it.
    if still_mounted; then
        echo "$tool: $root still has mounts; $work left in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}

# A clean clone of the repository's committed HEAD in $work/orvel, made first so that later
# commits do not change what is checked: nothing uncommitted or ignored comes along.
clone_head() {
    head=$(git rev-parse --verify HEAD)
    git clone --quiet --no-checkout --no-hardlinks "$repo" "$work/orvel"
    git -C "$work/orvel" -c advice.detachedHead=false checkout --quiet --detach "$head"
    echo "$tool: cloned $(git -C "$work/orvel" log -1 --format='%h %s')"
}

# A new root of the release in $work/NAME with the given packages, /proc and /dev, made the
# current one ($root).
new_root() { # NAME PACKAGES
    local began=$SECONDS
    root="$work/$1"
    echo "$tool: bootstrapping $label ($codename) in $root"
    mmdebstrap --quiet --variant=apt --include="$2" "$codename" "$root" \
        ${ORVEL_FRESH_MIRROR:+"$ORVEL_FRESH_MIRROR"}
    [ -s "$root/etc/resolv.conf" ] || cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    echo "$tool: root ready after $((SECONDS - began)) s"
}
drop_root() {
    unmount_root
    still_mounted && fail "$root still has mounts"
    rm -rf --one-file-system "$root"
    root=""
}

# Runs COMMAND with bash in the current root, in a login-like environment of a new machine:
# root, no display, nothing from ours but the VARIABLE=VALUE pairs given; in the folder
# $fresh_folder (default /root), with the shell options in $fresh_options (default none, as a
# user's shell has). Fails the script if the command fails, and says how long it took.
in_root() { # COMMAND [VARIABLE=VALUE...]
    local command=$1 began=$SECONDS status=0
    shift
    echo "$tool: running '$command'"
    # shellcheck disable=SC2086 # the options are words
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
        /bin/bash ${fresh_options:-} -c "cd ${fresh_folder:-/root} && $command" || status=$?
    [ "$status" -eq 0 ] || fail "'$command' failed in the $label root (exit $status)"
    if [[ "$command" == *$'\n'* ]]; then
        echo "$tool: passed in $((SECONDS - began)) s"
    else
        echo "$tool: '$command' passed in $((SECONDS - began)) s"
    fi
}
