# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# Xvfb with no window manager (a kiosk, startx velmorin): the program takes the keyboard
# itself, and the toolkit never counts its window active. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(Xvfb)
SESSION_CAN=(keys)
SESSION_TITLE="Starting a private X server without a window manager"
session_start() {
    display_start x11 "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    ok "Xvfb on display $DISPLAY, 1280x800; no window manager"
}
