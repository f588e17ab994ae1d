#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's commands on a fresh Debian of the given release, as a new user would:
# builds a new root with mmdebstrap from the Debian archive this machine's apt uses, adds a
# plain user "poet" with a clean clone of the committed tree in their home, and then, as
# poet, with nothing installed but a minimal Debian:
#   1. bash scripts/run.sh: it prints the apt line it needs; that line is run as root, as
#      printed; run.sh again must open Velmorin's window (on a private Xvfb of this machine,
#      reached through its abstract socket), which is then closed;
#   2. bash scripts/test.sh: the same for the test packages, then it must pass.
# With --then-as-root, test.sh then runs as root in poet's clone (it installs the package and
# tests the installed program), and every file of the clone must still belong to poet.
#
# Usage: bash scripts/test-fresh-root.sh RELEASE [--then-as-root]
#   RELEASE  a Debian codename: bookworm (12), trixie (13), forky (14, testing until released)
# Needs root (mmdebstrap, mount, chroot); installs what it needs itself when it is missing.
#
# Environment:
#   CMAKE_BUILD_PARALLEL_LEVEL  handed to the commands in the root, as CMake reads it: how
#                           many compilers a build runs at once (CI sets it when several
#                           roots build side by side)
#   VELMORIN_DEBIAN_MIRROR  the archive to build the root from, when this machine's apt
#                           sources name none (for instance on another distribution)
#   VELMORIN_KEEP_ROOT=1    keep the root afterwards, for a look inside (it is unmounted
#                           all the same); its path is printed
#
# The whole output of the commands run inside the root goes to build/fresh-RELEASE/run.log;
# the terminal shows their stages and test summaries, and the log's tail when one fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

SUITE=${1:?usage: bash scripts/test-fresh-root.sh RELEASE [--then-as-root]}
THEN_AS_ROOT=0
[ "${2:-}" != --then-as-root ] || THEN_AS_ROOT=1
LOG_DIR=$PWD/build/fresh-$SUITE
LOG=$LOG_DIR/run.log
TAIL_LINES=80
USER_NAME=poet
CLONE=/home/$USER_NAME/velmorin
WINDOW_WAIT=900

[ "$(id -u)" -eq 0 ] || { echo "run this script as root (it builds a root and chroots into it)" >&2; exit 1; }
source scripts/packages.sh
source tests/support/display.sh
ensure_packages "${FRESH_ROOT_PACKAGES[@]}"

# The main Debian archive of this machine's apt sources, as apt itself reads them: the one
# serving this release's own suite (not -security or -updates).
debian_mirror() {
    local codename
    # shellcheck source=/dev/null
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || return 0
    # shellcheck disable=SC2016 # $(REPO_URI) is apt's placeholder, not the shell's
    apt-get indextargets --format '$(REPO_URI)' "Codename: $codename" 'Target-Of: deb' | head -n 1
}

MIRROR=${VELMORIN_DEBIAN_MIRROR:-$(debian_mirror)}
if [ -z "$MIRROR" ]; then
    echo "found no Debian archive in this machine's apt sources; set VELMORIN_DEBIAN_MIRROR" >&2
    exit 1
fi

mkdir -p "$LOG_DIR"
: >"$LOG"
ROOT=$(mktemp -d "${TMPDIR:-/tmp}/velmorin-$SUITE.XXXXXX")
MOUNTED=()

