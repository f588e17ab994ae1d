#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A poem written with the Orca screen reader, as a blind poet writes it: real keys on a
# private X server, Orca in Turkish with speech-dispatcher's silent output, and every
# utterance read back from Orca's debug log ("SPEECH OUTPUT:" lines). Each step checks
# what Orca said: the title named at start; the count of a finished line heard once after
# Tab; a line read whole, once, on Shift+Tab; YAZDIR reached and clicked through flat
# review, the preview read by Say All and closed with Escape; RESETLE heard as the focus in
# the empty title, and as the sheet emptied when the focus is there already; a Tab out of an empty line heard as the line the focus stays on; KAPAT
# answered with Evet, and the program ending with status 0. On the way, the line box is
# asked over the accessibility bus for the word and sentence at the end of its text.
#
# Usage: orca_e2e.sh PATH-TO-VELMORIN
# Set VELMORIN_E2E_KEEP=1 to keep the work folder (Orca's log, the transcript) after a pass.

set -uo pipefail

PROGRAM=${1:?usage: orca_e2e.sh PATH-TO-VELMORIN}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/../support/e2e_run.sh"

WAIT_START=60 # Orca and the program starting
WAIT_OTHER_ORCA=90 # another test's Orca ending
WAIT_SPEECH=20 # Orca speaking after a key
QUIET=1 # seconds without a new utterance: Orca has said all it will say for a step
RUN_LIMIT=200 # the whole run, inside CTest's limit, so that the cleanup always runs
LINE_1=(43 74 345 25) # line 1 in the main window: x y width height

ORCA_PID=""
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    e2e_end_run "$((status == 0 && FAILED == 0))" "$WORK" "$APP_PID" "$ORCA_PID"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'fail "the run was stopped (over ${RUN_LIMIT}s, or from outside)"' TERM
e2e_limit_run "$RUN_LIMIT"

missing=()
for tool in Xvfb openbox xdotool setxkbmap dbus-daemon dbus-send localedef orca speech-dispatcher; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -n "$(find /usr/lib -path '*speech-dispatcher-modules/sd_dummy' -print -quit)" ] ||
    missing+=("speech-dispatcher (its dummy module)")
