# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME Shell's Zoom following the poet, in sessions that can "magnifier": sourced by
# tests/e2e/checks/bus.sh, which calls zoom_follows_the_poet once the sheet holds its poem.
# Zoom magnifies twice over the whole screen and follows the focus and the caret, centred and
# without clamping at the screen's edges, so that the centre of its region of interest is
# the very point it aimed at; the pointer it does not follow. Keys are typed on the keyboard
# of the test's shell extension (without a keyboard the shell leaves no window active, and
# Zoom follows none). After each step, where Zoom looks is read from the shell and held to
# the sheet's layout (tests/e2e/zoom_check.py): the focused line box on the screen, where
# the shell puts the window's content, must hold the caret, and Zoom must aim at the caret
# (a box tells its caret with its focus) and have taken the focus at the box's centre; Tab
# moves it to the next line, letters typed move it along, and the magnified view on the
# screenshot shows the letters ending at the caret. Zoom is off again afterwards.

ZOOM_FACTOR=2.0
ZOOM_CENTRE=()
ZOOM_GROWN=""
TAB_KEY=0xff09
SHIFT_KEY=0xffe1

zoom_setting() {
    timeout 10 gsettings set org.gnome.desktop.a11y.magnifier "$1" "$2"
}

zoom_enabled() {
    timeout 10 gsettings set org.gnome.desktop.a11y.applications screen-magnifier-enabled "$1"
}

zoom_on() {
    zoom_setting mag-factor "$ZOOM_FACTOR" && zoom_setting screen-position full-screen &&
        zoom_setting focus-tracking centered && zoom_setting caret-tracking centered &&
        zoom_setting mouse-tracking none && zoom_setting scroll-at-edges true &&
        zoom_enabled true
}

# Where the shell says the program's window shows its content, "X Y".
zoom_content() {
    zoom_read | "$PYTHON" -c 'import json, sys; print(*json.load(sys.stdin)["content"][:2])'
}

zoom_read() {
    timeout 10 /usr/bin/python3 "$DESKTOP_HELPER" gnome-zoom
}

zoom_is() {
    local zoom
    zoom=$(zoom_read) || return 1
    case $1 in
    on) [ "$zoom" != '{}' ] ;;
    off) [ "$zoom" = '{}' ] ;;
    esac
}

zoom_keys() {
    timeout 10 /usr/bin/python3 "$DESKTOP_HELPER" gnome-type "$@" ||
        fail "no keys can be typed on the shell's keyboard"
}

