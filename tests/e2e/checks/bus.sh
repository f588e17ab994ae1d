# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The run over the accessibility bus alone, which does not depend on the display server;
# sourced by tests/e2e/e2e.sh in sessions that can "bus": the text of the title and of
# three lines set, the focus moved from box to box, the counters and capitals read, YAZDIR
# pressed and the preview's text read, the preview closed with its KAPAT, KAPAT pressed and
# the exit question answered Evet. Where the session moves the pointer, the command labels and
# the tooltips are checked under it after each kind of modal window (checks/pointer.sh).
#
# The compositor places the window (a Wayland program cannot); the program still keeps its
# size, its frameless look and everything inside it, which the checks hold it to. On a
# desktop, where it places the windows is checked too, as far as it can be read
# (tests/e2e/checks/places.sh).

# shellcheck source=places.sh
source "$HERE/checks/places.sh"
# shellcheck source=screen.sh
source "$HERE/checks/screen.sh"
# shellcheck source=pointer.sh
source "$HERE/checks/pointer.sh"

OPEN_LINE=$((BUS_LEFT_LINES + 1))

# Sets a line's text and checks it took it.
set_line() {
    local place
    read -ra place <<<"${LINE_BOX[$1]}"
    probe settext "${place[@]}" "$2" || fail "line $1 does not take the text '$2'"
    ok "line $1 holds '$2'"
}

focus_line() {
    local place
    read -ra place <<<"${LINE_BOX[$1]}"
    probe focus "${place[@]}" || fail "line $1 does not take the focus"
}

# Presses LABEL, which opens the one-button box TITLE, and closes that box with its button.
open_and_answer_box() {
    local label=$1 title=$2
    step "Pressing $label, closing '$title' with $OK_BUTTON"
    probe press "$MAIN_TITLE" "$label" || fail "$label cannot be pressed"
    probe press "$title" "$OK_BUTTON" || fail "no box '$title' to answer with $OK_BUTTON"
    probe gone "$title" || fail "the box '$title' is still there"
    ok "'$title' opened and closed"
}

# Answers the exit question Hayır: with Escape typed on a keyboard that then goes away, where
# the session can (session_escape); the sheet must still show its tooltips after it.
question_answered_no() {
    if declare -F session_escape >/dev/null; then
        session_escape || fail "Escape cannot be typed in this session"
    else
        probe press "$CONFIRM_TITLE" "${CONFIRM_BUTTONS[1]}" || fail "Hayır cannot be pressed"
    fi
}

# ---------------------------------------------------------------------------------------

step "Starting Velmorin, platform '${SESSION_PLATFORM:-none chosen}'"
# Under the sanitizers: what the Wayland client and Mesa's EGL keep for the life of the
# process is allocated inside libraries built without frame pointers; only the slow unwinder
# reaches the library that the leak suppressions name.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
env ${SESSION_PLATFORM:+QT_QPA_PLATFORM=$SESSION_PLATFORM} QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$PROGRAM" >"$WORK/velmorin.log" 2>&1 &
APP_PID=$!
read -r _ _ width height < <(probe_within "$WAIT_START" ready) ||
    fail "Velmorin does not appear in the accessibility tree"
kill -0 "$APP_PID" 2>/dev/null || fail "Velmorin ended at once"
read -r _ _ main_width main_height <<<"$MAIN_GEOMETRY"
[ "$width,$height" = "$main_width,$main_height" ] ||
    fail "the window is ${width}x${height}, expected ${main_width}x${main_height}"
plugin=Wayland
[ "$SESSION_PLUGIN" != xcb ] || plugin=X
plugin_loaded || fail "the program did not load Qt's $plugin plugin"
ok "window '$MAIN_TITLE', ${width}x${height}, through Qt's $plugin plugin"
main_place_holds
if can screen; then
    keep_sheet_shot
fi
if can pointer; then
    sheet_found_on_screen
    pointer_works "start-up"
    open_and_answer_box YAZDIR "$WARNING_TITLE" # the title is still empty
    pointer_works "the empty-title warning"
    open_and_answer_box HAKKIMDA "$ABOUT_TITLE"
    pointer_works "the about box"
fi

