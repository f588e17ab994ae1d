# shellcheck shell=bash disable=SC2034
# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts in tests/e2e/ share: the private display, desktop and session
# bus (display.sh, desktop.sh and session_bus.sh, sourced here), the accessibility probe
# (PROBE, run with PYTHON), numbered steps, the failure report and the end of a run. The
# script sets WORK (its work folder) and APP_PID (the program).
#
#   step TEXT / ok TEXT      a numbered step, and what it found
#   passed TEXT              the run's checks all held: TEXT says what they were, for the
#                            verdict
#   e2e_isolate              forgets what the caller's session would hand the program and
#                            its tools: displays, buses, input methods, scaling, plugins, locale
#   e2e_turkish_locale       builds the Turkish locale (tr_TR.UTF-8) in WORK, which a fresh
#                            system lacks, and points the C library at it (LOCPATH)
#   wait_until SECONDS CMD.. runs CMD until it succeeds or SECONDS pass
#   program_ended            whether the program (APP_PID) has ended
#   show_difference WHAT EXPECTED-FILE GOT-FILE
#                            prints how two texts differ, blanks and line ends made visible
#   screenshot NAME          takes a picture of the whole screen into WORK; prints its path
#   read_geometry WINDOW     reads an X window's place on the screen into WX WY WW WH
#   find_window NAME SECONDS prints the first visible X window named NAME, waiting SECONDS
#   fail TEXT                reports the failure of the current step with a screenshot, the
#                            accessibility tree and the program's output, and exits 1;
#                            when the session's display server or compositor has ended
#                            meanwhile, says so and exits E2E_SESSION_LOST instead
#   e2e_verdict STATUS       the run's last line, from its exit status: PASS, or FAIL at
#                            step N with the reason; on a later try (E2E_TRY), or when the
#                            session died, which try it was and in which the session died
#   e2e_limit_run SECONDS    sends the script TERM (for its trap to fail the run) after
#                            SECONDS, so that its cleanup runs before CTest's own limit
#   e2e_end_run PASSED WORK-FOLDER [PID ...]
#     Ends the given processes of the run, then the session bus and the display; removes the
#     work folder after a pass (PASSED is 1), unless VELMORIN_E2E_KEEP=1, and otherwise says
#     where its logs and screenshots are kept.

E2E_SUPPORT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_SUPPORT/display.sh"
source "$E2E_SUPPORT/session_bus.sh"
source "$E2E_SUPPORT/desktop.sh"

# Read and written by the scripts that source this file (hence SC2034, for the whole file).
{
    PROBE="$E2E_SUPPORT/../e2e/atspi_probe.py"
    # Debian's interpreter: pyatspi is a Debian package, and an interpreter found earlier on
    # the PATH (a virtual environment, pyenv) would not see it.
    PYTHON=/usr/bin/python3
    STEP=0
    WORK=""
    APP_PID=""
    FAILED=0
    E2E_WATCHDOG_PID=""
    # The status of a run whose failure came with the end of its session's display server or
    # compositor, not of the program (EX_TEMPFAIL).
    E2E_SESSION_LOST=75
    # The status of a run that this system cannot make at all (CTest's skip), and why.
    E2E_CANNOT_RUN=77
    E2E_CANNOT_RUN_WHY=""
    # Which try of its test this run is: tests/e2e/e2e.sh makes a run again, in a new session,
    # only when its session died under it, so every earlier try ended so.
    E2E_TRY=${E2E_TRY:-1}
    # For the verdict: what the checks found when they all held, or the step that failed and
    # why.
    E2E_PASSED=""
    E2E_FAILED_STEP=""
    E2E_FAILURE=""
}

step() {
    STEP=$((STEP + 1))
    echo "[$STEP] $*"
}

ok() {
    echo "    ok: $*"
}

passed() {
    E2E_PASSED=$*
}

# Ends a run that this system cannot make, before its session starts.
cannot_run() {
    E2E_CANNOT_RUN_WHY=$*
    exit "$E2E_CANNOT_RUN"
}

# One list for every run, so that no run sees what another forgets.
e2e_isolate() {
    unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XAUTHORITY DBUS_SESSION_BUS_ADDRESS \
        AT_SPI_BUS_ADDRESS SESSION_MANAGER SPEECHD_ADDRESS QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME \
        QT_IM_MODULE XMODIFIERS GTK_IM_MODULE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_ACCESSIBILITY \
        QT_STYLE_OVERRIDE QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH LANGUAGE LC_ALL
}

e2e_turkish_locale() {
    mkdir -m 700 "$WORK/locale"
    localedef -i tr_TR -f UTF-8 "$WORK/locale/tr_TR.UTF-8" 2>"$WORK/localedef.log" ||
        fail "no Turkish locale: $(tail -n 1 "$WORK/localedef.log")"
    export LOCPATH="$WORK/locale"
}

# Runs "$@" until it succeeds or SECONDS pass; bounded.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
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

program_ended() {
    ! kill -0 "$APP_PID" 2>/dev/null
}

