# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# KWin headless at scale 1.5 with its Xwayland, no platform chosen: through X the picture
# would be drawn at scale 1 and enlarged, so the program must choose Wayland itself. Reached
# through the accessibility bus; KWin lists where it put the windows. Sourced by
# tests/e2e/e2e.sh.
SESSION_TOOLS=(kwin_wayland Xwayland xdpyinfo)
SESSION_CAN=(bus compositor window-list screen)
SESSION_PLUGIN=libqwayland
SESSION_BUS_FIRST=1
SESSION_PREVIEW_PLACE=over
SESSION_TITLE="Starting KWin headless at scale 1.5 with Xwayland"
session_start() {
    desktop_start kwin "$WORK" 1280x800 1.5 || fail "$DISPLAY_ERROR"
    ok "KWin on $WAYLAND_DISPLAY at scale 1.5, Xwayland on display $DISPLAY"
}
