#!/bin/sh
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Runs `reuse lint` on the source tree: run-reuse-lint.sh SOURCE BUILD
# Exits 77 (skipped) where reuse is not installed, or where it would read a build's files: in a
# git checkout reuse leaves out what .gitignore names (out/, build*/), elsewhere it reads every
# file, so a build folder inside the source tree that git does not ignore stops the check.
source=$1
build=$2
if ! command -v reuse >/dev/null 2>&1; then
    echo "reuse not found (Debian: reuse); the licence check is skipped"
    exit 77
fi
case "$(cd "$build" && pwd -P)/" in
"$(cd "$source" && pwd -P)"/*)
    if ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        echo "$source is not a git checkout (or git is missing) and the build folder $build is"
        echo "inside it: reuse would read the build's files; the licence check is skipped"
        exit 77
    fi
    if ! git -C "$source" check-ignore -q "$build"; then
        echo "the build folder $build is inside $source and .gitignore does not name it:"
        echo "reuse would read the build's files; the licence check is skipped"
        exit 77
    fi
    ;;
esac
cd "$source" && reuse lint
