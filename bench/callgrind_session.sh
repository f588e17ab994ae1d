# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the instruction-counting scripts share: their packages, the build of the programs
# they count, a private X display, and one program's run under callgrind. Sourced, not run.
#
#   callgrind_session_start TARGET...
#     Installs what is missing, builds TARGETs in BUILD_DIR (default build/bench-dev,
#     configured RelWithDebInfo when missing), starts the display and a work folder ($WORK),
#     both removed on exit.
#   callgrind_run NAME PROGRAM [ARGUMENT...]
#     Runs PROGRAM under callgrind in the same small, explicit environment as every other
#     counted program (no session bus, so each looks for one for accessibility, fails and goes
#     on alike); its outputs are $WORK/callgrind.NAME, and $WORK/callgrind.NAME.N for the
#     dumps it asks for itself. Exits with the program's log when it fails.
#   callgrind_total FILE
#     The instructions a callgrind output counts, all threads.
#   callgrind_keep
#     Copies the outputs to the folder KEEP names, when it is set, for callgrind_annotate.
#
# Debian packages it needs (installed when missing, as scripts/run.sh does):
#   valgrind xvfb x11-utils cmake ninja-build g++ qt6-base-dev

# ROOT, the repository's root, is set by the sourcing script.
BUILD_DIR=${BUILD_DIR:-$ROOT/build/bench-dev}
source "$ROOT/scripts/packages.sh"
source "$ROOT/tests/support/display.sh"

callgrind_session_start() {
    ensure_packages valgrind xvfb x11-utils cmake ninja-build g++ qt6-base-dev
    if [[ ! -f $BUILD_DIR/build.ninja ]]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$BUILD_DIR" --target "$@" >/dev/null

    WORK=$(mktemp -d /tmp/velmorin-instructions.XXXXXX)
    mkdir -m 700 "$WORK/runtime"
    export XDG_RUNTIME_DIR=$WORK/runtime
    trap callgrind_session_stop EXIT
    trap 'exit 130' INT TERM
    display_start x11 "$WORK" 1280x1024 || { echo "$DISPLAY_ERROR" >&2; exit 1; }
    RUN_ENV=(env -i "DISPLAY=$DISPLAY" "HOME=$HOME" "PATH=$PATH" LANG=C.UTF-8
             "XDG_RUNTIME_DIR=$WORK/runtime" QT_QPA_PLATFORM=xcb)
}

callgrind_session_stop() {
    display_stop
    rm -rf "$WORK"
}

callgrind_run() {
    local name=$1
    shift
    "${RUN_ENV[@]}" valgrind --tool=callgrind --callgrind-out-file="$WORK/callgrind.$name" \
        "$@" >"$WORK/$name.log" 2>&1 ||
        { echo "$name failed under callgrind:" >&2; cat "$WORK/$name.log" >&2; exit 1; }
}

callgrind_total() {
    sed -n 's/^\(summary\|totals\): \([0-9]*\).*/\2/p' "$1" | head -n 1
}

callgrind_keep() {
    [[ -n ${KEEP:-} ]] || return 0
    mkdir -p "$KEEP"
    cp "$WORK"/callgrind.* "$KEEP"/
    echo "callgrind outputs: $KEEP"
}
