# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktops that users run, each headless with its Xwayland, for the end-to-end runs:
# GNOME Shell, KWin and sway. Sourced after display.sh, whose process list (DISPLAY_PIDS,
# ended by display_stop) and bounded waits it uses. GNOME Shell and KWin answer on the
# session bus (screenshots, window lists), so the private bus must be up before they start.
#
#   desktop_start NAME LOG-FOLDER WIDTHxHEIGHT [SCALE]
#     NAME is gnome-shell, kwin or sway; the screen is WIDTHxHEIGHT logical pixels, at SCALE
#     (a fraction too: 1.5). Exports WAYLAND_DISPLAY, DISPLAY (Xwayland's), XAUTHORITY where
#     Xwayland wants one and XDG_SESSION_TYPE=wayland, once Xwayland answers; sets DESKTOP
#     and DESKTOP_SCALE. Returns 1 with DISPLAY_ERROR set when the desktop does not come up
#     in time.
#   desktop_screenshot OUT.png
#     The whole screen, in the screen's own pixels, through the compositor.
#   desktop_windows
#     The compositor's windows, one a line: X Y WIDTH HEIGHT TITLE (logical pixels, frame
#     included).
#   desktop_pointer_to X Y
#     Moves the pointer to X Y (logical pixels) on sway and GNOME Shell, which run without a
#     pointer of their own: on sway through a virtual pointer (VELMORIN_VIRTUAL_POINTER,
#     tests/e2e/virtual_pointer.cpp), started at the first move and kept for the rest of the
#     run (DESKTOP_POINTER_PID); on GNOME Shell through the pointer of its extension.

DESKTOP=""
DESKTOP_SCALE=1
DESKTOP_SIZE=""
DESKTOP_POINTER_PID=""
DESKTOP_LOG=""
DESKTOP_USER=() # how to run a command as the compositor's user, when that is not ours
DESKTOP_HELPER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/desktop.py"

desktop_start() {
    local name=$1 logs=$2 size=$3 scale=${4:-1}
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
    # shellcheck disable=SC2034 # the scale is read by the checks of the screen
    DESKTOP=$name DESKTOP_SCALE=$scale DESKTOP_SIZE=$size
    # Software rendering on a shared machine: one rendering thread.
    export LP_NUM_THREADS=1 XDG_SESSION_TYPE=wayland
    # The folder of X's sockets, which a booted system makes (KWin 6 wants it there; in a
    # bare container nothing has made it).
    [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix ||
        { display_fail "no folder /tmp/.X11-unix for Xwayland's sockets" /dev/null; return 1; }
    case $name in
    gnome-shell) desktop_start_gnome_shell "$logs" "$size" "$scale" ;;
    kwin) desktop_start_kwin "$logs" "$size" "$scale" ;;
    sway) desktop_start_sway "$logs" "$size" "$scale" ;;
    *) display_fail "unknown desktop '$name'" /dev/null; return 1 ;;
    esac || return 1
    desktop_find_xwayland || return 1
    # An Xwayland without an authority file lets in its own user only: sway's, nobody, when
    # this runs as root.
    [ -z "${DESKTOP_USER[*]}" ] || "${DESKTOP_USER[@]}" xhost +si:localuser:root >/dev/null ||
        display_fail "xhost could not let root into sway's Xwayland" "$DESKTOP_LOG"
}

# WIDTHxHEIGHT times SCALE, rounded: the screen in its own pixels.
desktop_pixels() {
    awk -v size="$1" -v scale="$2" 'BEGIN {
        split(size, wh, "x"); printf "%dx%d", wh[1] * scale + 0.5, wh[2] * scale + 0.5 }'
}

# The compositor's Wayland socket in FOLDER, once it is there: sets WAYLAND_DISPLAY to it.
desktop_socket_in() {
    local socket
    for socket in "$1"/wayland-*; do
        [ -S "$socket" ] || continue
        export WAYLAND_DISPLAY=$socket
        return 0
    done
    return 1
}

# Every compositor here writes the lock file of Xwayland's display with its own process id,
# and listens there itself (Xwayland may start only when the first X client comes): the
# display whose lock names the compositor is its Xwayland's.
desktop_x_display_of() {
    local pid=$1 lock number
    for lock in /tmp/.X*-lock; do
        [ -e "$lock" ] || continue
        number=${lock#/tmp/.X}
        number=${number%-lock}
        if [ "$(tr -dc '0-9' <"$lock" 2>/dev/null)" = "$pid" ]; then
            export DISPLAY=":$number"
            return 0
        fi
    done
    return 1
}

desktop_x_answers() {
    timeout 5 "${DESKTOP_USER[@]}" xdpyinfo >/dev/null 2>&1
}

desktop_find_xwayland() {
    local pid=${DISPLAY_PIDS[-1]}
    display_wait_for "$pid" desktop_x_display_of "$pid" ||
        { display_fail "$DESKTOP opened no X display for Xwayland" "$DESKTOP_LOG"; return 1; }
    # GNOME Shell and KWin 6 write an authority file for their Xwayland; KWin 5 and sway none.
    desktop_xauthority_in "$XDG_RUNTIME_DIR" '.mutter-Xwaylandauth.*' ||
        desktop_xauthority_in "$XDG_RUNTIME_DIR" 'xauth_*'
    display_wait_for "$pid" desktop_x_answers ||
        display_fail "Xwayland of $DESKTOP does not answer on $DISPLAY" "$DESKTOP_LOG"
}

desktop_screenshot() {
    case $DESKTOP in
    sway) timeout 20 grim "$1" ;;
    *) timeout 30 /usr/bin/python3 "$DESKTOP_HELPER" shot "$DESKTOP" "$1" ;;
    esac
}