[ ${#missing[@]} -eq 0 ] || fail "missing: ${missing[*]} (bash scripts/test.sh installs the test packages)"

e2e_isolate
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmorin-orca.XXXXXX") || fail "no work folder"
mkdir -m 700 "$WORK/runtime" "$WORK/home" "$WORK/home/.config" "$WORK/locale"
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
LOG="$HOME/orca-debug.out"
echo "    work folder: $WORK"

step "A private desktop: X server, window manager, session bus, Turkish locale, silent speech"
display_start x11-wm "$WORK" 1280x800 || fail "$DISPLAY_ERROR"
session_bus_start "$WORK" || fail "$DISPLAY_ERROR"
# A Turkish keyboard: xdotool types ı and ğ through keys that the layout has.
setxkbmap -layout tr || fail "setxkbmap could not set the Turkish layout"
# Screen readers switch the accessibility of every program on through this property.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "the accessibility bus could not be switched on"
localedef -i tr_TR -f UTF-8 "$WORK/locale/tr_TR.UTF-8" 2>"$WORK/localedef.log" ||
    fail "no Turkish locale: $(tail -n 1 "$WORK/localedef.log")"
export LOCPATH="$WORK/locale" LANG=tr_TR.UTF-8
# speech-dispatcher's dummy module says nothing, but only loads with a sound device: a null one.
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf '%s\n' "LogDir \"$WORK\"" 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
    'LanguageDefaultModule "tr" "dummy"' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
ok "display $DISPLAY, bus $DBUS_SESSION_BUS_ADDRESS"

# What Orca said from line FROM of its log on, one utterance a line (Say All included).
speech_since() {
    tail -n "+$1" "$LOG" 2>/dev/null | grep -a -E ' - (SPEECH OUTPUT|DEFAULT SAY ALL): ' |
        sed -E -e "s/^[0-9:.]+ - [A-Z ]+: (\[[^]]*\] )?//" -e "s/\{'established'.*//" \
            -e "s/ voice=.*//" -e "s/^'//" -e "s/ ?'$//"
}
said() { speech_since "$MARK" | grep -q -F -- "$1"; }
log_size() { wc -l <"$LOG" 2>/dev/null || echo 0; }
# True once the log has not grown for QUIET seconds.
quiet() {
    local before
    before=$(log_size)
    sleep "$QUIET"
    [ "$(log_size)" = "$before" ]
}
# Runs a command that presses keys, then waits until Orca has said TEXT and then nothing
# more; HEARD holds what it said meanwhile.
press_and_hear() {
    local text=$1
    shift
    MARK=$(($(log_size) + 1))
    "$@"
    wait_until "$WAIT_SPEECH" said "$text" ||
        fail "after '$*' Orca did not say '$text'; it said: $(speech_since "$MARK" | tr '\n' '|')"
    wait_until "$WAIT_SPEECH" quiet
    HEARD=$(speech_since "$MARK")
    ok "Orca said: $(tr '\n' '|' <<<"$HEARD")"
}
times_heard() { grep -c -F -- "$1" <<<"$HEARD"; }
# Orca 48 keeps what it generated for an element, its description included, for up to 2 s,
# forgetting it on a timer ("GENERATOR: Clearing cache.") rather than when the element reports
# a new description: a key that comes back to an element within that time hears the element's
# old description. A step that checks such a description first waits for the next clearing;
# an Orca without that cache (43) needs no wait.
CACHE_CLEARED="GENERATOR: Clearing cache."
cleared_since() { tail -n "+$1" "$LOG" | grep -a -q -F -- "$CACHE_CLEARED"; }
orca_forgets() {
    grep -a -q -F -- "$CACHE_CLEARED" "$LOG" || return 0
    wait_until 5 cleared_since "$(($(log_size) + 1))" || fail "Orca did not clear its cache"
}
keys() { xdotool key --delay 300 "$@"; }
type_line() { xdotool type --delay 40 "$1" && keys Tab; }
# Flat review of the main window's bottom rows (keypad keys as with Num Lock off):
# KP_Subtract turns it on, Insert+KP_Prior goes to the last row, at its last item.
FLAT_LAST_ROW=(KP_Subtract Insert+KP_Prior)

step "Starting Orca and Velmorin"
# Orca starts no second instance for the same user: it looks for any process of this user
# named "orca", in whatever session. Another test's Orca is waited for; the user's own screen
# reader is never stopped for a test.
other_orcas() {
    local dir name
    for dir in /proc/[0-9]*; do
        read -r name 2>/dev/null <"$dir/comm" && [ "$name" = orca ] && [ -O "$dir" ] &&
            echo "${dir#/proc/}"
    done
}
no_other_orca() { [ -z "$(other_orcas)" ]; }
wait_until "$WAIT_OTHER_ORCA" no_other_orca ||
    fail "another Orca of this user runs (pid $(other_orcas | tr '\n' ' ')); Orca starts no second one for the same user"
VELMORIN_BUS_TAG=$SESSION_BUS_TAG "$PYTHON" "$HERE/orca_logged.py" -u "$WORK/orca-settings" \
    --debug-file "$LOG" >"$WORK/orca.log" 2>&1 &
ORCA_PID=$!
MARK=1
wait_until "$WAIT_START" said "" || fail "Orca did not start speaking"
"$PROGRAM" >"$WORK/velmorin.log" 2>&1 &
APP_PID=$!
wait_until "$WAIT_START" said "Şiirin başlığı metin" ||
    fail "Orca did not name the title box at start; it said: $(speech_since 1 | tr '\n' '|')"
ok "Orca named the title box"

step "Typing the title and the first line; Tab out of the line"
press_and_hear "1. mısra metin" type_line "gül"
press_and_hear "2. mısra metin" type_line "Bir gül dalında"
[ "$(times_heard "5 hece")" = 1 ] || fail "the count of line 1 (5 hece) was not heard once"
ok "the count of the line just finished was heard once"

step "Asking the line box over the accessibility bus at the end of its text"
timeout 60 "$PYTHON" "$PROBE" "$APP_PID" textend 20 "${LINE_1[@]}" >"$WORK/textend.txt" ||
    fail "the line box did not answer at the end of its text: $(tail -n 3 "$WORK/textend.txt")"
ok "$(wc -l <"$WORK/textend.txt") answers, $(tail -n 1 "$WORK/textend.txt")"

step "Shift+Tab back to line 1: the line is read whole, once"
orca_forgets # line 1's description became its count when the Tab left it
press_and_hear "5 hece" keys shift+Tab
# Read whole: no reading of the line stops before its last letter.
if [ "$(times_heard "BİR GÜL DALIND")" != 1 ] || [ "$(times_heard "BİR GÜL DALINDA")" != 1 ]; then
    fail "line 1 was not read whole exactly once"
fi
ok "'BİR GÜL DALINDA' heard once"

step "Line 2, then a Tab out of the empty line 3, which sends the focus back"
press_and_hear "2. mısra metin" keys Tab
press_and_hear "3. mısra metin" type_line "kırmızı gül açar"
press_and_hear "3. mısra boş" keys Tab

step "Flat review to YAZDIR, its click, Say All in the preview, Escape"
press_and_hear "YAZDIR" keys "${FLAT_LAST_ROW[@]}" KP_Left KP_Left
press_and_hear "Şiirin yazımı metin" keys KP_Divide
press_and_hear "KIRMIZI GÜL AÇAR" keys KP_Add
for row in "[ GÜL ]" "BİR GÜL DALINDA"; do
    said "$row" || fail "Say All did not read the whole poem: no '$row'"
done
press_and_hear "3. mısra metin" keys Escape

step "Flat review to RESETLE and its click, from line 3, then in the empty title"
press_and_hear "RESETLE" keys "${FLAT_LAST_ROW[@]}"
press_and_hear "Şiirin başlığı metin" keys KP_Divide
press_and_hear "Alanlar boşaltıldı. Şiirin başlığı" keys "${FLAT_LAST_ROW[@]}" KP_Divide

step "A Tab out of the empty title into line 1, and out of the empty line 1"
press_and_hear "1. mısra metin" keys Tab
press_and_hear "1. mısra boş" keys Tab

step "Flat review to KAPAT, its click, Evet"
press_and_hear "KAPAT" keys "${FLAT_LAST_ROW[@]}" KP_Home
# The exit question takes the focus on its default button; Orca may skip the window's own
# report, made at the same moment, in favour of the button's.
press_and_hear "Evet düğme" keys KP_Divide
keys Return
wait_until 30 program_ended || fail "Velmorin still runs after Evet"
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" = 0 ] || fail "Velmorin ended with status $status"
ok "Velmorin ended with status 0"
echo "PASS: a poem written with Orca"
