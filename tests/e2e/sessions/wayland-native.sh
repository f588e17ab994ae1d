# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# Weston without X, the program told QT_QPA_PLATFORM=wayland; reached through the
# accessibility bus, and the pointer moved over its windows. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(Xvfb weston xdotool import)
SESSION_CAN=(bus compositor pointer)
SESSION_SCREEN_SCALE=1
SESSION_PLUGIN=wayland
SESSION_OWN_TITLE_ROWS=1 # the compositor draws no title bars
SESSION_PLATFORM=wayland
SESSION_TITLE="Starting a private Wayland session without X"
session_start() {
    display_start wayland "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    [ -z "${DISPLAY:-}" ] || fail "DISPLAY is set in a session without X"
    ok "Weston on $WAYLAND_DISPLAY, no DISPLAY"
}
# Weston's pointer is its Xvfb's, moved there in the Xvfb's own pixels (weston_pointer_to).
session_pointer_to() {
    weston_pointer_to "$1" "$2" "$SESSION_SCREEN_SCALE"
}
