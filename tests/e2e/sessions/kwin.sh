# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# KWin headless with its Xwayland at scale 1, no platform chosen: the program must choose X,
# where KWin puts its windows where they ask. Reached through the accessibility bus, the
# windows' places read through X. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(kwin_wayland Xwayland xdotool xwininfo xprop xdpyinfo)
SESSION_CAN=(bus compositor x-place)
SESSION_PLUGIN=libqxcb
SESSION_BUS_FIRST=1
SESSION_MAIN_PLACE=asked
SESSION_PREVIEW_PLACE=centred
SESSION_TITLE="Starting KWin headless with Xwayland"
session_start() {
    desktop_start kwin "$WORK" 1280x800 1 || fail "$DISPLAY_ERROR"
    ok "KWin on $WAYLAND_DISPLAY, Xwayland on display $DISPLAY, 1280x800"
}
