# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private display server for the scripts that drive Velmorin on a real one, and its cleanup.
# Sourced, not run. Nothing of the developer's own session is used or touched.
#
#   display_start KIND LOG-FOLDER [WIDTHxHEIGHT]      (default 1280x800)
#     KIND is one of
#       x11        Xvfb alone
#       x11-wm     Xvfb with openbox managing its windows
#       xwayland   a Wayland session with X reachable, as GNOME or KDE give: Weston with its
#                  Xwayland; WAYLAND_DISPLAY and DISPLAY are both set
#       wayland    a Wayland session without X: Weston alone; DISPLAY is unset
#     Exports DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE to match, and XDG_RUNTIME_DIR (a
#     private folder in LOG-FOLDER) when it is not set. Sets DISPLAY_SCREEN to the X display
#     whose root window shows the whole screen, for screenshots. Returns 1 with DISPLAY_ERROR
#     set when a server does not come up in time.
#   display_stop
#     Ends what display_start started, newest first, each by its process id; bounded.
#
# Weston runs on its X11 backend, inside an Xvfb of its own that serves as its screen,
# keyboard and pointer: that gives the compositor a seat, without which it activates no
# window and so no program ever holds the keyboard focus. Its headless backend has no seat
# at all (Weston 10 offers no option for one). The Xvfb is no client's display: programs see
# only WAYLAND_DISPLAY, and DISPLAY when Xwayland is there.
#
# Weston 10 (Debian 12) and 14 (Debian 13) differ in how the renderer is chosen; both
# accept the backend by its file name and --xwayland.

# Read by the scripts that source this file.
# shellcheck disable=SC2034
{
    DISPLAY_PIDS=()
    DISPLAY_ERROR=""
    DISPLAY_SCREEN=""
}
DISPLAY_WAIT=${DISPLAY_WAIT:-30}

# Ends one process started here: TERM, then KILL after five seconds.
display_stop_process() {
    local pid=$1 i
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

display_stop() {
    local i
    for ((i = ${#DISPLAY_PIDS[@]} - 1; i >= 0; i--)); do
        display_stop_process "${DISPLAY_PIDS[$i]}"
    done
    DISPLAY_PIDS=()
}

# Runs "$@" every 0.1 s until it succeeds, for at most DISPLAY_WAIT seconds, while process
# PID lives.
display_wait_for() {
    local pid=$1 i
    shift
    for ((i = 0; i < DISPLAY_WAIT * 10; i++)); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

display_fail() {
    DISPLAY_ERROR="$1: $(tail -n 5 "$2" 2>/dev/null | tr '\n' ' ')"
    return 1
}

# Starts an Xvfb of SIZE; prints its display name (":N") into the variable named by $3.
display_start_xvfb() {
    local logs=$1 size=$2 result=$3 log
    log="$logs/xvfb-${#DISPLAY_PIDS[@]}.log"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset \
        3>"$log.display" >"$log" 2>&1 &
    DISPLAY_PIDS+=($!)
    display_wait_for $! grep -q '^[0-9][0-9]*$' "$log.display" ||
        { display_fail "Xvfb did not start" "$log"; return 1; }
    printf -v "$result" ':%s' "$(head -n 1 "$log.display")"
}

display_has_wm() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

display_start_openbox() {
    local logs=$1
    openbox --sm-disable >"$logs/openbox.log" 2>&1 &
    DISPLAY_PIDS+=($!)
    display_wait_for $! display_has_wm || display_fail "openbox did not start" "$logs/openbox.log"
}

# The renderer option of this Weston: --renderer from Weston 12 on, --use-pixman before.
display_weston_renderer() {
    if weston --help 2>&1 | grep -q -- '--renderer'; then
        echo --renderer=pixman
    else
        echo --use-pixman
    fi
}

# Starts Weston of SIZE on its own Xvfb, with more options; sets WAYLAND_DISPLAY once its
# socket is there.
display_start_weston() {
    local logs=$1 size=$2 host
    shift 2
    local socket="velmorin-wayland-$$"
    display_start_xvfb "$logs" "$size" host || return 1
    DISPLAY_SCREEN=$host
    # No panel and no launchers that a stray click could start, no screen lock.
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' \
        >"$logs/weston.ini"
    DISPLAY=$host weston --backend=x11-backend.so "$(display_weston_renderer)" \
        --width="${size%x*}" --height="${size#*x}" --socket="$socket" \
        --config="$logs/weston.ini" --log="$logs/weston.log" "$@" >"$logs/weston.out" 2>&1 &
    DISPLAY_PIDS+=($!)
    display_wait_for $! test -S "$XDG_RUNTIME_DIR/$socket" ||
        { display_fail "Weston did not start" "$logs/weston.log"; return 1; }
    export WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland
}

display_xwayland_announced() {
    grep -q 'xserver listening on display :[0-9]' "$1"
}

# Weston starts Xwayland on the first X connection; its window manager is there once the
# root window names it.
display_start_xwayland() {
    local logs=$1 size=$2
    display_start_weston "$logs" "$size" --xwayland || return 1
    local weston=${DISPLAY_PIDS[-1]}
    display_wait_for "$weston" display_xwayland_announced "$logs/weston.log" ||
        { display_fail "Weston did not start Xwayland" "$logs/weston.log"; return 1; }
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$logs/weston.log" |
        tail -n 1)
    export DISPLAY
    display_wait_for "$weston" display_has_wm ||
        display_fail "Xwayland or Weston's X window manager did not start" "$logs/weston.log"
}

display_start() {
    local kind=$1 logs=$2 size=${3:-1280x800} name
    DISPLAY_ERROR=""
    DISPLAY_SCREEN=""
    unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        mkdir -p "$logs/runtime" && chmod 700 "$logs/runtime"
        export XDG_RUNTIME_DIR="$logs/runtime"
    fi
    case $kind in
    x11 | x11-wm)
        display_start_xvfb "$logs" "$size" name || return 1
        export DISPLAY=$name XDG_SESSION_TYPE=x11
        DISPLAY_SCREEN=$name
        [ "$kind" = x11 ] || display_start_openbox "$logs"
        ;;
    xwayland)
        display_start_xwayland "$logs" "$size"
        ;;
    wayland)
        display_start_weston "$logs" "$size"
        ;;
    *)
        DISPLAY_ERROR="unknown kind of display '$kind'"
        return 1
        ;;
    esac
}
