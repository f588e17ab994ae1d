#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without any display the program must say so and end with an error code, not crash.
set -u
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" 2>&1)
status=$?
echo "$output"
if [ "$status" -ne 1 ]; then
    echo "FAIL: expected exit status 1, got $status (124 is a hang, 134 an abort)"
    exit 1
fi
if ! grep -q "needs a desktop session" <<<"$output"; then
    echo "FAIL: no clear message about the missing display"
    exit 1
fi
echo "PASS: no display -> clear message, exit status 1"
