#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Velmorin from end to end, in a private session of the given kind, driven as far as that
# kind allows: with real keys, clicks and the X clipboard where X serves the program, over the
# accessibility bus where only that reaches it, or by ear through Orca.
#
# Usage: e2e.sh PATH-TO-VELMORIN KIND
#   KIND names a start-up file in tests/e2e/sessions/ (x11-wm, x11-bare, xwayland,
#   wayland-native, wayland-scaled, orca; gnome-shell, kwin, sway and each -scaled). That
#   file says which tools the session needs, how it starts (session_start; the desktops name
#   their desktop and scale to desktop_kind, below, instead), and what it can
#   do (SESSION_CAN):
#     keys      real keys and clicks (xdotool), X window checks and the X clipboard:
#               the checks of tests/e2e/checks/keys.sh
#     bus       the accessibility bus only: tests/e2e/checks/bus.sh
#     speech    real keys, with what Orca says checked: tests/e2e/checks/speech.sh
#     braille   with "speech": Orca on a braille display too, whose cells are checked instead
#               of what is said: tests/e2e/checks/braille.sh
#     input-method real keys through IBus and fcitx5, each started in turn, an accent left
#               pending when the poet clicks another box: tests/e2e/checks/input.sh
#     wm        a window manager activates windows (without one the program takes the
#               keyboard itself, and the X input focus tells the active window)
#     compositor a Wayland compositor holds the screen: it places the windows it likes, and
#               gives a utility window (the preview) no keyboard
#     x-place   with "bus": the program's windows are X windows (Xwayland), whose places the
#               checks read (tests/e2e/checks/places.sh)
#     window-list with "bus": the compositor lists its windows' places (desktop_windows)
#     pointer   with "bus": the session moves the pointer (session_pointer_to X Y, in logical
#               pixels of a screen at SESSION_SCREEN_SCALE, or at a desktop's own scale),
#               and the labels' colours and the tooltips are checked under it after each
#               modal window (checks/pointer.sh); where the session also types Escape on a
#               keyboard that goes away once typed (session_escape), the exit question is
#               answered Hayır so
#     magnifier with "bus", on GNOME Shell: its Zoom follows the focus from line to line and
#               the caret along a line (tests/e2e/checks/magnifier.sh)
#     screen    with "bus", on a scaled desktop: its screenshot of the sheet must show even
#               frames and text as sharp as drawn natively (tests/e2e/checks/screen.sh)
#   and may set SESSION_PLUGIN (the Qt platform plugin the program must open there, as its
#   log says: xcb or wayland), SESSION_PLATFORM (QT_QPA_PLATFORM for the program),
#   SESSION_TITLE (the step that starts it), SESSION_BUS_FIRST=1 (a desktop that answers on
#   the session bus needs it before it starts), SESSION_OWN_TITLE_ROWS=1 (a Wayland compositor
#   that draws no title bars: the message boxes draw their own title row, with a close button),
#   and the places rules of checks/places.sh.
# The sheet's facts (places, titles, poems) are in tests/e2e/sheet.sh.
# Set VELMORIN_E2E_KEEP=1 to keep the work folder (logs, screenshots) after a pass too.

set -uo pipefail

PROGRAM=${1:?usage: e2e.sh PATH-TO-VELMORIN KIND}
KIND=${2:?usage: e2e.sh PATH-TO-VELMORIN KIND}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/e2e_run.sh"
source "$HERE/sheet.sh"

# The whole run, well inside CTest's limit, so that the cleanup below always runs.
RUN_LIMIT=${E2E_SECONDS_LEFT:-160}

# A run that failed because its session's compositor died under it, or never came up
# (status E2E_SESSION_LOST), is made again from the start, in a new session, within what is
# left of RUN_LIMIT: three
# tries at most, the last one's failure failing the test. Weston 14 (Debian 13) crashes so,
# now and then on a loaded machine: when the main window commits a frame after the preview's
# view is made but before the preview's first frame, Weston positions the child through a
# parent it has not yet set. A try that ends so takes 10 to 15 s. Each try knows its number
# (E2E_TRY), for its verdict, the run's last line, to say on which try it ended and in which
# tries the session died.
if [ -z "${E2E_SECONDS_LEFT:-}" ]; then
    for try in 1 2 3; do
        E2E_TRY=$try E2E_SECONDS_LEFT=$((RUN_LIMIT - SECONDS)) bash "${BASH_SOURCE[0]}" "$@"
        status=$?
        if [ "$status" -ne "$E2E_SESSION_LOST" ] || [ "$try" -eq 3 ] ||
            [ $((RUN_LIMIT - SECONDS)) -lt 30 ]; then
            exit "$status"
        fi
        echo "== The session ended under try $try, not the program:" \
            "try $((try + 1)), in a new session =="
    done
