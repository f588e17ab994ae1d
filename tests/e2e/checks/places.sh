# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where a desktop puts Velmorin's windows; sourced by tests/e2e/checks/bus.sh, which calls
# main_place_holds once the window is there, preview_place_holds while the preview is open
# and question_place_holds while the exit question is. In a session that can "x-place" (the
# program on Xwayland) the places are read through X; in one that can "window-list", from
# the compositor's own list (desktop_windows); elsewhere these checks do nothing. The
# session's rules:
#   SESSION_MAIN_PLACE     asked    at MAIN_GEOMETRY, the place the program asks for, moved
#                                   only out of the desktop's bars (X's work area)
#                          centred  centred on the screen: only the size is the program's
#   SESSION_PREVIEW_PLACE  centred  centred on the screen (PREVIEW_CENTRED), as asked
#                          over     within the main window's rectangle (smaller, it fits
#                                   there whole when centred over it)
# The exit question must lie within the main window's rectangle everywhere.

SESSION_MAIN_PLACE=${SESSION_MAIN_PLACE:-asked}
SESSION_PREVIEW_PLACE=${SESSION_PREVIEW_PLACE:-over}

# The work area's top left corner into AX AY: where the desktop's bars end (0 0 without one).
read_work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = \([0-9]*\), \([0-9]*\),.*/\1 \2/p')
    read -r AX AY <<<"${area:-0 0}"
}

# The compositor's rectangle of the window titled TITLE into WX WY WW WH.
listed_geometry() {
    local place
    place=$(desktop_windows 2>/dev/null | awk -v title="$1" '{
        place = $1 " " $2 " " $3 " " $4; $1 = $2 = $3 = $4 = ""; sub(/^ +/, "")
        if ($0 == title) { print place; exit } }')
    [ -n "$place" ] && read -r WX WY WW WH <<<"$place"
}

# Whether the session can tell where the desktop put a window.
places_readable() {
    can x-place || can window-list
}

# The window titled TITLE, through X or the compositor's list: into WX WY WW WH.
window_place() {
    local window
    if can x-place; then
        window=$(find_window "$1" "$WAIT_UI")
        [ -n "$window" ] && read_geometry "$window"
    else
        wait_until "$WAIT_UI" listed_geometry "$1"
    fi
}

# The main window's size and place through X, or that the compositor lists it.
main_place_holds() {
    local x y width height
    places_readable || return 0
    window_place "$MAIN_TITLE" || fail "the desktop shows no window '$MAIN_TITLE'"
    can x-place || return 0
    read -r x y width height <<<"$MAIN_GEOMETRY"
    [ "$WW,$WH" = "$width,$height" ] ||
        fail "the X window is ${WW}x${WH}, expected ${width}x${height}"
    if [ "$SESSION_MAIN_PLACE" = asked ]; then
        read_work_area
        x=$((x > AX ? x : AX)) y=$((y > AY ? y : AY))
        [ "$WX,$WY" = "$x,$y" ] ||
            fail "the window stands at ($WX,$WY), expected ($x,$y): asked for $MAIN_GEOMETRY, bars end at ($AX,$AY)"
    fi
    ok "X window at ($WX,$WY), ${WW}x${WH} ($SESSION_MAIN_PLACE place)"
}

# The main window's place into the caller's mx my mw mh, then the place of the window titled
# TITLE (NAME in messages) into WX WY WW WH.
main_then_window() {
    window_place "$MAIN_TITLE" || fail "the main window is not to be found"
    mx=$WX my=$WY mw=$WW mh=$WH
    window_place "$1" || fail "$2 is not to be found"
}

preview_place_holds() {
    local mx my mw mh width height x y1 y2
    places_readable || return 0
    step "Finding where the desktop put the preview"
    main_then_window "$PREVIEW_TITLE" "the preview"
    if can x-place; then
        read -r width height <<<"$PREVIEW_SIZE"
        [ "$WW,$WH" = "$width,$height" ] ||
            fail "the preview is ${WW}x${WH}, expected ${width}x${height}"
    fi
    if [ "$SESSION_PREVIEW_PLACE" = centred ]; then
        read -r x y1 y2 <<<"$PREVIEW_CENTRED"
        if [ "$WX" -ne "$x" ] || { [ "$WY" -ne "$y1" ] && [ "$WY" -ne "$y2" ]; }; then
            fail "the preview stands at ($WX,$WY), not centred on the screen ($x,$y1)"
        fi
    else
        lies_over_main "the preview"
    fi
    ok "preview at ($WX,$WY) ${WW}x${WH}, main window at ($mx,$my) ${mw}x${mh} ($SESSION_PREVIEW_PLACE)"
}

# Whether the window just placed (WX WY WW WH) lies within the main window's rectangle.
lies_over_main() {
    ((WX >= mx && WX + WW <= mx + mw && WY >= my && WY + WH <= my + mh)) ||
        fail "$1 at ($WX,$WY) ${WW}x${WH} is not over the main window at ($mx,$my) ${mw}x${mh}"
}

# A message box, as a dialog of the main window, lies over it.
question_place_holds() {
    local mx my mw mh
    places_readable || return 0
    main_then_window "$CONFIRM_TITLE" "the exit question"
    lies_over_main "the exit question"
    ok "exit question at ($WX,$WY) ${WW}x${WH}, over the main window at ($mx,$my) ${mw}x${mh}"
}