# The keysyms of the letters of WORD (ASCII letters only).
keysyms_of() {
    local word=$1 i
    for ((i = 0; i < ${#word}; i++)); do
        printf '0x%x ' "'${word:i:1}"
    done
}

# Whether Zoom holds the caret of line N as MODE (focus, caret) says; with SHIFT, moved from
# ZOOM_CENTRE down by SHIFT pixels (and right, for the caret). Sets ZOOM_SEEN to the centre.
zoom_holds() {
    local mode=$1 line=$2 shift=${3:-} place zoom caret
    read -ra place <<<"${LINE_BOX[$line]}"
    zoom=$(zoom_read) && caret=$(probe_within 2 caret "${place[@]}" 2>"$WORK/zoom-caret.txt") &&
        ZOOM_SEEN=$("$PYTHON" "$HERE/zoom_check.py" ${ZOOM_GROWN:+--grown} "$mode" "$zoom" "${LINE_BOX[$line]}" \
            "$caret" ${shift:+"${ZOOM_CENTRE[*]} $shift"} 2>"$WORK/zoom-check.txt")
    local status=$?
    printf '%s\n%s\n' "$zoom" "$caret" >"$WORK/zoom-last.txt"
    return "$status"
}

# Waits until Zoom holds line N's caret (see zoom_holds), or fails with WHAT and the reasons.
zoom_follows() {
    local what=$1
    shift
    if ! wait_until 10 zoom_holds "$@"; then
        sed 's/^/    /' "$WORK/zoom-caret.txt" "$WORK/zoom-check.txt" >&2
        echo "    Zoom, then the caret (offset, window-relative extents):" >&2
        sed 's/^/      /' "$WORK/zoom-last.txt" >&2
        fail "$what"
    fi
    read -ra ZOOM_CENTRE <<<"$ZOOM_SEEN"
    ok "Zoom looks at ${ZOOM_CENTRE[*]} ($(head -n 1 "$WORK/zoom-last.txt"))"
}

# Whether the magnified view, on the desktop's screenshot, shows the letters typed into line N
# up to the caret Zoom aims at (ZOOM_CENTRE): the ink inside the box, found on the picture
# and not asked of the program, ends where the caret stands (the last letter's right edge, or
# the caret drawn there: up to 2 pixels left of its place, 1 right).
zoom_shows_caret() {
    local line=$1 shot=$WORK/zoom.png place view end
    read -ra place <<<"${LINE_BOX[$line]}"
    read -ra view < <(head -n 1 "$WORK/zoom-last.txt" | "$PYTHON" -c 'import json, sys
zoom = json.load(sys.stdin)
print(*zoom["roi"][:2], *zoom["content"][:2])')
    desktop_screenshot "$shot" 2>>"$WORK/screenshot.log" &&
        end=$("$PYTHON" "$HERE/screen_check.py" --ink-end "$shot" "$DESKTOP_SCALE"             "$ZOOM_FACTOR" "${view[0]}" "${view[1]}" $((view[2] + place[0]))             $((view[3] + place[1])) "${place[2]}" "${place[3]}") || return 1
    ZOOM_INK_END=$end
    awk -v end="$end" -v caret="${ZOOM_CENTRE[0]}" \
        'BEGIN { exit !(caret - 2 <= end && end <= caret + 1) }'
}

# Types WORD into line N and waits until Zoom aims at the caret after it, and the view shows
# the word's end there; with SHIFT (0), moved along the line from where it looked.
zoom_types() {
    local word=$1 line=$2
    # shellcheck disable=SC2046 # one keysym an argument
    zoom_keys $(keysyms_of "$word")
    zoom_follows "Zoom does not hold the caret after '$word'" caret "$line" ${3:+"$3"}
    ZOOM_INK_END=""
    wait_until 10 zoom_shows_caret "$line" ||
        fail "the magnified view does not show '$word' ending at the caret ${ZOOM_CENTRE[0]}" \
            "(its ink in line $line ends at ${ZOOM_INK_END:-no place found})"
    ok "the magnified view shows the letters in line $line ending at $ZOOM_INK_END"
}

# The step between two lines' boxes, down the sheet.
line_shift() {
    local from to
    read -ra from <<<"${LINE_BOX[$1]}"
    read -ra to <<<"${LINE_BOX[$2]}"
    echo $((to[1] - from[1]))
}

zoom_follows_the_poet() {
    local first=1 empty=$((OPEN_LINE + 1))
    step "Turning GNOME's Zoom on: twice over, following the focus and the caret, centred"
    zoom_on || fail "Zoom's settings could not be written"
    wait_until 10 zoom_is on || fail "Zoom did not come on"
    zoom_keys "$SHIFT_KEY" # plugs the keyboard in: the shell makes the program's window active
    ok "Zoom on: $(zoom_read)"
    # Where the shell puts the window, to which Zoom adds the program's extents: where the
    # sheet was found on a screenshot, where the pointer's checks found it. The screenshot
    # tells it to its own pixel, rounded to a logical one: at 1.5 the two may differ by one.
    if [ ${#SHEET_ORIGIN[@]} -eq 2 ]; then
        local content
        content=$(zoom_content)
        awk -v a="$content" -v b="${SHEET_ORIGIN[*]}" 'BEGIN { split(a, p); split(b, q)
            exit !((p[1] - q[1])^2 <= 1 && (p[2] - q[2])^2 <= 1) }' ||
            fail "the shell has the window's content at $content, the screenshot ${SHEET_ORIGIN[*]}"
        ok "the window's content at $content, the sheet on the screenshot at ${SHEET_ORIGIN[*]}"
    fi
    # Qt 6.4's accessibility bridge grows an element's window-relative extents by the
    # window's place (zoom_check.py): Zoom takes the focus at a point off the box's centre,
    # and follows the caret the box tells with its focus.
    if in_memory libQt6Gui.so.6.4; then
        ZOOM_GROWN=1
        echo "    Qt 6.4: Zoom is expected to take the focus off a box's centre by half the window's place as Qt knows it"
    fi

    step "Moving the focus to line $first, then Tab to line $((first + 1))"
    focus_line "$first"
    zoom_follows "Zoom does not hold line $first's caret" focus "$first"
    zoom_keys "$TAB_KEY"
    zoom_follows "Zoom did not follow Tab to line $((first + 1))" \
        focus $((first + 1)) "$(line_shift "$first" $((first + 1)))"

    step "Tab on to line $empty, the first empty one, and typing along it"
    zoom_keys "$TAB_KEY" "$TAB_KEY"
    zoom_follows "Zoom did not follow Tab to line $empty" \
        focus "$empty" "$(line_shift $((first + 1)) "$empty")"
    zoom_types gonulden "$empty"
    zoom_types yollarca "$empty" 0

    step "Turning Zoom off"
    zoom_enabled false || fail "Zoom's setting could not be written"
    wait_until 10 zoom_is off || fail "Zoom did not go off"
    ok "Zoom off"
}
