# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# Weston at scale 2 with its Xwayland, no platform chosen: X is reachable, but through it the
# picture would be drawn at scale 1 and enlarged, so the program must choose Wayland itself.
# Reached through the accessibility bus, and the pointer moved over its windows. Sourced by
# tests/e2e/e2e.sh.
SESSION_TOOLS=(Xvfb weston xdotool import Xwayland)
SESSION_CAN=(bus compositor pointer)
SESSION_SCREEN_SCALE=2
SESSION_PLUGIN=wayland
SESSION_OWN_TITLE_ROWS=1 # the compositor draws no title bars
SESSION_TITLE="Starting a private Wayland session at scale 2 with Xwayland"
session_start() {
    display_start xwayland "$WORK" 1280x800 2 || fail "$DISPLAY_ERROR"
    ok "Weston on $WAYLAND_DISPLAY at scale 2, Xwayland on display $DISPLAY"
}
# Weston's pointer is its Xvfb's, moved there in the Xvfb's own pixels (weston_pointer_to).
session_pointer_to() {
    weston_pointer_to "$1" "$2" "$SESSION_SCREEN_SCALE"
}
