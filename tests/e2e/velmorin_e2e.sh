#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Velmorin from end to end, on a private X server with a real window manager, driven as a
# user drives it: the title and six lines typed (pasted, for the Turkish letters), Tab from
# box to box, the command labels clicked where they stand on the screen.
#
# Checks: the window's place and size, whatever toolkit options the command line holds; the
# syllable counters and the capitals of each line left, read through the accessibility tree;
# the preview's text, copied from it and compared byte for byte; the preview closing; the
# line left open keeping its text over the preview; mouse pastes onto a line past an empty
# one going nowhere; keys typed ahead during a long rule landing where the rules
# send the focus; the about box giving the keyboard back; the exit confirmation box and the
# program ending with status 0.
#
# Usage: velmorin_e2e.sh PATH-TO-VELMORIN [SESSION]
#   SESSION  x11 (default): Xvfb with openbox;
#            x11-bare: Xvfb with no window manager (a kiosk, startx velmorin): the program
#            takes the keyboard itself, and the toolkit never counts its window active;
#            xwayland: a Wayland session where X is reachable too, as GNOME and KDE give
#            (Weston with its Xwayland, WAYLAND_DISPLAY and DISPLAY both set, no platform
#            chosen): the program must choose X there, and everything else holds as on X.
# Set VELMORIN_E2E_KEEP=1 to keep the work folder (logs, screenshots of the typed sheet and
# of the preview) after a pass too.

set -uo pipefail

PROGRAM=${1:?usage: velmorin_e2e.sh PATH-TO-VELMORIN [x11|x11-bare|xwayland]}
SESSION=${2:-x11}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/e2e_run.sh"

# Bounds for every wait, in seconds; a sanitizer build starts and ends more slowly.
WAIT_START=60
WAIT_UI=20
WAIT_EXIT=60
# The whole run, well inside CTest's limit, so that the cleanup below always runs.
RUN_LIMIT=160

# Where each element stands in the main window (x y width height, logical pixels).
TITLE_BOX=(342 31 185 25)
LINE_BOX=(
    ""
    "43 74 345 25" "43 106 345 25" "43 138 345 25" "43 170 345 25"
    "43 218 345 25" "43 250 345 25" "43 282 345 25" "43 314 345 25"
    "43 362 345 25" "43 396 345 25"
)
COUNTER=(
    ""
    "14 79 25 25" "14 111 25 25" "14 143 25 25" "14 175 25 25"
    "14 223 25 25" "14 255 25 25" "15 287 25 25" "14 319 25 25" "14 367 25 25"
)
CLOSE_LABEL=(405 645 61 25)
COMPOSE_LABEL=(312 675 70 25)
RESET_LABEL=(497 675 61 25)
ABOUT_LABEL=(399 675 76 25)
# In the preview window.
PREVIEW_TEXT=(12 18 403 574)
PREVIEW_CLOSE_LABEL=(185 603 61 25)

MAIN_TITLE='Velmorin'
PREVIEW_TITLE='Şiirin Yazımı'
CONFIRM_TITLE='Çıkış Onayı'
CONFIRM_PROMPT='Çıkmak istediğinize emin misiniz?'

