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
# Debian packages it needs (installed when missing, as scripts/run.sh does):
#   valgrind xvfb x11-utils cmake ninja-build g++ qt6-base-dev
set -euo pipefail

REQUIRED_PACKAGES=(valgrind xvfb x11-utils cmake ninja-build g++ qt6-base-dev)

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"
BUILD_DIR=${BUILD_DIR:-$ROOT/build/bench-dev}

ensure_packages "${REQUIRED_PACKAGES[@]}"

if [[ ! -f $BUILD_DIR/build.ninja ]]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD_DIR" --target velmorin_first_paint floor_window floor_widgets >/dev/null

source "$ROOT/tests/support/display.sh"

WORK=$(mktemp -d /tmp/velmorin-instructions.XXXXXX)
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR=$WORK/runtime
cleanup() {
    display_stop
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

display_start x11 "$WORK" 1280x1024 || { echo "$DISPLAY_ERROR" >&2; exit 1; }

# The same small, explicit environment for all three, as in startup_vs_floor.sh: no session bus,
# so both look for one for accessibility, fail and go on alike.
run_env=(env -i "DISPLAY=$DISPLAY" "HOME=$HOME" "PATH=$PATH" LANG=C.UTF-8
         "XDG_RUNTIME_DIR=$WORK/runtime" QT_QPA_PLATFORM=xcb)

# Total instructions of one program's run, all threads; it ends itself after its first frame.
instructions() {
    local name=$1
    shift
    "${run_env[@]}" valgrind --tool=callgrind --callgrind-out-file="$WORK/callgrind.$name" \
        "$@" >"$WORK/$name.log" 2>&1 ||
        { echo "$name failed under callgrind:" >&2; cat "$WORK/$name.log" >&2; exit 1; }
    sed -n 's/^summary: //p' "$WORK/callgrind.$name"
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
if [[ -n ${KEEP:-} ]]; then
    mkdir -p "$KEEP"
    cp "$WORK"/callgrind.* "$KEEP"/
    echo "callgrind outputs: $KEEP"
fi