# A text with its blanks as · and its line ends as ¶.
visible_text() {
    sed -e 's/ /·/g' -e 's/$/¶/' "$1"
}

show_difference() {
    local what=$1 expected=$2 got=$3
    echo "    The $what differs (· is a space, ¶ a line end):" >&2
    diff -u --label expected --label "$what" <(visible_text "$expected") <(visible_text "$got") |
        sed 's/^/      /' >&2
}

# A desktop shows the whole screen only through its compositor; Xvfb (Weston's own screen
# too) on its root window.
screenshot() {
    local file="$WORK/$1.png"
    if [ -n "$DESKTOP" ] && desktop_screenshot "$file" >/dev/null 2>&1; then
        echo "$file"
    elif [ -n "$DISPLAY_SCREEN" ] && command -v import >/dev/null &&
        timeout 15 import -display "$DISPLAY_SCREEN" -window root "$file" 2>/dev/null; then
        echo "$file"
    elif [ -n "$DISPLAY_SCREEN" ] && command -v xwd >/dev/null &&
        timeout 15 xwd -display "$DISPLAY_SCREEN" -root -silent -out "${file%.png}.xwd" 2>/dev/null; then
        echo "${file%.png}.xwd"
    else
        echo "(no screenshot could be taken)"
    fi
}

fail() {
    FAILED=1
    E2E_FAILED_STEP=$STEP E2E_FAILURE=$*
    # The line that says so, FAIL at step N, is the verdict, the run's last (e2e_verdict).
    echo "Step $STEP failed: $*" >&2
    if [ -n "$WORK" ]; then
        echo "    screenshot: $(screenshot "failure-step-$STEP")" >&2
        if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
            if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
                timeout 30 "$PYTHON" "$PROBE" "$APP_PID" dump >"$WORK/accessibility-tree.txt" 2>&1
                echo "    accessibility tree: $WORK/accessibility-tree.txt" >&2
            fi
        elif [ -n "$APP_PID" ]; then
            wait "$APP_PID"
            echo "    Velmorin had already ended, with status $?" >&2
            APP_PID=""
        fi
        if [ -s "$WORK/velmorin.log" ]; then
            echo "    program output ($WORK/velmorin.log), last lines:" >&2
            tail -n 20 "$WORK/velmorin.log" | sed 's/^/      /' >&2
        fi
    fi
    local lost
    if lost=$(display_lost); then
        echo "    the session itself had ended: its server or compositor" \
            "(process $lost) is gone" >&2
        exit "$E2E_SESSION_LOST"
    fi
    if [ "${E2E_SESSION_STARTING:-0}" = 1 ]; then
        echo "    the session itself did not come up: no program of ours had run in it" >&2
        exit "$E2E_SESSION_LOST"
    fi
    exit 1
}

e2e_limit_run() {
    local seconds=$1 script=$$
    (
        for ((i = 0; i < seconds; i++)); do
            sleep 1
            kill -0 "$script" 2>/dev/null || exit 0
        done
        kill -TERM "$script"
    ) &
    E2E_WATCHDOG_PID=$!
}

e2e_end_run() {
    local passed=$1 work=$2 pid
    shift 2
    [ -z "$E2E_WATCHDOG_PID" ] || kill "$E2E_WATCHDOG_PID" 2>/dev/null
    E2E_WATCHDOG_PID=""
    for pid in "$@"; do
        display_stop_process "$pid"
    done
    session_bus_stop
    display_stop
    [ -n "$work" ] || return 0
    if [ "$passed" = 1 ] && [ "${VELMORIN_E2E_KEEP:-0}" != 1 ]; then
        rm -rf "$work"
    else
        echo "Logs and screenshots kept in $work"
    fi
}

# "try 1", "tries 1 and 2", "tries 1, 2 and 3": the first N tries.
e2e_tries_up_to() {
    case $1 in
    1) echo "try 1" ;;
    *) echo "tries $(seq -s ', ' 1 $(($1 - 1))) and $1" ;;
    esac
}

# One line, the run's last, so that the end of a log says how it ended.
e2e_verdict() {
    local status=$1 lost=$((E2E_TRY - 1)) tries=""
    [ "$status" -ne "$E2E_SESSION_LOST" ] || lost=$E2E_TRY
    if [ "$lost" -gt 0 ]; then
        tries=" on try $E2E_TRY, after the session's server or compositor died in"
        tries+=" $(e2e_tries_up_to "$lost")"
    fi
    if [ "$status" -eq "$E2E_CANNOT_RUN" ] && [ "$FAILED" -eq 0 ]; then
        echo "SKIP: $E2E_CANNOT_RUN_WHY"
    elif [ "$status" -eq 0 ] && [ "$FAILED" -eq 0 ]; then
        echo "PASS$tries: $E2E_PASSED"
    else
        echo "FAIL at step ${E2E_FAILED_STEP:-$STEP}$tries:" \
            "${E2E_FAILURE:-the run ended with status $status}" >&2
    fi
}
