#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions from the first one to the end of the first frame, counted by callgrind on a
# private X display, for the two floors (floor_window: the bare window with the picture;
# floor_widgets: the same with the sheet's widgets and fonts, no logic) and Velmorin; prints
# the counts and the ratio Velmorin / floor_widgets. Instruction counts barely move from run
# to run, unlike times on a busy machine, so one run of each is enough. Each program ends
# itself once its first frame is painted, so the count also holds its orderly end.
#
# Usage: bash bench/first_frame_instructions.sh     (from the repository root or anywhere)
#   BUILD_DIR  build directory (default build/bench-dev; configured RelWithDebInfo and built
#              here when the programs are missing or out of date)
#   KEEP       a folder to keep the callgrind outputs in, for callgrind_annotate
#
# Debian packages it needs: see callgrind_session.sh.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/bench/callgrind_session.sh"
callgrind_session_start velmorin_first_paint floor_window floor_widgets

# Total instructions of one program's run, all threads; it ends itself after its first frame.
instructions() {
    callgrind_run "$@"
    callgrind_total "$WORK/callgrind.$1"
}

echo "Instructions to the end of the first frame (callgrind, display $DISPLAY)"
bare=$(instructions floor_window "$BUILD_DIR/bench/floor_window" --quit-after-first-paint)
floor=$(instructions floor_widgets "$BUILD_DIR/bench/floor_widgets" --quit-after-first-paint)
velmorin=$(instructions velmorin "$BUILD_DIR/bench/velmorin_first_paint")
awk -v b="$bare" -v f="$floor" -v v="$velmorin" 'BEGIN {
    printf "floor_window   %8.1f M\n", b / 1e6
    printf "floor_widgets  %8.1f M\n", f / 1e6
    printf "velmorin       %8.1f M\n", v / 1e6
    printf "velmorin / floor_widgets  %.3f  (goal <= 1.05: %s)\n", v / f, v / f <= 1.05 ? "met" : "NOT met"
}'
callgrind_keep
