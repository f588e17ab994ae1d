#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per typed key, per Tab and per second at rest (the text cursor blinking),
# counted by callgrind on a private X display for the widget floor (floor_widgets: the
# sheet's widgets and fonts, no logic) and Velmorin, one after the other in one run; prints
# both and the ratio Velmorin / floor. Both play the same script (input_driver.h): a few
# seconds at rest, a few letters typed into the title and a few Tabs down the verse lines;
# callgrind counts each phase on its own. Instruction counts barely move from run to run, so
# one run of each is enough.
#
# Usage: nice bash bench/input_instructions.sh    (from the repository root or anywhere)
#   BUILD_DIR  build directory (default build/bench-dev; configured RelWithDebInfo and built
#              here when the programs are missing or out of date)
#   KEEP       a folder to keep the callgrind outputs in, for callgrind_annotate
#
# Debian packages it needs: see callgrind_session.sh.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/bench/callgrind_session.sh"
callgrind_session_start velmorin_input floor_widgets

# The playing script's sizes, read from its header so that they are written once.
size() {
    sed -n "s/^inline constexpr int $1 = \([0-9]*\);.*/\1/p" "$ROOT/bench/input_driver.h"
}
keys=$(size Keys)
tabs=$(size Tabs)
seconds=$(size Seconds)

# The counts of one program's three phases, in order: rest, keys, tabs.
phases() {
    local dump
    for dump in 1 2 3; do
        callgrind_total "$WORK/callgrind.$1.$dump"
    done
}

echo "Instructions per input (callgrind, display $DISPLAY; $seconds s at rest, $keys keys, $tabs Tabs)"
callgrind_run floor_widgets "$BUILD_DIR/bench/floor_widgets" --drive-input
callgrind_run velmorin "$BUILD_DIR/bench/velmorin_input"
mapfile -t floor < <(phases floor_widgets)
mapfile -t velmorin < <(phases velmorin)
awk -v s="$seconds" -v k="$keys" -v t="$tabs" \
    -v fr="${floor[0]}" -v fk="${floor[1]}" -v ft="${floor[2]}" \
    -v vr="${velmorin[0]}" -v vk="${velmorin[1]}" -v vt="${velmorin[2]}" 'BEGIN {
    printf "%-26s %10s %10s %7s  %s\n", "", "floor", "velmorin", "ratio", "goal"
    row("per typed key", fk / k, vk / k, 1.2)
    row("per Tab (the rules run)", ft / t, vt / t, 1.5)
    row("per second at rest", fr / s, vr / s, 1.5)
}
function row(name, f, v, goal) {
    printf "%-26s %8.3f M %8.3f M %6.2fx  <= %.1fx %s\n", name, f / 1e6, v / 1e6, v / f, goal,
        v / f <= goal ? "met" : "NOT met"
}'
callgrind_keep
