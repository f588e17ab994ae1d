#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per second at rest, counted by callgrind, for a short line and for heavy lines
# (1,000 colour emoji, 10^6 units with NULs, 10^7 plain units) in the sheet's line box and in a
# plain QLineEdit holding the same text, each focused (the caret blinks) and unfocused. Each
# line and box is a run of bench_heavy_line of its own, a few at a time, on the offscreen
# platform (where a shown window is active, so that a focused box blinks). A plain box that
# cannot keep up with its own blink under callgrind is counted for what it managed: its figure
# is then less than it would be.
#
# Usage: nice bash bench/heavy_line_instructions.sh
#   BUILD_DIR  build directory (default build/bench-dev; configured and built when missing)
#   PROGRAM    another bench_heavy_line to count (default the one in BUILD_DIR)
#   SECONDS_AT_REST  length of each rest (default 5)
#   JOBS       runs at a time (default 4)
#   BOXES      the boxes to count (default "program plain"; the plain box's figures do not
#              change with the program)
#   KEEP       a folder to keep the callgrind outputs in, for callgrind_annotate
#
# Debian packages it needs: see callgrind_session.sh (and, for the emoji to be drawn in
# colour rather than as missing glyphs, fonts-noto-color-emoji).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/bench/callgrind_session.sh"
callgrind_session_start bench_heavy_line
RUN_ENV+=(QT_QPA_PLATFORM=offscreen) # the later setting is the one the program sees
program=${PROGRAM:-$BUILD_DIR/bench/bench_heavy_line}
seconds=${SECONDS_AT_REST:-5}
jobs=${JOBS:-4}
lines=("short line" "1,000 emoji" "10^6 units, NULs" "10^7 plain units")
read -r -a boxes <<<"${BOXES:-program plain}"

count() {
    callgrind_run "$1" "$program" --rest-only --box "$2" --seconds "$seconds" "$3"
}

# How many of the counting runs are still going.
pids=()
running() {
    local n=0 pid
    for pid in "${pids[@]}"; do
        if kill -0 "$pid" 2>/dev/null; then
            n=$((n + 1))
        fi
    done
    echo "$n"
}

for i in "${!lines[@]}"; do
    for box in "${boxes[@]}"; do
        while (($(running) >= jobs)); do
            sleep 1
        done
        count "$i-$box" "$box" "${lines[$i]}" &
        pids+=($!)
    done
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

# Instructions per second of one rest: its dump's count over its wall time, in millions, or
# "-" for a box not counted.
per_second() {
    local wall
    [[ -f $WORK/$1.log ]] || { echo -; return; }
    wall=$(sed -n 's/^# rest .* \([0-9.]*\) s$/\1/p' "$WORK/$1.log" | sed -n "${2}p")
    awk -v n="$(callgrind_total "$WORK/callgrind.$1.$2")" -v s="$wall" 'BEGIN { printf "%.3f", n / s / 1e6 }'
}

echo "Instructions per second at rest (callgrind, offscreen, $seconds s each), millions"
printf '%-18s | %-21s | %-21s | %s\n' "" "program's box" "plain QLineEdit" "program focused"
printf '%-18s | %10s %10s | %10s %10s | %s\n' "line" "focused" "unfocused" "focused" "unfocused" \
    "/ short line"
short=$(per_second 0-program 1)
for i in "${!lines[@]}"; do
    row=()
    for box in program plain; do
        row+=("$(per_second "$i-$box" 1)" "$(per_second "$i-$box" 2)")
    done
    printf '%-18s | %10s %10s | %10s %10s | %s\n' "${lines[$i]}" "${row[@]}" \
        "$(awk -v a="${row[0]}" -v b="$short" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')"
done
callgrind_keep