# The poem typed: the title, five lines left with Tab, and a sixth still being written
# (lower case, blanks around it) when YAZDIR is clicked.
POEM_TITLE='gönül ışığı'
TYPED=(
    ""
    'Çağlayan sular gibi coşar'
    'İnce bir sızı düşer gönlüme'
    'hâlâ yâr diye çırpınır kalbim'
    'Öyle uzak ki'$'\xc2\xa0''şu dağlar'
    'Gece iner,'$'\n''yol biter'$'\r\n''ağır ağır'
    '   yine de ümit var içimde  '
)
# Each left line in capitals, Turkish rules (i → İ, ı → I), and its vowels counted.
CAPITALS=(
    ""
    'ÇAĞLAYAN SULAR GİBİ COŞAR'
    'İNCE BİR SIZI DÜŞER GÖNLÜME'
    'HÂLÂ YÂR DİYE ÇIRPINIR KALBİM'
    'ÖYLE UZAK Kİ'$'\xc2\xa0''ŞU DAĞLAR'
    'GECE İNER, YOL BİTER AĞIR AĞIR'
)
SYLLABLES=("" 9 10 10 8 11)
LEFT_LINES=5
OPEN_LINE=6
# Line 4 holds a no-break space, which the copy must keep; line 5 is pasted with line breaks
# (LF, CR LF), each of which the box turns into one space.
# The composed poem as copied from the preview (LF line ends): the bracketed title, a blank
# line, each line in capitals trimmed of blanks with one blank before it, a blank line after
# the fourth, and the first empty line (7) closing it.
EXPECTED_POEM=$'   [ GÖNÜL IŞIĞI ] \n\n'
EXPECTED_POEM+=$' ÇAĞLAYAN SULAR GİBİ COŞAR\n İNCE BİR SIZI DÜŞER GÖNLÜME\n'
EXPECTED_POEM+=$' HÂLÂ YÂR DİYE ÇIRPINIR KALBİM\n ÖYLE UZAK Kİ\xc2\xa0ŞU DAĞLAR\n\n'
EXPECTED_POEM+=$' GECE İNER, YOL BİTER AĞIR AĞIR\n YİNE DE ÜMİT VAR İÇİMDE\n \n'

# ---------------------------------------------------------------------------------------
# Output, failure and cleanup

CLIP_PID=""