desktop_windows() {
    case $DESKTOP in
    sway) timeout 10 swaymsg -t get_tree | /usr/bin/python3 "$DESKTOP_HELPER" sway-windows ;;
    kwin) timeout 20 /usr/bin/python3 "$DESKTOP_HELPER" kwin-windows "$DESKTOP_LOG" ;;
    gnome-shell) timeout 10 /usr/bin/python3 "$DESKTOP_HELPER" gnome-windows ;;
    *) return 1 ;;
    esac
}

desktop_pointer_to() {
    local answer
    if [ "$DESKTOP" = gnome-shell ]; then
        timeout 10 /usr/bin/python3 "$DESKTOP_HELPER" gnome-pointer "$1" "$2"
        return
    fi
    if [ -z "$DESKTOP_POINTER_PID" ]; then
        [ -x "${VELMORIN_VIRTUAL_POINTER:-}" ] || return 1
        # Sets DESKTOP_POINTER (its standard output and input) and DESKTOP_POINTER_PID.
        coproc DESKTOP_POINTER { "$VELMORIN_VIRTUAL_POINTER"; }
        DISPLAY_PIDS+=("$DESKTOP_POINTER_PID")
    fi
    echo "$1 $2 ${DESKTOP_SIZE%x*} ${DESKTOP_SIZE#*x}" >&"${DESKTOP_POINTER[1]}" &&
        read -r -t 5 answer <&"${DESKTOP_POINTER[0]}" && [ "$answer" = ok ]
}

# sway refuses to run as root: as root, it runs as nobody, in a runtime folder of its own
# (the program, still root, reaches its sockets all the same).
desktop_start_sway() {
    local logs=$1 size=$2 scale=$3 runtime=$1/sway-runtime
    mkdir -m 700 "$runtime"
    if [ "$(id -u)" = 0 ]; then
        chmod o+x "$logs"
        chown 65534:65534 "$runtime"
        DESKTOP_USER=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    # The output's mode is in its own pixels; the scale divides it into the logical screen.
    printf 'output HEADLESS-1 mode --custom %s position 0 0 scale %s\nxwayland enable\n' \
        "$(desktop_pixels "$size" "$scale")" "$scale" >"$logs/sway.conf"
    DESKTOP_LOG=$logs/sway.log
    env XDG_RUNTIME_DIR="$runtime" HOME="$runtime" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${DESKTOP_USER[@]}" sway -c "$logs/sway.conf" >"$DESKTOP_LOG" 2>&1 &
    DISPLAY_PIDS+=($!)
    display_wait_for $! desktop_socket_in "$runtime" ||
        { display_fail "sway did not start" "$DESKTOP_LOG"; return 1; }
    SWAYSOCK=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
    export SWAYSOCK
}

# The packaged kwin_wayland carries a file capability that a container may refuse at exec:
# then a plain copy runs, still named kwin_wayland (KWin's own platform plugin wants that).
desktop_start_kwin() {
    local logs=$1 size=$2 scale=$3 kwin
    kwin=$(command -v kwin_wayland)
    if ! timeout 20 "$kwin" --version >/dev/null 2>&1; then
        mkdir "$logs/kwin" && cp "$kwin" "$logs/kwin/kwin_wayland" && kwin=$logs/kwin/kwin_wayland
    fi
    DESKTOP_LOG=$logs/kwin.log
    desktop_kwin_output_config "$(desktop_pixels "$size" "$scale")" "$scale"
    # Screenshots without asking; the messages of scripts (the window list) in the log.
    env KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 QT_LOGGING_RULES='kwin_scripting=true' \
        "$kwin" --virtual --xwayland --socket "velmorin-kwin-$$" --width "${size%x*}" \
        --height "${size#*x}" --scale "$scale" --no-lockscreen --no-global-shortcuts \
        >"$DESKTOP_LOG" 2>&1 &
    DISPLAY_PIDS+=($!)
    display_wait_for $! test -S "$XDG_RUNTIME_DIR/velmorin-kwin-$$" ||
        { display_fail "KWin did not start" "$DESKTOP_LOG"; return 1; }
    export WAYLAND_DISPLAY="velmorin-kwin-$$"
}

