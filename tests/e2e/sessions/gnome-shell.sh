# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME Shell headless with its Xwayland at scale 1, no platform chosen: the program must
# choose X, where the shell keeps its windows below its top bar. Reached through the
# accessibility bus, the windows' places read through X. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(gnome-shell gsettings)
SESSION_MAIN_PLACE=asked
SESSION_PREVIEW_PLACE=centred
desktop_kind gnome-shell 1 "GNOME Shell"
SESSION_CAN+=(magnifier) # GNOME's Zoom follows the focus and the caret (checks/magnifier.sh)