# Ends a process that this script started, by its id; bounded.
stop_pid() {
    display_stop_process "$1"
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    e2e_end_run "$((status == 0 && FAILED == 0))" "$WORK" "$APP_PID" "$CLIP_PID"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'fail "the run was stopped (over ${RUN_LIMIT}s, or from outside)"' TERM
e2e_limit_run "$RUN_LIMIT"

probe() {
    timeout $((WAIT_START + 30)) "$PYTHON" "$PROBE" "$APP_PID" "$@"
}

# Checks gathered for one "probe expect" call: place x y w h, then what it must show.
CHECKS=()

expect_line() {
    local place
    read -ra place <<<"${LINE_BOX[$1]}"
    CHECKS+=("${place[@]}" "$2")
}

# A counter label has no text of its own in the tree, only its name: the caption itself,
# or a name written for screen readers that ends in it ("…: 9").
expect_counter() {
    local place
    read -ra place <<<"${COUNTER[$1]}"
    CHECKS+=("${place[@]}" "re:(.*: )?$2")
}

# Waits until every gathered check holds; clears the list.
checks_hold() {
    local status
    probe expect "$WAIT_UI" "${CHECKS[@]}"
    status=$?
    CHECKS=()
    return "$status"
}

# ---------------------------------------------------------------------------------------
# X helpers

# The window manager's active window; with none, the window that holds the X input focus.
active_window_is() {
    if [ "$SESSION" = x11-bare ]; then
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
    else
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
    fi
}

# Reads a window's place on the screen into WX WY WW WH. From the server's own absolute
# coordinates: xdotool counts the offset inside a window manager's frame twice, and Weston's
# frames hold their windows 32 pixels in (room for the shadow).
read_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    WX=$(sed -n 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
    WY=$(sed -n 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/\1/p' <<<"$info")
    WW=$(sed -n 's/^ *Width: *\([0-9]*\)$/\1/p' <<<"$info")
    WH=$(sed -n 's/^ *Height: *\([0-9]*\)$/\1/p' <<<"$info")
    [ -n "$WX" ] && [ -n "$WY" ] && [ -n "$WW" ] && [ -n "$WH" ]
}

# The first visible window whose name is exactly NAME, waiting up to SECONDS.
find_window() {
    local name=$1 seconds=$2
    timeout "$seconds" xdotool search --sync --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1
}

no_visible_window() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Left click at the centre of the rectangle X Y W H of a window placed at OX OY.
click_centre() {
    local ox=$1 oy=$2 x=$3 y=$4 w=$5 h=$6
    xdotool mousemove --sync $((ox + x + w / 2)) $((oy + y + h / 2)) click 1
}

# Whether the X SELECTION (clipboard or primary) holds the bytes of FILE.
selection_holds() {
    timeout 5 xclip -o -selection "$1" -t UTF8_STRING >"$WORK/$1-now.txt" 2>/dev/null &&
        cmp -s "$2" "$WORK/$1-now.txt"
}

clipboard_holds() {
    selection_holds clipboard "$1"
}

# Serves TEXT on the X SELECTION from an xclip of ours, until stop_pid "$CLIP_PID".
offer_text() {
    local selection=$1 text=$2
    printf '%s' "$text" >"$WORK/to-paste.txt"
    xclip -quiet -selection "$selection" -t UTF8_STRING -i "$WORK/to-paste.txt" \
        >>"$WORK/xclip.log" 2>&1 &
    CLIP_PID=$!
    wait_until "$WAIT_UI" selection_holds "$selection" "$WORK/to-paste.txt"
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
    probe expect "$WAIT_UI" "$@" "$shown" || fail "$what does not show the pasted text on one line"
    stop_pid "$CLIP_PID"
    CLIP_PID=""
    ok "$what holds '$shown'"
}

# Weston gives the keyboard to no utility window (the preview is one: it stays out of the
# task bar), so there the user copies with the text's context menu, which holds the keyboard
# while it is open: "Select All" is its last item, "Copy" its first.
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

# Each click where the pointer is not yet: a move to where it stands is never seen done.
copy_through_context_menu() {
    local ox=$1 oy=$2 x=$3 y=$4 w=$5 h=$6
    context_menu_choose Up $((ox + x + w / 2)) $((oy + y + h / 2 - 40))
    context_menu_choose Down $((ox + x + w / 2)) $((oy + y + h / 2 + 40))
}

# ---------------------------------------------------------------------------------------

step "Checking the tools"
[ -x "$PROGRAM" ] || fail "no program at $PROGRAM"
case $SESSION in
x11) servers=(Xvfb openbox) ;;
x11-bare) servers=(Xvfb) ;;
xwayland) servers=(Xvfb weston Xwayland) ;;
*) fail "unknown session '$SESSION' (x11, x11-bare or xwayland)" ;;
esac
missing=()
for tool in "${servers[@]}" xdotool xclip xprop xwininfo dbus-daemon dbus-send timeout; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x "$PYTHON" ] && "$PYTHON" -c 'import pyatspi' 2>/dev/null || missing+=("python3-pyatspi")
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=("at-spi2-core")
[ ${#missing[@]} -eq 0 ] ||
    fail "missing: ${missing[*]} (bash scripts/test.sh installs the test packages)"
ok "program $PROGRAM"

# Nothing of the developer's session may leak in: not the display, not the buses, not a
# platform plugin or scaling that would move the window's elements.
ORIGINAL_DISPLAY=${DISPLAY:-}
e2e_isolate
export LANG=C.UTF-8 LC_ALL=C.UTF-8

WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmorin-e2e.XXXXXX") || fail "no work folder"
mkdir -m 700 "$WORK/runtime" "$WORK/config" "$WORK/cache"
export XDG_RUNTIME_DIR="$WORK/runtime" XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache"
echo "    work folder: $WORK"

if [ "$SESSION" = xwayland ]; then
    step "Starting a private Wayland session with Xwayland"
    display_start xwayland "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    ok "Weston on $WAYLAND_DISPLAY, Xwayland on display $DISPLAY, 1280x800"
elif [ "$SESSION" = x11-bare ]; then
    step "Starting a private X server without a window manager"
    display_start x11 "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    ok "Xvfb on display $DISPLAY, 1280x800; no window manager"
else
    step "Starting a private X server with a window manager"
    display_start x11-wm "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    ok "Xvfb on display $DISPLAY, 1280x800; openbox runs"
fi
[ "$DISPLAY" != "$ORIGINAL_DISPLAY" ] || fail "the private X server took the developer's display $DISPLAY"

step "Starting a private D-Bus session with the accessibility bus"
session_bus_start "$WORK" || fail "$DISPLAY_ERROR"
ok "session bus $DBUS_SESSION_BUS_ADDRESS"

step "Starting Velmorin, with toolkit options on its command line that it must not heed"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" -platform offscreen -qwindowtitle Baska \
    -qwindowgeometry 300x300+40+40 -reverse >"$WORK/velmorin.log" 2>&1 &
APP_PID=$!
MAIN=""
# Stops waiting as soon as the window is there, or the program has ended.
main_window_or_end() {
    kill -0 "$APP_PID" 2>/dev/null || return 0
    MAIN=$(xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" 2>/dev/null | head -n 1)
    [ -n "$MAIN" ]
}
wait_until "$WAIT_START" main_window_or_end
kill -0 "$APP_PID" 2>/dev/null || fail "Velmorin ended before showing its window"
[ -n "$MAIN" ] || fail "no window '$MAIN_TITLE' appeared within ${WAIT_START}s"
[ "$(xdotool getwindowpid "$MAIN" 2>/dev/null)" = "$APP_PID" ] ||
    fail "window $MAIN is not Velmorin's (process $APP_PID)"
if [ "$SESSION" = xwayland ]; then
    grep -q libqxcb "/proc/$APP_PID/maps" || fail "the program did not load Qt's X plugin"
    ok "the program chose X at scale 1: its window $MAIN is an X window of Xwayland"
fi
read_geometry "$MAIN" || fail "cannot read the window's geometry"
[ "$WX,$WY,$WW,$WH" = "263,13,874,705" ] ||
    fail "window at ($WX,$WY) ${WW}x${WH}, expected (263,13) 874x705"
ok "window $MAIN at ($WX,$WY), ${WW}x${WH}"
TREE_BOX=$(probe ready "$WAIT_START") || fail "Velmorin does not appear in the accessibility tree"
[ "$TREE_BOX" = "$WX $WY $WW $WH" ] ||
    fail "the accessibility tree puts the window at '$TREE_BOX', X at '$WX $WY $WW $WH'"
ok "the accessibility tree shows the window"

if [ "$SESSION" = x11-bare ]; then
    step "Waiting for the window to take the keyboard itself"
else
    step "Activating the window"
    timeout "$WAIT_UI" xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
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
        probe expect "$WAIT_UI" "${TITLE_BOX[@]}" 'GÖNÜL IŞIĞI' ||
            fail "the title was not turned to capitals on leaving it"
        ok "the title left is in capitals: GÖNÜL IŞIĞI"
    else
        previous=$((n - 1))
        expect_counter "$previous" "${SYLLABLES[$previous]}"
        expect_line "$previous" "${CAPITALS[$previous]}"
        checks_hold ||
            fail "line $previous, once left, does not show its count and capitals"
        ok "counter $previous shows ${SYLLABLES[$previous]}; line $previous reads '${CAPITALS[$previous]}'"
    fi
    read -ra place <<<"${LINE_BOX[$n]}"
    paste_into "${TYPED[$n]}" "line $n" "${place[@]}"
done

step "Checking the counters of the lines left, and of the line still open"
for ((n = 1; n <= LEFT_LINES; n++)); do
    expect_counter "$n" "${SYLLABLES[$n]}"
done
expect_counter "$OPEN_LINE" 0
checks_hold || fail "the syllable counters are wrong"
ok "counters 1-5 show ${SYLLABLES[*]:1}; counter 6 still 0"
screenshot sheet-typed >/dev/null

step "Reading each line's syllable count from its description, as a screen reader does"
DESCRIBED=()
for ((n = 1; n <= LEFT_LINES; n++)); do
    read -ra place <<<"${LINE_BOX[$n]}"
    DESCRIBED+=("${place[@]}" "${SYLLABLES[$n]} hece")
done
# The line being written, entered from the last line left, names that line's count first.
read -ra place <<<"${LINE_BOX[$OPEN_LINE]}"
DESCRIBED+=("${place[@]}" "$LEFT_LINES. mısra: ${SYLLABLES[$LEFT_LINES]} hece. 0 hece")
probe describe "$WAIT_UI" "${DESCRIBED[@]}" || fail "the lines' descriptions do not hold their counts"
ok "lines 1-6 are described as ${SYLLABLES[*]:1} and 0 hece"

step "Clicking YAZDIR"
click_centre "$WX" "$WY" "${COMPOSE_LABEL[@]}"
PREVIEW=$(find_window "$PREVIEW_TITLE" "$WAIT_UI")
[ -n "$PREVIEW" ] || fail "no preview window '$PREVIEW_TITLE' appeared"
read_geometry "$PREVIEW" || fail "cannot read the preview's geometry"
PX=$WX PY=$WY
[ "$WW,$WH" = "430,633" ] || fail "the preview is ${WW}x${WH}, expected 430x633"
# Centred on the 1280x800 screen: (1280-430)/2 = 425, (800-633)/2 = 83.5. A Wayland
# compositor places the windows it likes; Weston puts a window that belongs to another at a
# place of its own.
if [ "$SESSION" != xwayland ] && { [ "$PX" -ne 425 ] || { [ "$PY" -ne 83 ] && [ "$PY" -ne 84 ]; }; }; then
    fail "the preview stands at ($PX,$PY), not centred on the screen (425,83)"
fi
ok "preview $PREVIEW at ($PX,$PY), 430x633"
screenshot preview >/dev/null

step "Copying the poem from the preview"
click_centre "$PX" "$PY" "${PREVIEW_TEXT[@]}"
if [ "$SESSION" != xwayland ]; then
    wait_until "$WAIT_UI" active_window_is "$PREVIEW" || fail "the preview did not take the focus"
    xdotool key --clearmodifiers ctrl+a
    xdotool key --clearmodifiers ctrl+c
else
    copy_through_context_menu "$PX" "$PY" "${PREVIEW_TEXT[@]}"
fi
printf '%s' "$EXPECTED_POEM" >"$WORK/expected-poem.txt"
if ! wait_until "$WAIT_UI" clipboard_holds "$WORK/expected-poem.txt"; then
    show_difference "copied poem" "$WORK/expected-poem.txt" "$WORK/clipboard-now.txt"
    fail "the preview's text is not the composed poem"
fi
ok "the copied text matches the composed poem byte for byte ($(wc -c <"$WORK/expected-poem.txt") bytes):"
visible_text "$WORK/expected-poem.txt" | sed 's/^/      /'

# The X primary selection is checked in the X11 session: under Weston the preview, a
# utility window, never takes the keyboard, so nothing selects all of it with Ctrl+A, and
# the menu's Select All, as in any Qt program, leaves the X selection alone.
if [ "$SESSION" != xwayland ]; then
    step "Reading the selected poem from the X selection"
    wait_until "$WAIT_UI" selection_holds primary "$WORK/expected-poem.txt" ||
        fail "the X selection does not hold the selected poem byte for byte"
    ok "the X selection holds the same bytes, the no-break space of line 4 included"
fi

step "Pressing YAZDIR and RESETLE through the accessibility bus while the preview is open"
probe press "$WAIT_UI" "${COMPOSE_LABEL[@]}" || fail "YAZDIR could not be pressed through the bus"
probe press "$WAIT_UI" "${RESET_LABEL[@]}" || fail "RESETLE could not be pressed through the bus"
sleep 1 # a press that got through would open its window or empty the sheet by now
PREVIEWS=$(xdotool search --onlyvisible --name "^${PREVIEW_TITLE}\$" 2>/dev/null | wc -l)
[ "$PREVIEWS" -eq 1 ] || fail "$PREVIEWS previews are open after YAZDIR was pressed behind one"
probe expect "$WAIT_UI" "${TITLE_BOX[@]}" 'GÖNÜL IŞIĞI' ||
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
expect_line "$LEFT_LINES" "${CAPITALS[$LEFT_LINES]}"
expect_counter "$LEFT_LINES" "${SYLLABLES[$LEFT_LINES]}"
checks_hold ||
    fail "the sheet changed while the preview was open"
ok "line $OPEN_LINE still reads '${TYPED[$OPEN_LINE]}', its counter 0"

step "Pasting the X selection into line 7 with the middle button"
MIDDLE_PASTE=$'su\vkar\xe2\x80\xa8' # a vertical tab, U+2028 at the end
offer_text primary "$MIDDLE_PASTE" || fail "the X selection did not take the text"
read_geometry "$MAIN" || fail "the main window is gone"
read -ra place <<<"${LINE_BOX[7]}"
xdotool mousemove --sync $((WX + place[0] + 20)) $((WY + place[1] + place[3] / 2)) click 2
probe expect "$WAIT_UI" "${place[@]}" "$(one_line "$MIDDLE_PASTE")" ||
    fail "line 7 does not show the middle-button paste on one line"
stop_pid "$CLIP_PID"
CLIP_PID=""
ok "line 7 holds '$(one_line "$MIDDLE_PASTE")'"

# Line 8 is empty: the mouse's ways into line 9 give it the focus, which its rule sends back
# to line 8, and take the text nowhere.
step "Pasting onto line 9 with the middle button and the context menu, past empty line 8"
offer_text primary "yanlış" || fail "the X selection did not take the text"
read -ra place <<<"${LINE_BOX[9]}"
xdotool mousemove --sync $((WX + place[0] + 20)) $((WY + place[1] + place[3] / 2)) click 2
xdotool mousemove --sync $((WX + place[0] + 40)) $((WY + place[1] + place[3] / 2)) click 3
if wait_until 2 popup_menu_shown; then
    xdotool key Escape
    fail "a context menu opened on line 9, whose rule sent the focus back to line 8"
fi
stop_pid "$CLIP_PID"
CLIP_PID=""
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
LONG_LINE=$(printf "a %.0s" $(seq 500000))
offer_text clipboard "$LONG_LINE" || fail "the clipboard did not take the long line"
xdotool key --clearmodifiers ctrl+v
sleep 1
xdotool key --clearmodifiers --delay 30 Tab Tab z z
stop_pid "$CLIP_PID"
CLIP_PID=""
expect_counter 8 500000
expect_line 9 zz
expect_line 10 ""
checks_hold || fail "keys typed during the long rule went astray"
ok "counter 8 shows 500000; line 9 holds zz, line 10 is empty"

step "Closing the about box: the keyboard comes back to line 9"
open_box "Hakkımda" "${ABOUT_LABEL[@]}"
wait_until "$WAIT_UI" active_window_is "$BOX" || fail "the about box did not take the focus"
xdotool key --clearmodifiers Return
wait_until "$WAIT_UI" no_visible_window "Hakkımda" || fail "the about box is still shown"
wait_until "$WAIT_UI" active_window_is "$MAIN" || fail "the main window did not take the keyboard back"
xdotool key --clearmodifiers --delay 80 k Tab
expect_line 9 ZZK
expect_counter 9 0
checks_hold || fail "keys typed after the about box did not reach line 9"
ok "line 9, typed into and left, reads ZZK"

step "Clicking KAPAT in the main window"
open_box "$CONFIRM_TITLE" "${CLOSE_LABEL[@]}"
CONFIRM=$BOX
probe dialog "$WAIT_UI" "$CONFIRM_TITLE" "$CONFIRM_PROMPT" Evet Hayır ||
    fail "the confirmation box is not as expected"
ok "'$CONFIRM_TITLE' asks '$CONFIRM_PROMPT', buttons Evet (default) and Hayır"

step "Answering Evet with Return"
if ! active_window_is "$CONFIRM"; then
    timeout "$WAIT_UI" xdotool windowactivate --sync "$CONFIRM" >/dev/null 2>&1
fi
wait_until "$WAIT_UI" active_window_is "$CONFIRM" || fail "the confirmation box did not take the focus"
xdotool key --clearmodifiers Return
wait_until "$WAIT_EXIT" program_ended || fail "Velmorin still runs ${WAIT_EXIT}s after Evet"
wait "$APP_PID"
EXIT_STATUS=$?
APP_PID=""
[ "$EXIT_STATUS" -eq 0 ] || fail "Velmorin ended with status $EXIT_STATUS, expected 0"
ok "Velmorin ended with status 0"

echo "PASS: Velmorin end to end"
