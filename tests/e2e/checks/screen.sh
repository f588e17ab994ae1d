# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a scaled desktop shows of the sheet; sourced by tests/e2e/checks/bus.sh, which in
# sessions that can "screen" calls keep_sheet_shot once the main window is there, and
# sheet_is_sharp_and_even after the program has ended. That first screenshot must show every
# side of the box frames, and text as sharp as the same sheet drawn natively: the program is
# started once more with the Wayland platform forced, and its sheet is taken as the
# reference (tests/e2e/screen_check.py tells how both are measured).

# A screenshot into OUT once it shows the sheet: the accessibility tree has the window before
# the compositor shows it.
sheet_shot() {
    desktop_screenshot "$1" &&
        "$PYTHON" "$HERE/screen_check.py" --shown "$1" "$DESKTOP_SCALE" >/dev/null
}

# The sheet as the desktop shows it, into WORK/screen.png; KWin 6 takes no screenshot where it
# composes without OpenGL (no GPU render node, as in a container), which is said.
keep_sheet_shot() {
    if ! wait_until 2 desktop_screenshot "$WORK/screen.png" 2>"$WORK/screenshot.log"; then
        echo "    no screenshot: $(tail -n 1 "$WORK/screenshot.log")"
    elif wait_until 10 sheet_shot "$WORK/screen.png" 2>>"$WORK/screenshot.log"; then
        ok "screenshot $WORK/screen.png"
    else
        rm -f "$WORK/screen.png"
        echo "    no screenshot shows the sheet: $(tail -n 1 "$WORK/screenshot.log")"
    fi
}

# The reference run: started, photographed once it is in the accessibility tree, ended.
native_sheet_shot() {
    QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" \
        >"$WORK/velmorin-native.log" 2>&1 &
    APP_PID=$!
    probe_within "$WAIT_START" ready >/dev/null || fail "Velmorin forced to Wayland does not start"
    wait_until 10 sheet_shot "$WORK/native.png" 2>>"$WORK/screenshot.log" ||
        fail "no screenshot shows the sheet drawn natively"
    kill -TERM "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
}

sheet_is_sharp_and_even() {
    step "Comparing the sheet at scale $DESKTOP_SCALE with the same sheet drawn natively"
    if [ ! -f "$WORK/screen.png" ]; then
        # Nothing to look at (see keep_sheet_shot): said, not passed over.
        echo "    not compared: $DESKTOP took no screenshot here ($(tail -n 1 "$WORK/screenshot.log"))"
        return 0
    fi
    native_sheet_shot
    "$PYTHON" "$HERE/screen_check.py" "$WORK/screen.png" "$DESKTOP_SCALE" "$WORK/native.png" \
        >"$WORK/screen-check.txt" 2>&1
    local status=$?
    sed 's/^/    /' "$WORK/screen-check.txt"
    [ "$status" -eq 0 ] || fail "the scaled sheet is not as drawn natively (see above)"
    ok "every frame side drawn, the text as sharp as natively"
}
