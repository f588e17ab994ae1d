# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private display server for the scripts that drive Velmorin on a real one, and its cleanup.
# Sourced, not run. Nothing of the developer's own session is used or touched.
#
#   display_start KIND LOG-FOLDER [WIDTHxHEIGHT [SCALE]]     (default 1280x800, scale 1)
#     KIND is one of
#       x11        Xvfb alone
#       x11-wm     Xvfb with openbox managing its windows
#       xwayland   a Wayland session with X reachable, as GNOME or KDE give: Weston with its
#                  Xwayland; WAYLAND_DISPLAY and DISPLAY are both set
#       wayland    a Wayland session without X: Weston alone; DISPLAY is unset
#     SCALE is the scale of Weston's output (whole numbers; Weston has no fractions): the
#     screen is then WIDTHxHEIGHT logical pixels, SCALE times as many real ones.
#     Exports DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE to match, and XDG_RUNTIME_DIR (a
#     private folder in LOG-FOLDER) when it is not set. Sets DISPLAY_SCREEN to the X display
#     whose root window shows the whole screen, for screenshots. Returns 1 with DISPLAY_ERROR
#     set when a server does not come up in time.
#   display_stop
#     Ends what display_start started, newest first, each by its process id; bounded.
#   display_lost
#     Prints the process id of the first server display_start started that has ended since
#     (crashed, most likely); returns 1 while every one still runs.
#
# Weston runs on its X11 backend, inside an Xvfb of its own that serves as its screen,
# keyboard and pointer: that gives the compositor a seat, without which it activates no
# window and so no program ever holds the keyboard focus. Its headless backend has no seat
# at all (Weston 10 offers no option for one). The Xvfb is no client's display: programs see
# only WAYLAND_DISPLAY, and DISPLAY when Xwayland is there.
#
# Weston 10 (Debian 12) and 14 (Debian 13) differ in how the renderer is chosen; both
# accept the backend by its file name and --xwayland.
#
# Display numbers: an X server started here takes a number from 100 up (the compositors' own
# Xwayland servers take the lowest ones) that is free by every measure
# (no lock file /tmp/.X<N>-lock, no socket /tmp/.X11-unix/X<N>, no abstract socket of that
# name in /proc/net/unix), named on its command line and without -displayfd, with which
# Xvfb writes no lock file (Weston 10 then puts its Xwayland on the same number). A server that lost the number to another one started at the same
# moment exits, and the next free number is tried. Once up, the lock file must hold the pid
# of the server started here, and Xwayland's display must show Weston's window manager: any
# other server there fails the start rather than the test that would meet it.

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

# The ids of the processes, this shell aside, whose environment holds VARIABLE=VALUE: a tag
# that a daemon started here hands down to every process it starts.
display_tagged_processes() {
    local tag="$1=$2" environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = "$$" ] && continue
        if grep -qzxF "$tag" "$environ" 2>/dev/null; then
            printf '%s\n' "$pid"
        fi
    done
}

