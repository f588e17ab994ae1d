# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# Weston at scale 2 with its Xwayland, no platform chosen: X is reachable, but through it the
# picture would be drawn at scale 1 and enlarged, so the program must choose Wayland itself.
# Reached through the accessibility bus only. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(Xvfb weston Xwayland)
SESSION_CAN=(bus compositor)
SESSION_PLUGIN=libqwayland
SESSION_TITLE="Starting a private Wayland session at scale 2 with Xwayland"
session_start() {
    display_start xwayland "$WORK" 1280x800 2 || fail "$DISPLAY_ERROR"
    ok "Weston on $WAYLAND_DISPLAY at scale 2, Xwayland on display $DISPLAY"
}
