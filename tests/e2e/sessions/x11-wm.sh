# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# Xvfb with openbox: an X desktop with a window manager. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(Xvfb openbox)
SESSION_CAN=(keys wm)
SESSION_TITLE="Starting a private X server with a window manager"
session_start() {
    display_start x11-wm "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    ok "Xvfb on display $DISPLAY, 1280x800; openbox runs"
}
