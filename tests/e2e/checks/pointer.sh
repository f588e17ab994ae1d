# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pointer over the sheet after each kind of modal window, in sessions that can "pointer":
# YAZDIR turns white under it and line 20 shows its tooltip, as on a fresh window (a window
# whose elements the toolkit had made native windows, after a message box, did neither under
# Wayland). Such a session moves the pointer (session_pointer_to X Y, logical pixels of the
# screen) on a screen of scale SESSION_SCREEN_SCALE (a desktop's own scale where it sets none).
# Sourced by tests/e2e/checks/bus.sh, which calls sheet_found_on_screen once the window shows
# and pointer_works after each modal window.

SHEET_ORIGIN=()
# Left of the first column's counters: the bare window, where the labels turn blue.
BARE_SPOT=(6 300)
BARE_NEARBY=(6 340)
POINTER_SCALE=${SESSION_SCREEN_SCALE:-$DESKTOP_SCALE} # sourced once the session has started

sheet_origin_read() {
    local shot
    shot=$(screenshot pointer-sheet) &&
        read -ra SHEET_ORIGIN < <("$PYTHON" "$HERE/screen_check.py" --origin "$shot" \
            "$POINTER_SCALE") && [ ${#SHEET_ORIGIN[@]} -eq 2 ]
}

sheet_found_on_screen() {
    step "Finding the sheet on the screen, for the pointer"
    wait_until 10 sheet_origin_read || fail "the sheet is not found on the screen"
    ok "the sheet's top left is at ${SHEET_ORIGIN[*]} on the screen"
}

# Moves the pointer to X Y of the sheet, or to the centre of the place X Y W H.
pointer_to_sheet() {
    local x=$1 y=$2
    [ $# -lt 4 ] || { x=$(($1 + $3 / 2)) y=$(($2 + $4 / 2)); }
    session_pointer_to $((SHEET_ORIGIN[0] + x)) $((SHEET_ORIGIN[1] + y)) ||
        fail "the pointer cannot be moved in this session"
}

# Moves the pointer over the bare window, then to X Y [W H] of the sheet, and lets it settle.
pointer_onto() {
    pointer_to_sheet "${BARE_NEARBY[@]}"
    sleep 0.2
    pointer_to_sheet "$@"
    sleep 0.5
}

# Runs screen_check.py MODE SCREEN... on YAZDIR's place on the screen, into WORK/lit.txt.
check_compose_label() {
    local mode=$1
    shift
    "$PYTHON" "$HERE/screen_check.py" "$mode" "$@" "$POINTER_SCALE" \
        $((SHEET_ORIGIN[0] + COMPOSE_LABEL[0])) $((SHEET_ORIGIN[1] + COMPOSE_LABEL[1])) \
        "${COMPOSE_LABEL[2]}" "${COMPOSE_LABEL[3]}" >"$WORK/lit.txt"
}

# The pointer moved over the bare window: YAZDIR blue; the screenshot into REST_SHOT.
labels_at_rest() {
    pointer_onto "${BARE_SPOT[@]}"
    REST_SHOT=$(screenshot pointer-rest) && check_compose_label --blue "$REST_SHOT"
}

# From the bare window onto YAZDIR: its blue text, as on REST, white.
compose_label_lit() {
    local now
    pointer_onto "${COMPOSE_LABEL[@]}"
    now=$(screenshot pointer-over-yazdir) && check_compose_label --lit "$1" "$now"
}

# From the bare window onto line N: its tooltip shows.
line_tooltip_shown() {
    local place
    read -ra place <<<"${LINE_BOX[$1]}"
    pointer_onto "${place[@]}"
    probe_within 3 tooltip "$(line_tooltip "$1")" 2>/dev/null
}

# After AFTER (a modal window closed): the labels light up and the tooltips show.
pointer_works() {
    local after=$1
    step "After $after: YAZDIR white under the pointer, line 20's tooltip"
    wait_until 10 labels_at_rest ||
        fail "after $after, YAZDIR is not blue with the pointer over the bare window: $(cat "$WORK/lit.txt")"
    wait_until 10 compose_label_lit "$REST_SHOT" ||
        fail "after $after, YAZDIR does not turn white under the pointer: $(cat "$WORK/lit.txt")"
    wait_until 10 line_tooltip_shown 20 ||
        fail "after $after, line 20 shows no tooltip '$(line_tooltip 20)'"
    pointer_to_sheet "${BARE_SPOT[@]}"
    ok "YAZDIR white ($(cat "$WORK/lit.txt")); '$(line_tooltip 20)' shown over line 20"
}