display_stop() {
    local i
    for ((i = ${#DISPLAY_PIDS[@]} - 1; i >= 0; i--)); do
        display_stop_process "${DISPLAY_PIDS[$i]}"
    done
    DISPLAY_PIDS=()
}

display_lost() {
    local pid
    for pid in "${DISPLAY_PIDS[@]}"; do
        # Ended: reaped already, or a zombie that the shell has yet to reap.
        if [ ! -e "/proc/$pid" ] ||
            [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" = Z ]; then
            echo "$pid"
            return 0
        fi
    done
    return 1
}

# Runs "$@" every 0.1 s until it succeeds, for at most DISPLAY_WAIT seconds, while process
# PID lives.
display_wait_for() {
    local pid=$1 end=$((SECONDS + DISPLAY_WAIT))
    shift
    # Bounded in time, whatever each look takes (a look may wait seconds for an answer).
    while [ "$SECONDS" -lt "$end" ]; do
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

# Whether X display number N is free by every measure.
display_number_free() {
    local number=$1
    [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ] &&
        ! awk -v name="@/tmp/.X11-unix/X$number" '$NF == name { found = 1 } END { exit !found }' \
            /proc/net/unix
}

# Whether the lock file of display number N names process PID.
display_number_held_by() {
    [ "$( { tr -d ' \n' <"/tmp/.X$1-lock"; } 2>/dev/null)" = "$2" ]
}

# Whether display number N is held by process PID and answers.
display_number_answers() {
    display_number_held_by "$1" "$2" && xdpyinfo -display ":$1" >/dev/null 2>&1
}

# Starts an Xvfb of SIZE on a free display number; prints its name (":N") into the variable
# named by $3.
display_start_xvfb() {
    local logs=$1 size=$2 result=$3 log number pid
    log="$logs/xvfb-${#DISPLAY_PIDS[@]}.log"
    # From 100 up: a compositor's own Xwayland (mutter's, KWin's, sway's, Weston's) takes the
    # lowest number free, and one starting at the same moment as this Xvfb could take the
    # number the Xvfb is taking, its clients then reaching the Xvfb. The fault run with no
    # display holds 900.
    for ((number = 100; number < 900; number++)); do
        display_number_free "$number" || continue
        Xvfb ":$number" -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset >"$log" 2>&1 &
        pid=$!
        if display_wait_for "$pid" display_number_answers "$number" "$pid"; then
            DISPLAY_PIDS+=("$pid")
            printf -v "$result" ':%s' "$number"
            return 0
        fi
        if kill -0 "$pid" 2>/dev/null; then
            display_stop_process "$pid"
            display_fail "Xvfb did not start on display :$number" "$log"
            return 1
        fi
        # Taken by another server in the meantime: the next number.
        wait "$pid" 2>/dev/null
    done
    display_fail "no free X display number for Xvfb" "$log"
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

# Starts Weston of SIZE (logical pixels) at SCALE on its own Xvfb, with more options; sets
# WAYLAND_DISPLAY once its socket is there.
display_start_weston() {
    local logs=$1 size=$2 scale=$3 host
    shift 3
    local socket="velmorin-wayland-$$" suffix=0
    while [ -e "$XDG_RUNTIME_DIR/$socket" ] || [ -e "$XDG_RUNTIME_DIR/$socket.lock" ]; do
        suffix=$((suffix + 1))
        socket="velmorin-wayland-$$-$suffix"
    done
    display_start_xvfb "$logs" "$((${size%x*} * scale))x$((${size#*x} * scale))" host || return 1
    DISPLAY_SCREEN=$host
    # No panel and no launchers that a stray click could start, no screen lock.
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' \
        >"$logs/weston.ini"
    DISPLAY=$host weston --backend=x11-backend.so "$(display_weston_renderer)" \
        --width="${size%x*}" --height="${size#*x}" --scale="$scale" --socket="$socket" \
        --config="$logs/weston.ini" --log="$logs/weston.log" "$@" >"$logs/weston.out" 2>&1 &
    DISPLAY_PIDS+=($!)
    display_wait_for $! test -S "$XDG_RUNTIME_DIR/$socket" ||
        { display_fail "Weston did not start" "$logs/weston.log"; return 1; }
    export WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland
}

# Whether the window manager of the X server on DISPLAY is Weston's own (which runs only in
# its Xwayland); the first connection starts Xwayland.
display_has_weston_wm() {
    local window
    window=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$window" ] && xprop -id "$window" _NET_WM_NAME 2>/dev/null | grep -qF '"Weston WM"'
}

display_xwayland_announced() {
    grep -q 'xserver listening on display :[0-9]' "$1"
}

# Weston starts Xwayland on the first X connection; its window manager is there once the
# root window names it, and the display is Weston's when that manager is Weston's own.
display_start_xwayland() {
    local logs=$1 size=$2 scale=$3
    display_start_weston "$logs" "$size" "$scale" --xwayland || return 1
    local weston=${DISPLAY_PIDS[-1]}
    display_wait_for "$weston" display_xwayland_announced "$logs/weston.log" ||
        { display_fail "Weston did not start Xwayland" "$logs/weston.log"; return 1; }
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$logs/weston.log" |
        tail -n 1)
    export DISPLAY
    display_number_held_by "${DISPLAY#:}" "$weston" ||
        { display_fail "the lock file of display $DISPLAY is not Weston's" "$logs/weston.log"; return 1; }
    display_wait_for "$weston" display_has_weston_wm ||
        display_fail "display $DISPLAY shows no Weston window manager: Xwayland did not start, or another X server holds the display without a lock file" \
            "$logs/weston.log"
}

display_start() {
    local kind=$1 logs=$2 size=${3:-1280x800} scale=${4:-1} name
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
        display_start_xwayland "$logs" "$size" "$scale"
        ;;
    wayland)
        display_start_weston "$logs" "$size" "$scale"
        ;;
    *)
        DISPLAY_ERROR="unknown kind of display '$kind'"
        return 1
        ;;
    esac
}

# Moves Weston's pointer to X Y, logical pixels of its screen at SCALE, through its Xvfb.
# Weston 10's X11 backend passes each motion on as a step from the one before, which the edges
# of its screen stop: the pointer Xvfb starts with in the middle of the screen, Weston's own at
# its corner, the two disagree until both are driven into the same corner, far side first.
weston_pointer_to() {
    local x=$1 y=$2 scale=$3
    if [ -z "${WESTON_POINTER_MET:-}" ]; then
        DISPLAY=$DISPLAY_SCREEN xdotool mousemove 100000 100000 mousemove 0 0 || return 1
        WESTON_POINTER_MET=1
    fi
    DISPLAY=$DISPLAY_SCREEN xdotool mousemove $((x * scale)) $((y * scale))
}
