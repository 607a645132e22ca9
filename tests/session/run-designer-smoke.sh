#!/bin/sh
# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Runs designer_smoke on a private Xvfb display: run-designer-smoke.sh SMOKE DESIGNER ROOT UI [PNG]
# Exits 77 (skipped) where xvfb-run is not installed.
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped"; exit 77; }
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