fi

# Bounds for every wait, in seconds; a sanitizer build starts and ends more slowly.
WAIT_START=60
WAIT_UI=30
WAIT_EXIT=60

SESSION_TOOLS=()
SESSION_CAN=()
SESSION_PLUGIN=""
SESSION_PLATFORM=""
SESSION_BUS_FIRST=0
SESSION_OWN_TITLE_ROWS=""
SESSION_START=session_start

# What the desktop kinds (gnome-shell, kwin, sway, each also -scaled) share: the desktop NAME
# (shown as LABEL) headless at SCALE with its Xwayland, no platform chosen, on the session
# bus started first. At scale 1 the program must choose X, where the windows' places are
# read; scaled, it must choose Wayland (through X its picture would be enlarged, its text
# soft), where the compositor lists its windows and its screenshot of the sheet is measured.
desktop_kind() {
    DESKTOP_KIND=("$1" "$2" "$3")
    SESSION_BUS_FIRST=1
    SESSION_TOOLS+=(Xwayland xdpyinfo)
    if [ "$2" = 1 ]; then
        SESSION_CAN=(bus compositor x-place)
        SESSION_PLUGIN=xcb
        SESSION_TOOLS+=(xdotool xwininfo xprop)
    else
        SESSION_CAN=(bus compositor window-list screen)
        SESSION_PLUGIN=wayland
    fi
    SESSION_TITLE="Starting $3 headless at scale $2 with Xwayland"
    SESSION_START=desktop_kind_start
}

desktop_kind_start() {
    # A desktop that does not come up (GNOME Shell 50 at 1.5 once left its Xwayland silent
    # when started beside the whole suite) is the session's failure: the run is made again.
    E2E_SESSION_STARTING=1
    desktop_start "${DESKTOP_KIND[0]}" "$WORK" 1280x800 "${DESKTOP_KIND[1]}" ||
        fail "$DISPLAY_ERROR"
    E2E_SESSION_STARTING=0
    ok "${DESKTOP_KIND[2]} on $WAYLAND_DISPLAY at scale ${DESKTOP_KIND[1]}, Xwayland on display $DISPLAY"
}

[ -f "$HERE/sessions/$KIND.sh" ] ||
    { echo "FAIL: unknown session kind '$KIND' (see $HERE/sessions/)" >&2; exit 1; }
# shellcheck source=sessions/x11-wm.sh
source "$HERE/sessions/$KIND.sh"

can() {
    local what
    for what in "${SESSION_CAN[@]}"; do
        [ "$what" = "$1" ] && return 0
    done
    return 1
}

# Processes of the checks' own (a clipboard owner, Orca), and of the session's (a braille
# display), ended with the run.
CLIP_PID=""
HELPER_PID=""
SESSION_PIDS=()
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    e2e_end_run "$((status == 0 && FAILED == 0))" "$WORK" "$APP_PID" "$CLIP_PID" "$HELPER_PID" \
        "${SESSION_PIDS[@]}"
    e2e_verdict "$status"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'fail "the run was stopped (over ${RUN_LIMIT}s, or from outside)"' TERM
e2e_limit_run "$RUN_LIMIT"

# Runs the accessibility probe on the program: probe COMMAND ARGS..., every wait WAIT_UI.
probe() {
    probe_within "$WAIT_UI" "$@"
}

probe_within() {
    local seconds=$1 command=$2
    shift 2
    timeout $((seconds + 30)) "$PYTHON" "$PROBE" "$APP_PID" "$command" "$seconds" "$@"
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
    probe expect "${CHECKS[@]}"
    status=$?
    CHECKS=()
    return "$status"
}

# The checks of line N once left: its capitals and its count.
line_was_left() {
    expect_counter "$1" "${SYLLABLES[$1]}"
    expect_line "$1" "${CAPITALS[$1]}"
    checks_hold || fail "line $1, once left, does not show its count and capitals"
    ok "counter $1 shows ${SYLLABLES[$1]}; line $1 reads '${CAPITALS[$1]}'"
}

