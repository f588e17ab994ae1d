#!/usr/bin/env bash
# When the X server goes away under a running program, the program must end by itself:
# no hang and no busy loop.
set -u
program=$1
work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill -9 "$app" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill -9 "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
display=":$(head -n1 "$work/display")"
[ "$display" != ":" ] || { echo "FAIL: Xvfb did not start"; exit 1; }

env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$program" >"$work/app.log" 2>&1 &
app=$!
shown=0
for _ in $(seq 100); do
    if DISPLAY="$display" xdotool search --name '^Velmorin$' >/dev/null 2>&1; then
        shown=1
        break
    fi
    sleep 0.1
done
[ "$shown" = 1 ] || { echo "FAIL: the window never appeared"; cat "$work/app.log"; exit 1; }

kill -9 "$xvfb"
wait "$xvfb" 2>/dev/null
xvfb=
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
