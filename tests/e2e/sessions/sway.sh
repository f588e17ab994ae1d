# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# sway headless with its Xwayland at scale 1, no platform chosen: the program must choose X.
# sway centres a floating window wherever it asks to be: the preview must stand over the
# main window. Reached through the accessibility bus, the windows' places read through X.
# Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(sway swaymsg grim Xwayland xhost xdotool xwininfo xprop xdpyinfo)
SESSION_CAN=(bus compositor x-place)
SESSION_PLUGIN=libqxcb
SESSION_BUS_FIRST=1
SESSION_MAIN_PLACE=centred
SESSION_PREVIEW_PLACE=over
SESSION_TITLE="Starting sway headless with Xwayland"
session_start() {
    desktop_start sway "$WORK" 1280x800 1 || fail "$DISPLAY_ERROR"
    ok "sway on $WAYLAND_DISPLAY, Xwayland on display $DISPLAY, 1280x800"
}
