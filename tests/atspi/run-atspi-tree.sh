#!/bin/sh
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Reads the trees of the demonstration program and the dialogs over AT-SPI:
#   run-atspi-tree.sh KESTROVA DIALOGS
# on a private Xvfb display (read_tree.py starts it) and session bus. Exits 77 (skipped) where a tool is missing.
skip() { echo "$1: skipped"; exit 77; }
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (xvfb)"
command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is not installed (dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is not installed (at-spi2-core)"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    >/dev/null 2>&1 || skip "AT-SPI for Python is not installed (python3-pyatspi)"
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/read_tree.py" "$@"
