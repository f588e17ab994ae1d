#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Velmorin natively on Wayland (QT_QPA_PLATFORM=wayland) in a private Weston session with no
# X at all, driven through the accessibility bus, which does not depend on the display
# server: the text of the title and of three lines set, the focus moved from box to box, the
# counters and capitals read, YAZDIR pressed and the preview's text read, the preview closed
# with its KAPAT, KAPAT pressed and the exit question answered Evet.
#
# The compositor places the window (a Wayland program cannot); the program still keeps its
# size, its frameless look and everything inside it, which the checks hold it to.
#
# Usage: velmorin_wayland_native.sh PATH-TO-VELMORIN [SESSION]
#   SESSION  wayland (default): Weston without X, QT_QPA_PLATFORM=wayland;
#            xwayland-scaled: Weston at scale 2 with its Xwayland, no platform chosen: X is
#            reachable, but through it the picture would be drawn at scale 1 and enlarged,
#            so the program must choose Wayland itself.
# Set VELMORIN_E2E_KEEP=1 to keep the work folder (logs, screenshots) after a pass too.

set -uo pipefail

PROGRAM=${1:?usage: velmorin_wayland_native.sh PATH-TO-VELMORIN [wayland|xwayland-scaled]}
SESSION=${2:-wayland}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/e2e_run.sh"
WAIT=30

# Where each element stands in the main window (x y width height, logical pixels).
TITLE_BOX=(342 31 185 25)
LINE_BOX=("" "43 74 345 25" "43 106 345 25" "43 138 345 25")
COUNTER=("" "14 79 25 25" "14 111 25 25" "14 143 25 25")
MAIN_TITLE='Velmorin'
PREVIEW_TITLE='Şiirin Yazımı'
PREVIEW_TEXT_NAME='Şiirin yazımı'
CONFIRM_TITLE='Çıkış Onayı'
CONFIRM_PROMPT='Çıkmak istediğinize emin misiniz?'

# Two lines left, a third still open (lower case) when YAZDIR is pressed.
POEM_TITLE='gönül ışığı'
TYPED=("" 'Çağlayan sular gibi coşar' 'İnce bir sızı düşer gönlüme' 'hâlâ yâr diye çırpınır kalbim')
CAPITALS=("" 'ÇAĞLAYAN SULAR GİBİ COŞAR' 'İNCE BİR SIZI DÜŞER GÖNLÜME')
SYLLABLES=("" 9 10)
# The preview's text with LF line ends: the first empty line (4) closes the poem. The
# accessibility bus may end the text with one more LF, for the empty paragraph after the
# poem's last line end (Qt 6.4 does).
EXPECTED_POEM=$'   [ GÖNÜL IŞIĞI ] \n\n ÇAĞLAYAN SULAR GİBİ COŞAR\n İNCE BİR SIZI DÜŞER GÖNLÜME\n'
EXPECTED_POEM+=$' HÂLÂ YÂR DİYE ÇIRPINIR KALBİM\n \n'

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    e2e_end_run "$((status == 0 && FAILED == 0))" "$WORK" "$APP_PID"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'fail "the run was stopped from outside"' TERM

probe() {
    timeout $((WAIT + 30)) "$PYTHON" "$PROBE" "$APP_PID" "$1" "$WAIT" "${@:2}"
}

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

# The checks of a line once left: its capitals and its count.
line_was_left() {
    local line counter
    read -ra line <<<"${LINE_BOX[$1]}"
    read -ra counter <<<"${COUNTER[$1]}"
    probe expect "${line[@]}" "$2" "${counter[@]}" "re:(.*: )?$3" ||
        fail "line $1, once left, does not show its count and capitals"
    ok "line $1 reads '$2', its counter $3"
}

# ---------------------------------------------------------------------------------------

