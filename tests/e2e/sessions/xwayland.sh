# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland session where X is reachable too, as GNOME and KDE give (Weston with its
# Xwayland, WAYLAND_DISPLAY and DISPLAY both set, no platform chosen): the program must
# choose X there, its output being at scale 1. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(Xvfb weston Xwayland)
SESSION_CAN=(keys wm compositor)
SESSION_PLUGIN=xcb
SESSION_TITLE="Starting a private Wayland session with Xwayland"
session_start() {
    display_start xwayland "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    ok "Weston on $WAYLAND_DISPLAY, Xwayland on display $DISPLAY, 1280x800"
}
