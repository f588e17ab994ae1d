# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# KWin headless with its Xwayland at scale 1, no platform chosen: the program must choose X,
# where KWin puts its windows where they ask. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(kwin_wayland)
SESSION_MAIN_PLACE=asked
SESSION_PREVIEW_PLACE=centred
desktop_kind kwin 1 KWin
