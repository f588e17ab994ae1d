#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without any display the program must say so itself and end with status 1: no crash, and
# none of the toolkit's guesses before its message (a library "needed", a reinstall that
# "may fix" it), which would send the user the wrong way. Checked with nothing set, with a
# DISPLAY no server answers, and with each platform chosen; the offscreen platform, which
# needs no display, must still start.
set -u
program=${1:?usage: no_display.sh PATH-TO-VELMORIN}
runtime=$(mktemp -d)
free_display=""
trap 'rm -rf "$runtime"; [ -z "$free_display" ] || rm -f "/tmp/.X$free_display-lock"' EXIT
chmod 700 "$runtime"
failed=0
fail() {
    echo "FAIL ($1): $2"
    failed=1
}

# A display number no server answers on: no socket of either kind, and its lock file made
# here, so that no test running beside this one starts its X server there meanwhile (they
# take the lowest number free of lock files and sockets: this one starts far above them).
number=900
until [ ! -e "/tmp/.X11-unix/X$number" ] &&
    ! grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix &&
    (set -o noclobber && echo "$$" >"/tmp/.X$number-lock") 2>/dev/null; do
    number=$((number + 1))
done
free_display=$number

# Runs the program with no display of the machine's in reach, and the settings given.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$runtime" "$@"
}

# Each case: its name, then the settings.
for case in "nothing set|" "DISPLAY=:$free_display, no server there|DISPLAY=:$free_display" \
    "QT_QPA_PLATFORM=xcb|QT_QPA_PLATFORM=xcb" "QT_QPA_PLATFORM=wayland|QT_QPA_PLATFORM=wayland" \
    "a Wayland session without its socket|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-9"; do
    name=${case%%|*}
    read -ra settings <<<"${case#*|}"
    output=$(run "${settings[@]}" timeout 20 "$program" 2>&1)
    status=$?
    echo "--- $name: status $status"
    echo "$output"
    [ "$status" -eq 1 ] || fail "$name" "expected exit status 1, got $status (124 is a hang, 134 an abort)"
    head -n 1 <<<"$output" | grep -q '^Velmorin bir masaüstü oturumu gerektirir' ||
        fail "$name" "the program's own message does not come first"
    grep -q "needs a desktop session" <<<"$output" ||
        fail "$name" "no clear message about the missing display"
    ! grep -Eq 'qt\.qpa|xcb-cursor|Reinstalling|platform plugin' <<<"$output" ||
        fail "$name" "the toolkit's misleading lines are printed"
done

# The offscreen platform needs no display: the program runs until it is ended.
output=$(run QT_QPA_PLATFORM=offscreen timeout 5 "$program" 2>&1)
status=$?
echo "--- QT_QPA_PLATFORM=offscreen: status $status"
echo "$output"
[ "$status" -eq 124 ] || fail offscreen "the program ended with status $status instead of running"
! grep -q "needs a desktop session" <<<"$output" || fail offscreen "it says a display is missing"

[ "$failed" -eq 0 ] || exit 1
echo "PASS: no display -> the program's own message alone, exit status 1; offscreen still runs"
