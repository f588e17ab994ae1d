# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the runs with real keys and clicks on an X display share (xdotool, xwininfo, xclip):
# the main window found, the active window told, clicks placed in the main window, text
# offered on an X selection. Sourced by tests/e2e/checks/keys.sh and tests/e2e/checks/input.sh,
# after tests/e2e/e2e.sh set MAIN to the main window's X id and WX WY to its place on the
# screen (read_geometry).

# The window manager's active window; with none, the window that holds the X input focus.
active_window_is() {
    if can wm; then
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
    else
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
    fi
}

no_visible_window() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Left click at the centre of the rectangle X Y W H of a window placed at OX OY.
click_centre() {
    local ox=$1 oy=$2 x=$3 y=$4 w=$5 h=$6
    xdotool mousemove --sync $((ox + x + w / 2)) $((oy + y + h / 2)) click 1
}

# Clicks BUTTON at DX pixels into line N, half way down.
click_in_line() {
    local place
    read -ra place <<<"${LINE_BOX[$1]}"
    xdotool mousemove --sync $((WX + place[0] + $2)) $((WY + place[1] + place[3] / 2)) click "$3"
}

# Clicks the command label at X Y W H of the main window and sets BOX to the message box
# titled TITLE that it opens.
open_box() {
    local title=$1
    shift
    read_geometry "$MAIN" || fail "the main window is gone"
    click_centre "$WX" "$WY" "$@"
    BOX=$(find_window "$title" "$WAIT_UI")
    [ -n "$BOX" ] || fail "no box '$title' appeared"
}

# Stops waiting as soon as the main window is there, or the program has ended.
main_window_or_end() {
    kill -0 "$APP_PID" 2>/dev/null || return 0
    MAIN=$(xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" 2>/dev/null | head -n 1)
    [ -n "$MAIN" ]
}

# Waits for the main window of the program started as APP_PID, and sets MAIN to it.
wait_for_main_window() {
    MAIN=""
    wait_until "$WAIT_START" main_window_or_end
    kill -0 "$APP_PID" 2>/dev/null || fail "Velmorin ended before showing its window"
    [ -n "$MAIN" ] || fail "no window '$MAIN_TITLE' appeared within ${WAIT_START}s"
    [ "$(xdotool getwindowpid "$MAIN" 2>/dev/null)" = "$APP_PID" ] ||
        fail "window $MAIN is not Velmorin's (process $APP_PID)"
}

# Asks for WINDOW (named NAME in a failure) to be activated unless it is already, and waits
# until it is.
activate_window() {
    local window=$1 name=$2
    active_window_is "$window" ||
        timeout "$WAIT_UI" xdotool windowactivate --sync "$window" >/dev/null 2>&1
    wait_until "$WAIT_UI" active_window_is "$window" || fail "$name did not take the focus"
}

# Whether the X SELECTION (clipboard or primary) holds the bytes of FILE.
selection_holds() {
    timeout 5 xclip -o -selection "$1" -t UTF8_STRING >"$WORK/$1-now.txt" 2>/dev/null &&
        cmp -s "$2" "$WORK/$1-now.txt"
}

# Serves TEXT on the X SELECTION from an xclip of ours, until stop_offer.
offer_text() {
    local selection=$1 text=$2
    printf '%s' "$text" >"$WORK/to-paste.txt"
    xclip -quiet -selection "$selection" -t UTF8_STRING -i "$WORK/to-paste.txt" \
        >>"$WORK/xclip.log" 2>&1 &
    CLIP_PID=$!
    wait_until "$WAIT_UI" selection_holds "$selection" "$WORK/to-paste.txt"
}

stop_offer() {
    display_stop_process "$CLIP_PID"
    CLIP_PID=""
}

# A line of 1,000,000 units ("a " 500,000 times), whose leave rule takes a moment: keys typed
# meanwhile wait for the program. Offered on the clipboard, until stop_offer.
offer_long_line() {
    offer_text clipboard "$(printf 'a %.0s' $(seq 500000))"
}
