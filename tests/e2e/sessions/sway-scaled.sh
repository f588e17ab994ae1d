# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# sway headless at scale 1.5 with its Xwayland, no platform chosen: the program must choose
# Wayland itself; a virtual pointer moves over its windows. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(sway swaymsg grim xhost)
SESSION_PREVIEW_PLACE=over
desktop_kind sway 1.5 sway
SESSION_CAN+=(pointer)
session_pointer_to() {
    desktop_pointer_to "$1" "$2"
}