# Every process still running inside the root: those left behind would keep its mounts busy.
stop_processes_in_root() {
    local proc pid
    for proc in /proc/[0-9]*; do
        pid=${proc#/proc/}
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$ROOT" ] && kill -KILL "$pid" 2>/dev/null
    done
    return 0
}

mounts_under_root() {
    awk -v root="$ROOT" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts
}

cleanup() {
    local status=$? index
    stop_processes_in_root
    display_stop
    for ((index = ${#MOUNTED[@]} - 1; index >= 0; index--)); do
        umount "${MOUNTED[index]}" 2>/dev/null || umount --lazy "${MOUNTED[index]}" ||
            echo "could not unmount ${MOUNTED[index]}" >&2
    done
    if [ -n "$(mounts_under_root)" ]; then
        # Never delete through a mount: /dev of this machine may still be bound in there.
        echo "still mounted, so $ROOT is left in place:" >&2
        mounts_under_root >&2
    elif [ "${VELMORIN_KEEP_ROOT:-0}" = 1 ]; then
        echo "The $SUITE root is kept in $ROOT"
    else
        rm -rf --one-file-system "$ROOT"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_in_root() {
    local target=$ROOT$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    MOUNTED+=("$target")
}

stage_start=$SECONDS
stage_done() {
    echo "-- $1 took $((SECONDS - stage_start)) s"
    stage_start=$SECONDS
}

fail() {
    echo "FAIL: $*" >&2
    echo "The last $TAIL_LINES lines of the log ($LOG):" >&2
    tail -n "$TAIL_LINES" "$LOG" >&2
    exit 1
}

# Runs a command line inside the root, as USER (root or poet), in the clone; the output goes
# to the log, and the lines that show progress also to the terminal. With ISOLATED=1 it runs
# in network and process namespaces of its own (its loopback up, no way out, its own /proc):
# the test suites, which need no network once their packages are in. Roots tested side by
# side, or beside this machine's own tests, would otherwise meet: an X server's abstract
# socket belongs to the network namespace, and two servers that take one display number (each
# root's own /tmp holds its lock files only) would reach each other's clients; Orca starts no
# second instance for a user who runs one, found among all processes, and poet is the same
# user id in every root.
PATH_IN_ROOT=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
in_own_namespaces() {
    # shellcheck disable=SC2016 # $@ is the inner shell's
    unshare --net --pid --fork --mount --mount-proc="$ROOT/proc" -- \
        /bin/sh -c 'ip link set lo up && exec "$@"' sh "$@"
}
in_root() {
    local user=$1 line=$2 home=/root isolate=()
    [ "$user" = root ] || home=/home/$user
    [ "${ISOLATED:-0}" != 1 ] || isolate=(in_own_namespaces)
    "${isolate[@]}" chroot --userspec="$user:$user" "$ROOT" /usr/bin/env -i HOME="$home" USER="$user" \
        LOGNAME="$user" LANG=C.UTF-8 PATH="$PATH_IN_ROOT" ${DISPLAY:+DISPLAY=$DISPLAY} \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        bash -c "cd $CLONE && $line" </dev/null
}

# Stage headings and test summaries of a run, each with the seconds since it began.
show_progress() {
    local start=$SECONDS line
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$LOG"
        case $line in
        '== '* | 'Installing missing'* | 'Running as root'* | *'tests passed'* | *'tests failed'* | 'Total Test time'*)
            printf '[%5d s] %s\n' $((SECONDS - start)) "$line"
            ;;
        esac
    done
}

# Runs a command line in the root, showing its progress; returns its status. Run in the
# background and waited for: bash runs a trap only once the foreground command has ended,
# and an interrupted run must unmount at once, not when the tests are done.
run_in_root() {
    local user=$1 line=$2 status_file=$LOG_DIR/status
    echo "== $user: $line" | tee -a "$LOG"
    echo unknown >"$status_file"
    (
        status=0
        in_root "$user" "$line" 2>&1 || status=$?
        echo "$status" >"$status_file"
    ) | show_progress &
    wait $! || true
    return "$(cat "$status_file")"
}

# A command of the README run as poet must first fail, printing the apt line it needs; that
# line is run as root, exactly as printed (su -c '...').
install_what_is_printed() {
    local command=$1 output printed
    output=$(in_root "$USER_NAME" "$command" 2>&1) && fail "$command passed without its packages"
    printf '%s\n' "$output" >>"$LOG"
    printed=$(grep "^  su -c '" <<<"$output" | sed 's/^  //') ||
        fail "$command printed no su -c line to install its packages"
    echo "$command printed: $printed"
    run_in_root root "$printed" || fail "the printed line failed"
}

# A release that is not out yet is served as Debian's testing, whose Release file is valid
# for a week only; a snapshot of the archive, or a mirror that lags, serves it after that
# date, and apt would refuse it. The root then takes it all the same, its own apt too (the
# apt line that the README's commands print runs apt-get update in it).
APT_OPTIONS=()
case $SUITE in
forky | testing | sid | unstable) APT_OPTIONS=(--aptopt='Acquire::Check-Valid-Until "false"') ;;
esac

echo "== A fresh Debian $SUITE root in $ROOT, from $MIRROR =="
# The variant "important" is what a minimal Debian installation has.
mmdebstrap --variant=important --quiet "${APT_OPTIONS[@]}" "$SUITE" "$ROOT" "$MIRROR"
chroot "$ROOT" useradd --create-home --shell /bin/bash "$USER_NAME"
stage_done "mmdebstrap and the user $USER_NAME"

# A clean clone of what is committed: the run proves the repository, not this work tree.
commit=$(git rev-parse HEAD)
git diff --quiet HEAD || echo "Note: changes not committed are not part of this run"
git clone --quiet --no-hardlinks --no-checkout "$PWD" "$ROOT$CLONE"
git -C "$ROOT$CLONE" -c advice.detachedHead=false checkout --quiet --detach "$commit"
chown -R --reference="$ROOT/home/$USER_NAME" "$ROOT$CLONE"
echo "Cloned $commit into $CLONE, owned by $USER_NAME"

mount_in_root /proc -t proc proc
mount_in_root /sys --bind /sys
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs

install_what_is_printed "bash scripts/run.sh"
stage_done "the packages run.sh asked for"

# run.sh again, on a private X server of this machine: the program inside the root reaches
# it through its abstract socket. Its window must appear, from a process of the root.
display_start x11 "$LOG_DIR" || fail "$DISPLAY_ERROR"
echo "== $USER_NAME: bash scripts/run.sh (on the private display $DISPLAY)" | tee -a "$LOG"
in_root "$USER_NAME" "bash scripts/run.sh" >"$LOG_DIR/run.sh.log" 2>&1 &
runner=$!
window=""
for ((waited = 0; waited < WINDOW_WAIT; waited++)); do
    for candidate in $(xdotool search --onlyvisible --name '^Velmorin$' 2>/dev/null); do
        pid=$(xdotool getwindowpid "$candidate" 2>/dev/null) || continue
        [ "$(readlink "/proc/$pid/root")" = "$ROOT" ] && window=$candidate && break
    done
    [ -n "$window" ] && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 1
done
cat "$LOG_DIR/run.sh.log" >>"$LOG"
[ -n "$window" ] || fail "run.sh opened no Velmorin window within ${WINDOW_WAIT}s"
echo "ok: run.sh opened Velmorin's window ($(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')), process $pid; closing it"
kill -TERM "$pid"
wait "$runner" || true
display_stop
unset DISPLAY
! grep -E 'Could NOT find|missing:' "$LOG_DIR/run.sh.log" || fail "run.sh shows CMake's notes"
stage_done "run.sh, building and starting the program"

install_what_is_printed "bash scripts/test.sh"
stage_done "the packages test.sh asked for"

ISOLATED=1 run_in_root "$USER_NAME" "bash scripts/test.sh" ||
    fail "bash scripts/test.sh failed as $USER_NAME"
stage_done "bash scripts/test.sh as $USER_NAME"
echo "ok: bash scripts/test.sh passes as a plain user on a fresh Debian $SUITE"

[ "$THEN_AS_ROOT" = 1 ] || exit 0
ISOLATED=1 run_in_root root "bash scripts/test.sh" || fail "bash scripts/test.sh failed as root"
foreign=$(find "$ROOT$CLONE" ! -user "$(stat -c %u "$ROOT/home/$USER_NAME")" | head -n 5)
[ -z "$foreign" ] || fail "after the root run, files in $CLONE do not belong to $USER_NAME: $foreign"
stage_done "bash scripts/test.sh as root in $USER_NAME's clone"
echo "ok: bash scripts/test.sh passes as root too, installing the package, and leaves $CLONE to $USER_NAME"
