# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private D-Bus session with the accessibility bus that screen readers use, and its cleanup.
# Sourced after display.sh, whose process helpers it uses.
#
#   session_bus_start LOG-FOLDER
#     Starts the session bus, exports DBUS_SESSION_BUS_ADDRESS and waits until the
#     accessibility bus answers (a program joins it only when it is there as it starts).
#     Returns 1 with DISPLAY_ERROR set when either does not come up.
#   session_bus_stop
#     Ends the bus and what it started.
#
# The accessibility bus and its registry are started by the bus daemon, not by the caller;
# they inherit a tag in their environment, by which they are found and ended, by id.

SESSION_BUS_PID=""
SESSION_BUS_TAG=""

session_bus_address_known() {
    grep -q '^unix:' "$1" 2>/dev/null
}

session_bus_start() {
    local logs=$1
    SESSION_BUS_TAG=$(basename "$logs")-$$
    VELMORIN_BUS_TAG=$SESSION_BUS_TAG dbus-daemon --session --nofork --nosyslog \
        --print-address=3 3>"$logs/bus.txt" >"$logs/dbus.log" 2>&1 &
    SESSION_BUS_PID=$!
    display_wait_for "$SESSION_BUS_PID" session_bus_address_known "$logs/bus.txt" ||
        { display_fail "dbus-daemon did not start" "$logs/dbus.log"; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$logs/bus.txt")
    export DBUS_SESSION_BUS_ADDRESS
    timeout "$DISPLAY_WAIT" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >"$logs/a11y-bus.txt" 2>&1 ||
        display_fail "the accessibility bus did not start" "$logs/a11y-bus.txt"
}

session_bus_stop() {
    local pid
    display_stop_process "$SESSION_BUS_PID"
    SESSION_BUS_PID=""
    [ -n "$SESSION_BUS_TAG" ] || return 0
    for pid in $(display_tagged_processes VELMORIN_BUS_TAG "$SESSION_BUS_TAG"); do
        kill -TERM "$pid" 2>/dev/null || true
    done
    SESSION_BUS_TAG=""
}
