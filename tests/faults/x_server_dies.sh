#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# When the X server goes away under a running program, the program must end by itself:
# no hang and no busy loop.
set -u
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"
work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill -9 "$app" 2>/dev/null
    display_stop
    rm -rf "$work"
}
trap cleanup EXIT

display_start x11 "$work" || { echo "FAIL: $DISPLAY_ERROR"; exit 1; }
xvfb=${DISPLAY_PIDS[0]}

env -u QT_QPA_PLATFORM "$program" >"$work/app.log" 2>&1 &
app=$!
shown=0
for _ in $(seq 100); do
    # The program's own window on the display started here, not another's.
    for window in $(xdotool search --name '^Velmorin$' 2>/dev/null); do
        [ "$(xdotool getwindowpid "$window" 2>/dev/null)" = "$app" ] && shown=1
    done
    [ "$shown" = 1 ] && break
    sleep 0.1
done
[ "$shown" = 1 ] || { echo "FAIL: the window never appeared"; cat "$work/app.log"; exit 1; }

kill -9 "$xvfb"
wait "$xvfb" 2>/dev/null
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
    cpu=$(ps -o %cpu= -p "$app")
    echo "FAIL: the program still runs 10 s after its X server died (CPU ${cpu}%)"
    exit 1
fi
wait "$app"
echo "program ended with status $?:"
cat "$work/app.log"
app=
echo "PASS: the program ended by itself when its X server went away"
