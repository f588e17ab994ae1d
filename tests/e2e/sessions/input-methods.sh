# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# Xvfb with openbox and the Turkish international keyboard, whose dead keys (the circumflex
# on Shift+3) an input method composes: the checks start IBus, then fcitx5, each in turn.
# Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(Xvfb openbox)
SESSION_CAN=(input-method wm)
SESSION_TITLE="Starting a private X server with a window manager, Turkish international keyboard"
RUN_LIMIT=160 # CTest allows this run 180 s
session_start() {
    display_start x11-wm "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    setxkbmap -layout tr -variant intl ||
        fail "setxkbmap could not set the Turkish international layout"
    e2e_turkish_locale # for the toolkit's own compose, whose table follows the locale
    ok "Xvfb on display $DISPLAY, 1280x800; openbox runs; keyboard tr intl; Turkish locale"
}
