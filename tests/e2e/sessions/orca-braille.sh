# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# The Orca desktop (sessions/orca.sh) with a braille display of 40 cells: brltty in the
# foreground with its Virtual driver, no screen or speech driver of its own (it shows only
# what Orca writes through BrlAPI), the Turkish text table, BrlAPI on the X display's number;
# the display is tests/e2e/braille_display.py, which logs every refresh of its cells as text
# and takes its keys from a FIFO. Sourced by tests/e2e/e2e.sh.
# shellcheck source=orca.sh
source "$HERE/sessions/orca.sh"
SESSION_TOOLS+=(brltty)
SESSION_CAN=(speech braille wm)
SESSION_TITLE="A private desktop with a braille display: X, window manager, Turkish, brltty"
BRAILLE_TABLE=/etc/brltty/Text/tr.ttb
session_start() {
    orca_desktop_start
    braille_start
}
braille_start() {
    local socket number=${DISPLAY#:}
    [ -f "$BRAILLE_TABLE" ] || fail "brltty has no Turkish text table at $BRAILLE_TABLE"
    BRAILLE_LOG="$WORK/braille.log" BRAILLE_KEYS="$WORK/braille.keys" socket="$WORK/braille.sock"
    export BRLAPI_HOST=":$number" BRLAPI_AUTH=none
    brltty -n -e -q -b vr -d "server:$socket" -x no -s no -t tr -o show-screen-cursor=no -A "host=:$number,auth=none" \
        -f /dev/null -F /dev/null -W "$WORK" -U "$WORK" -P "$WORK/brltty.pid" \
        >"$WORK/brltty.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_until 10 test -S "$socket" || fail "brltty made no socket for its Virtual driver"
    : >"$BRAILLE_LOG"
    "$PYTHON" "$HERE/braille_display.py" "$socket" "$BRAILLE_TABLE" "$BRAILLE_LOG" \
        "$BRAILLE_KEYS" >"$WORK/braille_display.out" 2>&1 &
    SESSION_PIDS+=($!)
    wait_until 10 test -p "$BRAILLE_KEYS" || fail "the braille display did not start"
    ok "brltty serving BrlAPI on $BRLAPI_HOST, a 40-cell display logging to $BRAILLE_LOG"
}
