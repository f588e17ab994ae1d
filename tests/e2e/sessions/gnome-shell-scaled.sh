# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME Shell headless at scale 1.5 with its Xwayland, no platform chosen: the program must
# choose Wayland itself. Reached through the accessibility bus; an extension loaded into the
# shell lists where it put the windows. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(gnome-shell gsettings Xwayland xdpyinfo)
SESSION_CAN=(bus compositor window-list screen)
SESSION_PLUGIN=libqwayland
SESSION_BUS_FIRST=1
SESSION_PREVIEW_PLACE=over
SESSION_TITLE="Starting GNOME Shell headless at scale 1.5 with Xwayland"
session_start() {
    desktop_start gnome-shell "$WORK" 1280x800 1.5 || fail "$DISPLAY_ERROR"
    ok "GNOME Shell on $WAYLAND_DISPLAY at scale 1.5, Xwayland on display $DISPLAY"
}