step "Writing the title and leaving it for line 1"
probe focus "${TITLE_BOX[@]}" || fail "the title box does not take the focus"
probe settext "${TITLE_BOX[@]}" "$POEM_TITLE" || fail "the title box does not take its text"
focus_line 1
probe expect "${TITLE_BOX[@]}" "$POEM_TITLE_CAPITALS" || fail "the title was not turned to capitals"
ok "the title left is in capitals: $POEM_TITLE_CAPITALS"

for ((n = 1; n <= BUS_LEFT_LINES; n++)); do
    step "Writing line $n and leaving it for line $((n + 1))"
    set_line "$n" "${TYPED[$n]}"
    focus_line $((n + 1))
    line_was_left "$n"
done

step "Writing line $OPEN_LINE and leaving it open"
set_line "$OPEN_LINE" "${TYPED[$OPEN_LINE]}"
expect_counter "$OPEN_LINE" 0
checks_hold || fail "the open line's counter is not 0"
ok "counter $OPEN_LINE still 0"

step "Pressing YAZDIR and reading the preview"
probe press "$MAIN_TITLE" YAZDIR || fail "YAZDIR cannot be pressed"
probe text "$PREVIEW_TITLE" "$PREVIEW_TEXT_NAME" >"$WORK/shown-poem.txt" ||
    fail "no preview text to read"
# The accessibility bus may end the text with one more LF, for the empty paragraph after the
# poem's last line end (Qt 6.4 does).
printf '%s' "$BUS_POEM" >"$WORK/expected-poem.txt"
printf '%s\n' "$BUS_POEM" >"$WORK/expected-poem-and-paragraph.txt"
if ! cmp -s "$WORK/expected-poem.txt" "$WORK/shown-poem.txt" &&
    ! cmp -s "$WORK/expected-poem-and-paragraph.txt" "$WORK/shown-poem.txt"; then
    show_difference "preview's text" "$WORK/expected-poem.txt" "$WORK/shown-poem.txt"
    fail "the preview does not show the composed poem"
fi
ok "the preview shows the composed poem, byte for byte ($(wc -c <"$WORK/shown-poem.txt") bytes)"

preview_place_holds

step "Closing the preview with its KAPAT"
probe press "$PREVIEW_TITLE" KAPAT || fail "the preview's KAPAT cannot be pressed"
probe gone "$PREVIEW_TITLE" || fail "the preview is still there"
expect_line "$OPEN_LINE" "${TYPED[$OPEN_LINE]}"
checks_hold || fail "the open line changed while the preview was open"
ok "the preview is gone; line $OPEN_LINE still reads '${TYPED[$OPEN_LINE]}'"
can pointer && pointer_works "the preview"

if can pointer; then
    step "Pressing KAPAT and answering Hayır"
    probe press "$MAIN_TITLE" KAPAT || fail "KAPAT cannot be pressed"
    probe dialog "$CONFIRM_TITLE" "$CONFIRM_PROMPT" "${CONFIRM_BUTTONS[@]}" \
        ${SESSION_OWN_TITLE_ROWS:+"$ROW_CLOSE_BUTTON"} || fail "no exit question"
    question_answered_no
    probe gone "$CONFIRM_TITLE" || fail "the exit question is still there"
    pointer_works "the exit question answered Hayır"
fi

step "Pressing KAPAT and answering Evet"
probe press "$MAIN_TITLE" KAPAT || fail "KAPAT cannot be pressed"
# Where the compositor draws no title bars (SESSION_OWN_TITLE_ROWS=1), the box draws its own
# row, with a close button; elsewhere the compositor's title bar is the box's.
probe dialog "$CONFIRM_TITLE" "$CONFIRM_PROMPT" "${CONFIRM_BUTTONS[@]}" \
    ${SESSION_OWN_TITLE_ROWS:+"$ROW_CLOSE_BUTTON"} || fail "the exit question is not as expected"
question_place_holds
probe press "$CONFIRM_TITLE" "${CONFIRM_BUTTONS[0]}" || fail "Evet cannot be pressed"
program_ends_well "$WAIT_UI"

if can screen; then
    sheet_is_sharp_and_even
fi

passed "Velmorin over the accessibility bus ($KIND)"
