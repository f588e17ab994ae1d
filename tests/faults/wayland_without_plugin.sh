#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland session with no X in it (no Xwayland, no DISPLAY) on a machine without Qt's
# Wayland plugin (package qt6-wayland not installed): the program must say what is missing,
# naming the package, and end with status 1, never with a toolkit crash or abort. Checked
# with no platform chosen and with QT_QPA_PLATFORM=wayland. Where Xwayland is there too, on a
# scaled output where the program would choose Wayland, it must open its window through X.
#
# The plugin's absence is made for this program alone: a copy of it runs beside a qt.conf
# whose plugin folder holds every platform plugin of the system but the Wayland ones.
#
# Usage: wayland_without_plugin.sh PATH-TO-VELMORIN QT-PLATFORM-PLUGIN-FOLDER
#   (the folder of the system's platform plugins, libqxcb.so among them)
set -u
program=${1:?usage: wayland_without_plugin.sh PATH-TO-VELMORIN QT-PLATFORM-PLUGIN-FOLDER}
system_plugins=${2:?usage: wayland_without_plugin.sh PATH-TO-VELMORIN QT-PLATFORM-PLUGIN-FOLDER}
source "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"
work=$(mktemp -d)
cleanup() {
    display_stop
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/plugins/platforms" "$work/bin"
for plugin in "$system_plugins"/*.so; do
    case $(basename "$plugin") in
    libqwayland*) ;;
    *) ln -s "$plugin" "$work/plugins/platforms/" ;;
    esac
done
[ -e "$work/plugins/platforms/libqxcb.so" ] ||
    { echo "FAIL: no platform plugins in $system_plugins"; exit 1; }
cp "$program" "$work/bin/velmorin"
printf '[Paths]\nPlugins=%s\n' "$work/plugins" >"$work/bin/qt.conf"

unset DISPLAY QT_QPA_PLATFORM QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH
display_start wayland "$work" || { echo "FAIL: $DISPLAY_ERROR"; exit 1; }
echo "Weston on $WAYLAND_DISPLAY; no DISPLAY; Qt's Wayland plugins hidden"

failed=0
# Each case: its name, then the platform chosen ("" for none).
for case in "no platform chosen|" "QT_QPA_PLATFORM=wayland|wayland"; do
    name=${case%%|*}
    platform=${case#*|}
    output=$(env ${platform:+QT_QPA_PLATFORM=$platform} timeout 20 "$work/bin/velmorin" 2>&1)
    status=$?
    echo "--- $name: status $status"
    echo "$output"
    if [ "$status" -ne 1 ]; then
        echo "FAIL ($name): expected exit status 1, got $status (124 is a hang, 134 an abort)"
        failed=1
    fi
    if ! grep -q "needs a desktop session" <<<"$output" ||
        ! grep -q "needs Qt's Wayland plugin (Debian package qt6-wayland)" <<<"$output"; then
        echo "FAIL ($name): no clear message naming the missing Wayland plugin and its package"
        failed=1
    fi
done

# With Xwayland there, at a scale where the program would run natively, it falls back to X.
display_stop
display_start xwayland "$work" 1280x800 2 || { echo "FAIL: $DISPLAY_ERROR"; exit 1; }
echo "Weston at scale 2 on $WAYLAND_DISPLAY, Xwayland on $DISPLAY; Qt's Wayland plugins hidden"
# The program says in its output which platform the toolkit opened.
QT_LOGGING_RULES=velmorin.platform.debug=true "$work/bin/velmorin" >"$work/scaled.log" 2>&1 &
pid=$!
if display_wait_for "$pid" xdotool search --onlyvisible --name '^Velmorin$' >/dev/null &&
    grep -qF "display: the toolkit opened platform 'xcb'" "$work/scaled.log"; then
    echo "--- scaled Wayland with Xwayland: the window opened through X"
else
    echo "FAIL (scaled Wayland with Xwayland): no window through X; the program said:"
    cat "$work/scaled.log"
    failed=1
fi
display_stop_process "$pid"

[ "$failed" -eq 0 ] || exit 1
echo "PASS: Wayland without Qt's Wayland plugin -> clear message and exit status 1 without X,"
echo "      the window through X with Xwayland"
