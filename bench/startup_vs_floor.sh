#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Velmorin against the toolkit's floor, side by side in one run, on a private X display.
#
# Three programs run in turn, N times each, the order rotating from round to round:
#   floor_window   a bare frameless window of the same size and place painting the same picture
#   floor_widgets  the same with as many flat widgets as the poem sheet has, in its fonts, no logic
#   velmorin       the program itself
# and for each the script measures
#   start-up       exec to the first painted frame, seen from outside (bench/first_frame reads
#                  probe pixels back from the screen until they show the settled window)
#   CPU at frame   CPU time of the program (all threads) when that frame was seen
#   peak RSS       VmHWM once the window is shown and has settled
#   CPU per key    letter keys typed into the focused box (the title), through xdotool
#   CPU per Tab    Tabs through boxes that all hold text (title and 32 lines)
# then prints medians and the ratio velmorin / floor_widgets against the goals.
#
# Usage: bash bench/startup_vs_floor.sh [RUNS]        (from the repository root or anywhere)
#   RUNS       rounds per program (default 15; also from the environment)
#   KEYS       letter keys per run (default 200)
#   TABS       Tabs per run (default 32)
#   BUILD_DIR  build directory (default build/bench-dev; configured RelWithDebInfo and built
#              here when the programs are missing or out of date)
#
# Debian packages it needs (installed when missing, as scripts/run.sh does):
#   xvfb openbox xdotool x11-utils libx11-dev cmake ninja-build g++ qt6-base-dev
set -euo pipefail

REQUIRED_PACKAGES=(xvfb openbox xdotool x11-utils libx11-dev cmake ninja-build g++ qt6-base-dev)

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"
source "$ROOT/tests/support/display.sh"
RUNS=${1:-${RUNS:-15}}
KEYS=${KEYS:-200}
TABS=${TABS:-32}
BUILD_DIR=${BUILD_DIR:-$ROOT/build/bench-dev}

ensure_packages "${REQUIRED_PACKAGES[@]}"
[[ $RUNS =~ ^[1-9][0-9]*$ && $KEYS =~ ^[1-9][0-9]*$ && $TABS =~ ^[1-9][0-9]*$ ]] || {
    echo "RUNS, KEYS and TABS must be positive whole numbers" >&2
    exit 2
}

# --- build -------------------------------------------------------------------------------
if [[ ! -f $BUILD_DIR/build.ninja ]]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD_DIR" --target velmorin floor_window floor_widgets first_frame >/dev/null

declare -A PROGRAM=(
    [floor_window]=$BUILD_DIR/bench/floor_window
    [floor_widgets]=$BUILD_DIR/bench/floor_widgets
    [velmorin]=$BUILD_DIR/velmorin
)
NAMES=(floor_window floor_widgets velmorin)
FIRST_FRAME=$BUILD_DIR/bench/first_frame

# The window: 874 × 705 at (263, 13). Probes, in window coordinates, on spots that the first
# frame already shows as it stays (no text cursor, no focus frame): the picture at the top
# left, the bottom and the right edge, and the inside of verse lines 1 and 32 (the picture in
# floor_window).
WINDOW=263,13,874,705
# Each probe is one argument, X,Y.
# shellcheck disable=SC2054
PROBES=(--probe 10,10 --probe 343,86 --probe 785,614 --probe 600,660 --probe 860,350)

