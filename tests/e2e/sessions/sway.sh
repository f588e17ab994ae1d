# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# sway headless with its Xwayland at scale 1, no platform chosen: the program must choose X;
# sway centres every floating window, wherever it asks to be (only its size is checked), and
# so the preview too. Sourced by tests/e2e/e2e.sh.
SESSION_TOOLS=(sway swaymsg grim xhost)
SESSION_MAIN_PLACE=centred
SESSION_PREVIEW_PLACE=over
desktop_kind sway 1 sway
