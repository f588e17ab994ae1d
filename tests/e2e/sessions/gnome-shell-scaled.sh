# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME Shell headless at scale 1.5 with its Xwayland, no platform chosen: the program must
# choose Wayland itself, and there mark its dialogs modal for the shell to centre them over
# the main window. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(gnome-shell gsettings)
SESSION_PREVIEW_PLACE=over
desktop_kind gnome-shell 1.5 "GNOME Shell"
SESSION_OWN_TITLE_ROWS=1 # mutter draws no title bars for Wayland programs
# The pointer of the extension that lists the windows (tests/support/gnome_shell_windows.js).
SESSION_CAN+=(pointer)
session_pointer_to() {
    desktop_pointer_to "$1" "$2"
}
# Escape typed through the shell's remote-desktop interface, whose keyboard goes away once
# typed: the seat is left with none, as when a poet's keyboard is unplugged.
session_escape() {
    timeout 20 /usr/bin/python3 "$DESKTOP_HELPER" escape
}