# --- private display ---------------------------------------------------------------------
WORK=$(mktemp -d /tmp/velmorin-startup.XXXXXX)
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR=$WORK/runtime
HELPER_PID=
APP_PID=
cleanup() {
    [[ -n $APP_PID ]] && kill "$APP_PID" 2>/dev/null
    [[ -n $HELPER_PID ]] && kill "$HELPER_PID" 2>/dev/null
    display_stop
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

display_start x11-wm "$WORK" 1280x1024 || { echo "$DISPLAY_ERROR" >&2; exit 1; }

# Every program gets the same small, explicit environment. There is no session bus: each of
# the three looks for one for accessibility, fails and goes on alike.
run_env=(env -i "DISPLAY=$DISPLAY" "HOME=$HOME" "PATH=$PATH" LANG=C.UTF-8
         "XDG_RUNTIME_DIR=$WORK/runtime" QT_QPA_PLATFORM=xcb)

# --- measuring ---------------------------------------------------------------------------
# CPU time of all threads of a process, in microseconds (nanosecond schedstat accounting).
cpu_us() {
    awk '{ s += $1 } END { printf "%d\n", s / 1000 }' /proc/"$1"/task/*/schedstat
}

# Returns once the program has used under 0.3 ms of CPU in 100 ms (at most 3 s).
wait_quiet() {
    local pid=$1 before after
    sleep 0.2
    for _ in $(seq 30); do
        before=$(cpu_us "$pid")
        sleep 0.1
        after=$(cpu_us "$pid")
        ((after - before < 300)) && return
    done
}

# Waits until the program's window is the active one, activating it if the window manager
# has not (keys from xdotool go to the focused window).
wait_active() {
    local pid=$1 active window
    for _ in $(seq 40); do
        active=$(xdotool getactivewindow getwindowpid 2>/dev/null || true)
        [[ $active == "$pid" ]] && return 0
        sleep 0.05
    done
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [[ -n $window ]] && xdotool windowactivate --sync "$window" 2>/dev/null
    active=$(xdotool getactivewindow getwindowpid 2>/dev/null || true)
    [[ $active == "$pid" ]] || { echo "the window of pid $pid never became active" >&2; return 1; }
}

# The texts typed: KEYS letters for the title, then four letters in each verse line.
letters=$(printf 'yucedagbasindasiirhecevezni%.0s' $(seq $((KEYS / 27 + 1))))
TITLE_TEXT=${letters:0:$KEYS}
# One typed text: a Tab character is typed as the Tab key, so this walks from the title
# through lines 1–32, writing in each.
FILL_TEXT=$(printf '\tdize%.0s' $(seq 32))
tab_args=(key --delay 40)
for _ in $(seq "$TABS"); do
    tab_args+=(Tab)
done

# The settled frame of each program, against which first frames are recognised; also checks
# that the window stands where the probes expect it.
make_reference() {
    local name=$1
    "${run_env[@]}" "$FIRST_FRAME" --reference "$WORK/ref.$name" --window "$WINDOW" \
        "${PROBES[@]}" --settle-ms 1500 -- "${PROGRAM[$name]}" >"$WORK/ref.$name.out" 2>/dev/null &
    HELPER_PID=$!
    local geometry=
    for _ in $(seq 100); do
        geometry=$(xwininfo -root -children 2>/dev/null | grep -F '874x705+263+13' || true)
        [[ -n $geometry ]] && break
        sleep 0.05
    done
    wait "$HELPER_PID" || { echo "$name: no reference frame" >&2; exit 1; }
    HELPER_PID=
    [[ -n $geometry ]] || { echo "$name: no 874x705 window at (263,13)" >&2; exit 1; }
}

# One run of one program; appends "first_frame_us cpu_frame_us hwm_kib keys_cpu_us
# tabs_cpu_us diff_pixels" to $WORK/results.<name>.
run_once() {
    local name=$1 out=$WORK/run.out line pid
    : >"$out"
    "${run_env[@]}" "$FIRST_FRAME" --expect "$WORK/ref.$name" --window "$WINDOW" \
        "${PROBES[@]}" -- "${PROGRAM[$name]}" >"$out" 2>"$WORK/run.err" &
    HELPER_PID=$!
    for _ in $(seq 600); do
        grep -q '^pid=' "$out" && break
        kill -0 "$HELPER_PID" 2>/dev/null || break
        sleep 0.05
    done
    line=$(grep '^pid=' "$out" || true)
    [[ -n $line ]] || { echo "$name: no first frame" >&2; cat "$WORK/run.err" >&2; exit 1; }
    local -A f
    for field in $line; do f[${field%%=*}]=${field#*=}; done
    pid=${f[pid]}
    APP_PID=$pid

    wait_quiet "$pid"
    local hwm
    hwm=$(awk '/^VmHWM:/ { print $2 }' /proc/"$pid"/status)

    wait_active "$pid"
    local c0 c1 c2 c3
    c0=$(cpu_us "$pid")
    xdotool type --delay 8 "$TITLE_TEXT"
    wait_quiet "$pid"
    c1=$(cpu_us "$pid")

    xdotool type --delay 15 "$FILL_TEXT"
    wait_quiet "$pid"

    c2=$(cpu_us "$pid")
    xdotool "${tab_args[@]}"
    wait_quiet "$pid"
    c3=$(cpu_us "$pid")

    kill "$pid"
    wait "$HELPER_PID" || true
    APP_PID=
    HELPER_PID=
    echo "${f[first_frame_us]} ${f[cpu_first_frame_us]} $hwm $((c1 - c0)) $((c3 - c2))" \
        "${f[diff_pixels]}" >>"$WORK/results.$name"
}

LOAD_BEFORE=$(cut -d ' ' -f 1-3 /proc/loadavg)
echo "Velmorin against the floor: $RUNS rounds, $KEYS keys and $TABS Tabs per run, display $DISPLAY"
for name in "${NAMES[@]}"; do
    make_reference "$name"
done
for round in $(seq "$RUNS"); do
    for k in 0 1 2; do
        name=${NAMES[$(((round + k) % 3))]}
        run_once "$name"
    done
    printf '\r  round %d/%d' "$round" "$RUNS" >&2
done
echo >&2

# --- report ------------------------------------------------------------------------------
# median NAME COLUMN
median() {
    awk -v c="$2" '{ print $c }' "$WORK/results.$1" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Median over rounds of velmorin / floor_widgets within the same round (each round ran both
# one after the other, so slow spells of the machine weigh on both alike).
paired_ratio() {
    paste -d ' ' "$WORK/results.floor_widgets" "$WORK/results.velmorin" |
        awk -v c="$1" '{ n = NF / 2; if ($c > 0) print $(c + n) / $c }' | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# row LABEL COLUMN SCALE GOAL
row() {
    local label=$1 column=$2 scale=$3 goal=$4 values=() name
    for name in "${NAMES[@]}"; do
        values+=("$(median "$name" "$column")")
    done
    awk -v l="$label" -v a="${values[0]}" -v b="${values[1]}" -v c="${values[2]}" \
        -v p="$(paired_ratio "$column")" -v s="$scale" -v g="$goal" 'BEGIN {
            r = b > 0 ? c / b : 0
            verdict = g == "" ? "" : (r <= g ? sprintf("<= %.2f  met", g) : sprintf("<= %.2f  NOT met", g))
            printf "%-24s | %12.2f | %13.2f | %9.2f | %13.3f | %6.3f | %s\n", l, a / s, b / s, c / s, r, p, verdict
        }'
}

echo
printf '%-24s | %12s | %13s | %9s | %13s | %6s | %s\n' metric floor_window floor_widgets velmorin \
    "velmorin /" "paired" "goal"
printf '%-24s | %12s | %13s | %9s | %13s | %6s |\n' "" "" "" "" "floor_widgets" ""
printf '%s\n' "-------------------------+--------------+---------------+-----------+---------------+--------+----------------"
row "start-up to frame (ms)" 1 1000 1.15
row "CPU to first frame (ms)" 2 1000 ""
row "peak RSS (MiB)" 3 1024 1.15
row "CPU per key (us)" 4 "$KEYS" 1.2
row "CPU per Tab (us)" 5 "$TABS" 2
echo
echo "Medians of $RUNS runs each. \"velmorin / floor_widgets\" divides the medians; \"paired\" is the"
echo "median of the ratios within each round. Keys went to a plain line edit in floor_widgets and"
echo "to the bare window (no text box) in floor_window."
echo "Pixels still differing from the settled frame just after the first frame (median):" \
     "$(median floor_window 6) / $(median floor_widgets 6) / $(median velmorin 6)"
echo "Load average before / after: $LOAD_BEFORE / $(cut -d ' ' -f 1-3 /proc/loadavg)"
RAW=$BUILD_DIR/startup_vs_floor.runs.txt
{
    echo "# program first_frame_us cpu_first_frame_us vmhwm_kib keys_cpu_us tabs_cpu_us diff_pixels"
    echo "# keys per run: $KEYS, Tabs per run: $TABS"
    for name in "${NAMES[@]}"; do
        sed "s/^/$name /" "$WORK/results.$name"
    done
} >"$RAW"
echo "Every run: $RAW"
