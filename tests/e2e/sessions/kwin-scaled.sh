# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# KWin headless at scale 1.5 with its Xwayland, no platform chosen: the program must choose
# Wayland itself. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(kwin_wayland)
SESSION_PREVIEW_PLACE=over
desktop_kind kwin 1.5 KWin