step "Checking the tools"
[ -x "$PROGRAM" ] || fail "no program at $PROGRAM"
missing=()
case $SESSION in
wayland) servers=(Xvfb weston) ;;
xwayland-scaled) servers=(Xvfb weston Xwayland) ;;
*) fail "unknown session '$SESSION' (wayland or xwayland-scaled)" ;;
esac
for tool in "${servers[@]}" dbus-daemon dbus-send timeout; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || missing+=("python3-pyatspi")
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=("at-spi2-core")
[ ${#missing[@]} -eq 0 ] ||
    fail "missing: ${missing[*]} (bash scripts/test.sh installs the test packages)"

# Nothing of the developer's session may leak in.
e2e_isolate
export LANG=C.UTF-8 LC_ALL=C.UTF-8
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmorin-wayland.XXXXXX") || fail "no work folder"
mkdir -m 700 "$WORK/runtime" "$WORK/config" "$WORK/cache"
export XDG_RUNTIME_DIR="$WORK/runtime" XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache"
ok "program $PROGRAM; work folder $WORK"

if [ "$SESSION" = wayland ]; then
    step "Starting a private Wayland session without X"
    display_start wayland "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
    [ -z "${DISPLAY:-}" ] || fail "DISPLAY is set in a session without X"
    ok "Weston on $WAYLAND_DISPLAY, no DISPLAY"
    platform=wayland
else
    step "Starting a private Wayland session at scale 2 with Xwayland"
    display_start xwayland "$WORK" 1280x800 2 || fail "$DISPLAY_ERROR"
    ok "Weston on $WAYLAND_DISPLAY at scale 2, Xwayland on display $DISPLAY"
    platform=""
fi

step "Starting a private D-Bus session with the accessibility bus"
session_bus_start "$WORK" || fail "$DISPLAY_ERROR"
ok "session bus $DBUS_SESSION_BUS_ADDRESS"

step "Starting Velmorin, platform '${platform:-none chosen}'"
# Under the sanitizers: what the Wayland client and Mesa's EGL keep for the life of the
# process is allocated inside libraries built without frame pointers; only the slow unwinder
# reaches the library that the leak suppressions name.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
env ${platform:+QT_QPA_PLATFORM=$platform} QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" \
    >"$WORK/velmorin.log" 2>&1 &
APP_PID=$!
read -r _ _ width height < <(probe ready) || fail "Velmorin does not appear in the accessibility tree"
kill -0 "$APP_PID" 2>/dev/null || fail "Velmorin ended at once"
[ "$width,$height" = "874,705" ] || fail "the window is ${width}x${height}, expected 874x705"
grep -q 'libqwayland' "/proc/$APP_PID/maps" || fail "the program did not load Qt's Wayland plugin"
ok "window '$MAIN_TITLE', 874x705, through Qt's Wayland plugin (placed by the compositor)"

step "Writing the title and leaving it for line 1"
probe focus "${TITLE_BOX[@]}" || fail "the title box does not take the focus"
probe settext "${TITLE_BOX[@]}" "$POEM_TITLE" || fail "the title box does not take its text"
focus_line 1
probe expect "${TITLE_BOX[@]}" 'GÖNÜL IŞIĞI' || fail "the title was not turned to capitals"
ok "the title left is in capitals: GÖNÜL IŞIĞI"

for n in 1 2; do
    step "Writing line $n and leaving it for line $((n + 1))"
    set_line "$n" "${TYPED[$n]}"
    focus_line $((n + 1))
    line_was_left "$n" "${CAPITALS[$n]}" "${SYLLABLES[$n]}"
done

step "Writing line 3 and leaving it open"
set_line 3 "${TYPED[3]}"
read -ra place <<<"${COUNTER[3]}"
probe expect "${place[@]}" "re:(.*: )?0" || fail "the open line's counter is not 0"
ok "counter 3 still 0"

step "Pressing YAZDIR and reading the preview"
probe press "$MAIN_TITLE" YAZDIR || fail "YAZDIR cannot be pressed"
probe text "$PREVIEW_TITLE" "$PREVIEW_TEXT_NAME" >"$WORK/shown-poem.txt" ||
    fail "no preview text to read"
printf '%s' "$EXPECTED_POEM" >"$WORK/expected-poem.txt"
printf '%s\n' "$EXPECTED_POEM" >"$WORK/expected-poem-and-paragraph.txt"
if ! cmp -s "$WORK/expected-poem.txt" "$WORK/shown-poem.txt" &&
    ! cmp -s "$WORK/expected-poem-and-paragraph.txt" "$WORK/shown-poem.txt"; then
    show_difference "preview's text" "$WORK/expected-poem.txt" "$WORK/shown-poem.txt"
    fail "the preview does not show the composed poem"
fi
ok "the preview shows the composed poem, byte for byte ($(wc -c <"$WORK/shown-poem.txt") bytes)"

step "Closing the preview with its KAPAT"
probe press "$PREVIEW_TITLE" KAPAT || fail "the preview's KAPAT cannot be pressed"
probe gone "$PREVIEW_TITLE" || fail "the preview is still there"
read -ra place <<<"${LINE_BOX[3]}"
probe expect "${place[@]}" "${TYPED[3]}" || fail "the open line changed while the preview was open"
ok "the preview is gone; line 3 still reads '${TYPED[3]}'"

step "Pressing KAPAT and answering Evet"
probe press "$MAIN_TITLE" KAPAT || fail "KAPAT cannot be pressed"
probe dialog "$CONFIRM_TITLE" "$CONFIRM_PROMPT" Evet Hayır || fail "the exit question is not as expected"
probe press "$CONFIRM_TITLE" Evet || fail "Evet cannot be pressed"
wait_until "$WAIT" program_ended || fail "Velmorin still runs ${WAIT}s after Evet"
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "Velmorin ended with status $status, expected 0"
ok "Velmorin ended with status 0"

echo "PASS: Velmorin natively on Wayland"