# KWin 6 gives its virtual output the scale of its own output settings, not --scale (which
# only sizes the output): the settings are written first, for an output of PIXELS at SCALE.
# KWin 5 keeps its settings elsewhere and takes --scale.
desktop_kwin_output_config() {
    local config=${XDG_CONFIG_HOME:-$HOME/.config}
    mkdir -p "$config"
    cat >"$config/kwinoutputconfig.json" <<JSON
[
    {"name": "outputs", "data": [{"connectorName": "Virtual-0", "scale": $2,
        "mode": {"width": ${1%x*}, "height": ${1#*x}, "refreshRate": 60000}}]},
    {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true,
        "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}
]
JSON
}

desktop_xauthority_in() {
    local file
    file=$(find "$1" -maxdepth 1 -name "$2" -print -quit)
    [ -n "$file" ] && export XAUTHORITY=$file
}

desktop_gnome_shell_up() {
    desktop_socket_in "$XDG_RUNTIME_DIR" &&
        [ -n "$(timeout 5 /usr/bin/python3 "$DESKTOP_HELPER" overview 2>/dev/null)" ]
}

# Whether the overview is hidden; while it is shown, Escape is typed for the next look.
desktop_overview_hidden() {
    [ "$(timeout 5 /usr/bin/python3 "$DESKTOP_HELPER" overview 2>/dev/null)" = hidden ] &&
        return 0
    timeout 10 /usr/bin/python3 "$DESKTOP_HELPER" escape >/dev/null 2>&1
    return 1
}

# GNOME Shell tells no program outside it where its windows are: an extension of ours, in
# the session's own data folder and turned on in its settings, lists them on the bus.
desktop_gnome_extension() {
    local version
    version=$(gnome-shell --version 2>/dev/null | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
    [ -n "$version" ] &&
        /usr/bin/python3 "$DESKTOP_HELPER" gnome-extension \
            "${XDG_DATA_HOME:-$HOME/.local/share}/gnome-shell/extensions" "$version" \
            >"$1/gnome-extension.log" 2>&1 &&
        timeout 10 gsettings set org.gnome.shell enabled-extensions "['windows@velmorin']"
}

# A setting written only where the desktop's schema still has the key: mutter 51 no longer
# has experimental-features, which older ones need for fractional scales.
desktop_setting_if_known() {
    local schema=$1 key=$2 value=$3 keys
    keys=$(timeout 10 gsettings list-keys "$schema") || return 1
    grep -q -x -F -- "$key" <<<"$keys" || return 0
    timeout 10 gsettings set "$schema" "$key" "$value"
}

# GNOME Shell stops without a system bus where systemd's seats are: a private bus stands in.
# Its settings are written to the session's own dconf before it starts: no notification
# banners (nothing would dismiss them), no hot corner (GNOME Shell 50 opens its overview when
# the test's pointer first appears, at the top left), fractional scales allowed. Its monitor is then set to
# the scale as the display settings do it, over mutter's DisplayConfig interface. It opens
# on its overview, as after a login; a user leaves that with Escape, typed here through its
# remote-desktop interface.
desktop_start_gnome_shell() {
    local logs=$1 size=$2 scale=$3 pid
    dbus-daemon --session --nofork --nosyslog --address="unix:path=$logs/system-bus" \
        >"$logs/system-bus.log" 2>&1 &
    DISPLAY_PIDS+=($!)
    if ! desktop_gnome_extension "$logs" ||
        ! timeout 10 gsettings set org.gnome.desktop.notifications show-banners false ||
        ! timeout 10 gsettings set org.gnome.desktop.interface enable-hot-corners false ||
        ! desktop_setting_if_known org.gnome.mutter experimental-features \
            "['scale-monitor-framebuffer']"; then
        display_fail "GNOME Shell's settings could not be written" "$logs/gnome-extension.log"
        return 1
    fi
    DESKTOP_LOG=$logs/gnome-shell.log
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$logs/system-bus" gnome-shell --headless --wayland \
        --virtual-monitor "$(desktop_pixels "$size" "$scale")" >"$DESKTOP_LOG" 2>&1 &
    pid=$!
    DISPLAY_PIDS+=("$pid")
    display_wait_for "$pid" desktop_gnome_shell_up ||
        { display_fail "GNOME Shell did not start" "$DESKTOP_LOG"; return 1; }
    # Its start ends with the overview shown: only then can it be left.
    display_wait_for "$pid" grep -q 'GNOME Shell started at' "$DESKTOP_LOG" ||
        { display_fail "GNOME Shell did not finish starting" "$DESKTOP_LOG"; return 1; }
    [ "$scale" = 1 ] || timeout 20 /usr/bin/python3 "$DESKTOP_HELPER" gnome-scale "$scale" \
        >"$logs/gnome-scale.log" 2>&1 ||
        { display_fail "GNOME Shell did not take the scale $scale" "$logs/gnome-scale.log"; return 1; }
    display_wait_for "$pid" desktop_overview_hidden ||
        display_fail "GNOME Shell stays in its overview" "$DESKTOP_LOG"
}