# Whether the program has loaded the library LIBRARY (part of its file name).
in_memory() {
    grep -q "$1" "/proc/$APP_PID/maps"
}

# Whether the program opened the platform plugin that the session wants of it, as it says in
# its log (QT_LOGGING_RULES, below, has it say so).
plugin_loaded() {
    [ -z "$SESSION_PLUGIN" ] ||
        grep -qF "display: the toolkit opened platform '$SESSION_PLUGIN'" "$WORK/velmorin.log"
}

# After the exit question is answered: the program ends within SECONDS, with status 0.
program_ends_well() {
    local seconds=$1 status
    wait_until "$seconds" program_ended || fail "Velmorin still runs ${seconds}s after Evet"
    wait "$APP_PID"
    status=$?
    APP_PID=""
    [ "$status" -eq 0 ] || fail "Velmorin ended with status $status, expected 0"
    ok "Velmorin ended with status 0"
}

# ---------------------------------------------------------------------------------------

step "Checking the tools"
[ -x "$PROGRAM" ] || fail "no program at $PROGRAM"
tools=("${SESSION_TOOLS[@]}" dbus-daemon dbus-send timeout)
can keys && tools+=(xdotool xclip xprop xwininfo)
can speech && tools+=(xdotool setxkbmap localedef orca speech-dispatcher)
can braille && tools+=(brltty)
can input-method && tools+=(xdotool xwininfo setxkbmap ibus-daemon ibus fcitx5)
missing=()
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x "$PYTHON" ] && "$PYTHON" -c 'import pyatspi' 2>/dev/null || missing+=("python3-pyatspi")
if can screen || can pointer || can magnifier; then
    "$PYTHON" -c 'import PIL' 2>/dev/null || missing+=("python3-pil")
fi
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=("at-spi2-core")
if can speech && [ -z "$(find /usr/lib -path '*speech-dispatcher-modules/sd_dummy' -print -quit)" ]; then
    missing+=("speech-dispatcher (its dummy module)")
fi
if can input-method &&
    [ -z "$(find /usr/lib -path '*/qt6/plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so' -print -quit)" ]; then
    missing+=("fcitx5-frontend-qt6")
fi
[ ${#missing[@]} -eq 0 ] ||
    fail "missing: ${missing[*]} (bash scripts/test.sh installs the test packages)"
# The stand-in display is reached through brltty's Virtual driver, which Debian 14's brltty
# (6.9) is built without: no braille display can be read back there.
if can braille && [ -z "$(find /usr/lib /lib -name libbrlttybvr.so -print -quit 2>/dev/null)" ]; then
    cannot_run "this brltty has no Virtual driver (libbrlttybvr.so), through which the test" \
        "reads the display's cells"
fi
ok "program $PROGRAM"

# Nothing of the developer's session may leak in: not the display, not the buses, not a
# platform plugin or scaling that would move the window's elements, not the home folder.
ORIGINAL_DISPLAY=${DISPLAY:-}
e2e_isolate
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The program says in its output which display it chose and why (plugin_loaded reads it).
export QT_LOGGING_RULES=velmorin.platform.debug=true
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmorin-e2e-$KIND.XXXXXX") || fail "no work folder"
mkdir -m 700 "$WORK/runtime" "$WORK/home" "$WORK/home/.config" "$WORK/home/.cache"
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" \
    XDG_CACHE_HOME="$WORK/home/.cache"
echo "    work folder: $WORK"

bus_start() {
    step "Starting a private D-Bus session with the accessibility bus"
    session_bus_start "$WORK" || fail "$DISPLAY_ERROR"
    ok "session bus $DBUS_SESSION_BUS_ADDRESS"
}

[ "$SESSION_BUS_FIRST" = 0 ] || bus_start
step "$SESSION_TITLE"
"$SESSION_START"
if [ -n "${DISPLAY:-}" ] && [ "$DISPLAY" = "$ORIGINAL_DISPLAY" ]; then
    fail "the private X server took the developer's display $DISPLAY"
fi
[ "$SESSION_BUS_FIRST" = 1 ] || bus_start

if can braille; then
    source "$HERE/checks/braille.sh"
elif can speech; then
    source "$HERE/checks/speech.sh"
elif can input-method; then
    source "$HERE/checks/input.sh"
elif can keys; then
    source "$HERE/checks/keys.sh"
else
    source "$HERE/checks/bus.sh"
fi
