# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The run with real keys and clicks on an X display (xdotool), sourced by tests/e2e/e2e.sh
# in sessions that can "keys": the title and six lines typed (pasted, for the Turkish
# letters), Tab from box to box, the command labels clicked where they stand on the screen.
#
# Checks: the window's place and size, whatever toolkit options the command line holds; the
# syllable counters and the capitals of each line left, read through the accessibility tree;
# the preview's text, copied from it and compared byte for byte; the preview closing; the
# line left open keeping its text over the preview; mouse pastes onto a line past an empty
# one going nowhere; keys typed ahead during a long rule landing where the rules send the
# focus; the about box giving the keyboard back; the exit confirmation box and the program
# ending with status 0.

# shellcheck source=x11.sh
source "$HERE/checks/x11.sh"

OPEN_LINE=$((KEYS_LEFT_LINES + 1))

clipboard_holds() {
    selection_holds clipboard "$1"
}

# TEXT as a one-line box shows it: each line break a space.
one_line() {
    local shown=${1//$'\r\n'/ } mark
    shown=${shown//[$'\n\r\v\f']/ }
    for mark in $'\xc2\x85' $'\xe2\x80\xa8' $'\xe2\x80\xa9'; do # U+0085, U+2028, U+2029
        shown=${shown//"$mark"/ }
    done
    printf '%s' "$shown"
}

# Puts TEXT on the clipboard (served by an xclip of ours), pastes it with Ctrl+V and waits
# until the box at window place X Y W H shows it, each line break a space: the boxes hold
# one line. Pasting carries every Turkish letter through, where synthetic key presses of
# letters missing from the key map lose some.
paste_into() {
    local text=$1 what=$2 shown
    shift 2
    shown=$(one_line "$text")
    offer_text clipboard "$text" || fail "the clipboard did not take the text for $what"
    xdotool key --clearmodifiers ctrl+v
    probe expect "$@" "$shown" || fail "$what does not show the pasted text on one line"
    stop_offer
    ok "$what holds '$shown'"
}

# A compositor gives the keyboard to no utility window (the preview is one: it stays out of
# the task bar), so there the user copies with the text's context menu, which holds the
# keyboard while it is open: "Select All" is its last item, "Copy" its first.
context_menu_choose() {
    local key=$1 x=$2 y=$3
    MENU=""
    xdotool mousemove --sync "$x" "$y" click 3
    wait_until "$WAIT_UI" popup_menu_shown || fail "no context menu opened"
    xdotool key "$key" Return
    wait_until "$WAIT_UI" no_window_shown "$MENU" || fail "the context menu stayed open"
}

# Sets MENU to the program's popup menu on the screen, if there is one: a window that no
# window manager handles, taller than a tooltip (one row of text), which is one too.
popup_menu_shown() {
    local window info
    for window in $(xdotool search --onlyvisible --pid "$APP_PID" --name '' 2>/dev/null); do
        info=$(xwininfo -id "$window" 2>/dev/null) || continue
        if grep -q 'Override Redirect State: yes' <<<"$info" &&
            [ "$(sed -n 's/^ *Height: *\([0-9]*\)$/\1/p' <<<"$info")" -gt 60 ]; then
            MENU=$window
            return 0
        fi
    done
    return 1
}

no_window_shown() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

# Each click where the pointer is not yet: a move to where it stands is never seen done.
copy_through_context_menu() {
    local ox=$1 oy=$2 x=$3 y=$4 w=$5 h=$6
    context_menu_choose Up $((ox + x + w / 2)) $((oy + y + h / 2 - 40))
    context_menu_choose Down $((ox + x + w / 2)) $((oy + y + h / 2 + 40))
}

# ---------------------------------------------------------------------------------------

step "Starting Velmorin, with toolkit options on its command line that it must not heed"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" -platform offscreen -qwindowtitle Baska \
    -qwindowgeometry 300x300+40+40 -reverse >"$WORK/velmorin.log" 2>&1 &
APP_PID=$!
wait_for_main_window
if [ -n "$SESSION_PLUGIN" ]; then
    plugin_loaded || fail "the program did not load Qt's X plugin"
    ok "the program chose X at scale 1: its window $MAIN is an X window of Xwayland"
fi
read_geometry "$MAIN" || fail "cannot read the window's geometry"
read -r x y width height <<<"$MAIN_GEOMETRY"
[ "$WX,$WY,$WW,$WH" = "$x,$y,$width,$height" ] ||
    fail "window at ($WX,$WY) ${WW}x${WH}, expected ($x,$y) ${width}x${height}"
ok "window $MAIN at ($WX,$WY), ${WW}x${WH}"
TREE_BOX=$(probe_within "$WAIT_START" ready) || fail "Velmorin does not appear in the accessibility tree"
[ "$TREE_BOX" = "$WX $WY $WW $WH" ] ||
    fail "the accessibility tree puts the window at '$TREE_BOX', X at '$WX $WY $WW $WH'"
ok "the accessibility tree shows the window"

if can wm; then
    step "Activating the window"
    timeout "$WAIT_UI" xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
else
    step "Waiting for the window to take the keyboard itself"
fi
wait_until "$WAIT_UI" active_window_is "$MAIN" || fail "the window could not be activated"
ok "active"

step "Typing the title"
click_centre "$WX" "$WY" "${TITLE_BOX[@]}"
paste_into "$POEM_TITLE" "the title box" "${TITLE_BOX[@]}"

for ((n = 1; n <= OPEN_LINE; n++)); do
    step "Tab into line $n and type it"
    xdotool key --clearmodifiers Tab
    if [ "$n" -eq 1 ]; then
        probe expect "${TITLE_BOX[@]}" "$POEM_TITLE_CAPITALS" ||
            fail "the title was not turned to capitals on leaving it"
        ok "the title left is in capitals: $POEM_TITLE_CAPITALS"
    else
        line_was_left $((n - 1))
    fi
    read -ra place <<<"${LINE_BOX[$n]}"
    paste_into "${TYPED[$n]}" "line $n" "${place[@]}"
done

step "Checking the counters of the lines left, and of the line still open"
for ((n = 1; n <= KEYS_LEFT_LINES; n++)); do
    expect_counter "$n" "${SYLLABLES[$n]}"
done
expect_counter "$OPEN_LINE" 0
checks_hold || fail "the syllable counters are wrong"
ok "counters 1-$KEYS_LEFT_LINES show ${SYLLABLES[*]:1}; counter $OPEN_LINE still 0"
screenshot sheet-typed >/dev/null

step "Reading each line's syllable count from its description, as a screen reader does"
DESCRIBED=()
for ((n = 1; n <= KEYS_LEFT_LINES; n++)); do
    read -ra place <<<"${LINE_BOX[$n]}"
    DESCRIBED+=("${place[@]}" "${SYLLABLES[$n]} hece")
done
# The line being written, entered from the last line left, names that line's count first:
# in its description, or, built with Qt before 6.8 (Debian 12, where Orca shows a box on a
# braille display by its name and text only), before its name.
read -ra place <<<"${LINE_BOX[$OPEN_LINE]}"
news="$(line_name "$KEYS_LEFT_LINES"): ${SYLLABLES[$KEYS_LEFT_LINES]} hece."
if [ "$(printf '%s\n' "${VELMORIN_QT_VERSION:?the e2e test sets it}" 6.8 | sort -V | head -n 1)" != 6.8 ]; then
    DESCRIBED+=("${place[@]}" "0 hece")
    probe named "${place[@]}" "$news $(line_name "$OPEN_LINE")" ||
        fail "line $OPEN_LINE's name does not hold the count of the line left"
else
    DESCRIBED+=("${place[@]}" "$news 0 hece")
fi
probe describe "${DESCRIBED[@]}" || fail "the lines' descriptions do not hold their counts"
ok "lines 1-$OPEN_LINE are described as ${SYLLABLES[*]:1} and 0 hece"

step "Clicking YAZDIR"
click_centre "$WX" "$WY" "${COMPOSE_LABEL[@]}"
PREVIEW=$(find_window "$PREVIEW_TITLE" "$WAIT_UI")
[ -n "$PREVIEW" ] || fail "no preview window '$PREVIEW_TITLE' appeared"
read_geometry "$PREVIEW" || fail "cannot read the preview's geometry"
PX=$WX PY=$WY
read -r width height <<<"$PREVIEW_SIZE"
[ "$WW,$WH" = "$width,$height" ] || fail "the preview is ${WW}x${WH}, expected ${width}x${height}"
# Centred on the 1280x800 screen. A Wayland compositor places the windows it likes; Weston
# puts a window that belongs to another at a place of its own.
read -r x y1 y2 <<<"$PREVIEW_CENTRED"
if ! can compositor && { [ "$PX" -ne "$x" ] || { [ "$PY" -ne "$y1" ] && [ "$PY" -ne "$y2" ]; }; }; then
    fail "the preview stands at ($PX,$PY), not centred on the screen ($x,$y1)"
fi
ok "preview $PREVIEW at ($PX,$PY), ${WW}x${WH}"
screenshot preview >/dev/null

step "Copying the poem from the preview"
click_centre "$PX" "$PY" "${PREVIEW_TEXT[@]}"
if can compositor; then
    copy_through_context_menu "$PX" "$PY" "${PREVIEW_TEXT[@]}"
else
    wait_until "$WAIT_UI" active_window_is "$PREVIEW" || fail "the preview did not take the focus"
    xdotool key --clearmodifiers ctrl+a
    xdotool key --clearmodifiers ctrl+c
fi
printf '%s' "$KEYS_POEM" >"$WORK/expected-poem.txt"
if ! wait_until "$WAIT_UI" clipboard_holds "$WORK/expected-poem.txt"; then
    show_difference "copied poem" "$WORK/expected-poem.txt" "$WORK/clipboard-now.txt"
    fail "the preview's text is not the composed poem"
fi
ok "the copied text matches the composed poem byte for byte ($(wc -c <"$WORK/expected-poem.txt") bytes):"
visible_text "$WORK/expected-poem.txt" | sed 's/^/      /'

# The X primary selection is checked where the preview takes the keyboard: under a
# compositor nothing selects all of it with Ctrl+A, and the menu's Select All, as in any Qt
# program, leaves the X selection alone.
if ! can compositor; then
    step "Reading the selected poem from the X selection"
    wait_until "$WAIT_UI" selection_holds primary "$WORK/expected-poem.txt" ||
        fail "the X selection does not hold the selected poem byte for byte"
    ok "the X selection holds the same bytes, the no-break space of line 4 included"
fi

step "Pressing YAZDIR and RESETLE through the accessibility bus while the preview is open"
probe press "${COMPOSE_LABEL[@]}" || fail "YAZDIR could not be pressed through the bus"
probe press "${RESET_LABEL[@]}" || fail "RESETLE could not be pressed through the bus"
sleep 1 # a press that got through would open its window or empty the sheet by now
PREVIEWS=$(xdotool search --onlyvisible --name "^${PREVIEW_TITLE}\$" 2>/dev/null | wc -l)
[ "$PREVIEWS" -eq 1 ] || fail "$PREVIEWS previews are open after YAZDIR was pressed behind one"
probe expect "${TITLE_BOX[@]}" "$POEM_TITLE_CAPITALS" ||
    fail "RESETLE pressed behind the preview emptied the title"
expect_line 1 "${CAPITALS[1]}"
expect_line "$OPEN_LINE" "${TYPED[$OPEN_LINE]}"
checks_hold || fail "RESETLE pressed behind the preview changed the sheet"
ok "still one preview; the sheet unchanged"

step "Closing the preview with its KAPAT"
click_centre "$PX" "$PY" "${PREVIEW_CLOSE_LABEL[@]}"
wait_until "$WAIT_UI" no_visible_window "$PREVIEW_TITLE" || fail "the preview is still shown"
ok "the preview is gone"
# Focus went to the preview and back: no rule runs for that, the open line is untouched.
expect_line "$OPEN_LINE" "${TYPED[$OPEN_LINE]}"
expect_counter "$OPEN_LINE" 0
expect_line "$KEYS_LEFT_LINES" "${CAPITALS[$KEYS_LEFT_LINES]}"
expect_counter "$KEYS_LEFT_LINES" "${SYLLABLES[$KEYS_LEFT_LINES]}"
checks_hold || fail "the sheet changed while the preview was open"
ok "line $OPEN_LINE still reads '${TYPED[$OPEN_LINE]}', its counter 0"

step "Pasting the X selection into line 7 with the middle button"
offer_text primary "$MIDDLE_PASTE" || fail "the X selection did not take the text"
read_geometry "$MAIN" || fail "the main window is gone"
click_in_line 7 20 2
read -ra place <<<"${LINE_BOX[7]}"
probe expect "${place[@]}" "$(one_line "$MIDDLE_PASTE")" ||
    fail "line 7 does not show the middle-button paste on one line"
stop_offer
ok "line 7 holds '$(one_line "$MIDDLE_PASTE")'"

# Line 8 is empty: the mouse's ways into line 9 give it the focus, which its rule sends back
# to line 8, and take the text nowhere.
step "Pasting onto line 9 with the middle button and the context menu, past empty line 8"
offer_text primary "yanlış" || fail "the X selection did not take the text"
click_in_line 9 20 2
click_in_line 9 40 3
if wait_until 2 popup_menu_shown; then
    xdotool key Escape
    fail "a context menu opened on line 9, whose rule sent the focus back to line 8"
fi
stop_offer
expect_line 7 "$(one_line "${MIDDLE_PASTE^^}")"
expect_counter 7 2
expect_line 8 ""
expect_line 9 ""
checks_hold || fail "a mouse paste onto line 9 went into a line"
ok "lines 8 and 9 still empty; line 7, left, reads '$(one_line "${MIDDLE_PASTE^^}")'"

# The focus is in line 8. Leaving a long line is a long rule; the keys typed meanwhile wait,
# and must land where the rules send the focus: Tab into line 9, Tab out of it (sent back),
# then z z into line 9.
step "Typing ahead after a long rule: Tab Tab z z out of a 1,000,000-unit line 8"
offer_long_line || fail "the clipboard did not take the long line"
xdotool key --clearmodifiers ctrl+v
sleep 1
xdotool key --clearmodifiers --delay 30 Tab Tab z z
stop_offer
expect_counter 8 500000
expect_line 9 zz
expect_line 10 ""
checks_hold || fail "keys typed during the long rule went astray"
ok "counter 8 shows 500000; line 9 holds zz, line 10 is empty"

step "Closing the about box: the keyboard comes back to line 9"
open_box "$ABOUT_TITLE" "${ABOUT_LABEL[@]}"
wait_until "$WAIT_UI" active_window_is "$BOX" || fail "the about box did not take the focus"
xdotool key --clearmodifiers Return
wait_until "$WAIT_UI" no_visible_window "$ABOUT_TITLE" || fail "the about box is still shown"
wait_until "$WAIT_UI" active_window_is "$MAIN" || fail "the main window did not take the keyboard back"
xdotool key --clearmodifiers --delay 80 k Tab
expect_line 9 ZZK
expect_counter 9 0
checks_hold || fail "keys typed after the about box did not reach line 9"
# No element of the sheet became a window of its own on the box's account (the toolkit makes
# every sibling native once one widget asks for its native window).
children=$(xwininfo -children -id "$MAIN" | sed -n 's/^ *\([0-9]*\) child.*/\1/p')
[ "$children" = 0 ] || fail "after the about box the main window has $children X windows inside"
ok "line 9, typed into and left, reads ZZK; the main window has no X windows inside"

step "Clicking KAPAT in the main window"
open_box "$CONFIRM_TITLE" "${CLOSE_LABEL[@]}"
CONFIRM=$BOX
probe dialog "$CONFIRM_TITLE" "$CONFIRM_PROMPT" "${CONFIRM_BUTTONS[@]}" ||
    fail "the confirmation box is not as expected"
ok "'$CONFIRM_TITLE' asks '$CONFIRM_PROMPT', buttons Evet (default) and Hayır"

step "Answering Evet with Return"
activate_window "$CONFIRM" "the confirmation box"
xdotool key --clearmodifiers Return
program_ends_well "$WAIT_EXIT"

passed "Velmorin end to end ($KIND)"
