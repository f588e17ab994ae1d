#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's test command on a fresh Debian 13 ("trixie"), as a new user would:
# builds a new Debian 13 root with mmdebstrap from the Debian archive this machine's apt
# uses, puts a clean clone of the committed tree in it, and runs `bash scripts/test.sh` there
# as root. test.sh installs the packages it needs itself, so this also proves that the
# README's commands work on a fresh machine.
#
# Needs root (mmdebstrap, mount, chroot); installs mmdebstrap and git when they are missing.
#
# Environment:
#   VELMORIN_DEBIAN_MIRROR  the archive to build the root from, when this machine's apt
#                           sources name none (for instance on another distribution)
#   VELMORIN_KEEP_ROOT=1    keep the root afterwards, for a look inside (it is unmounted
#                           all the same); its path is printed
#
# The whole output of the run inside the root goes to build/debian13/test.log; the
# terminal shows its stages and test summaries, and its tail when it fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

SUITE=trixie
LOG_DIR=$PWD/build/debian13
LOG=$LOG_DIR/test.log
TAIL_LINES=80

[ "$(id -u)" -eq 0 ] || { echo "run this script as root (it builds a root and chroots into it)" >&2; exit 1; }
source scripts/packages.sh
ensure_packages "${DEBIAN13_ROOT_PACKAGES[@]}"

# The URI of the main Debian archive in apt's sources: the one serving this release's own
# suite (not -security or -updates). Reads one-line sources and deb822 .sources files.
debian_mirror() {
    local codename files=()
    # shellcheck source=/dev/null
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || return 0
    [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
    for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && files+=("$file")
    done
    [ "${#files[@]}" -gt 0 ] || return 0
    awk -v suite="$codename" '
        # A stanza ends with its file, too.
        FNR == 1 && NR > 1 { stanza_end() }
        # One-line form: deb [options] URI SUITE COMPONENTS...
        FILENAME !~ /\.sources$/ && $1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
            if ($(i + 1) == suite) { print $i; exit }
            next
        }
        # deb822 form: stanzas of "Field: value" lines, separated by blank lines.
        FILENAME ~ /\.sources$/ {
            if ($0 ~ /^[ \t]*#/) next
            if (NF == 0) { stanza_end(); next }
            field = tolower($1)
            if (field == "types:") for (i = 2; i <= NF; i++) types = types " " $i
            if (field == "uris:") uri = $2
            if (field == "suites:") for (i = 2; i <= NF; i++) suites = suites " " $i " "
            if (field == "enabled:") enabled = tolower($2)
        }
        function stanza_end() {
            if (uri != "" && types ~ / deb( |$)/ && suites ~ (" " suite " ") && enabled != "no") {
                print uri; found = 1; exit
            }
            uri = ""; types = ""; suites = ""; enabled = ""
        }
        END { if (!found) stanza_end() }
    ' "${files[@]}"
}

MIRROR=${VELMORIN_DEBIAN_MIRROR:-$(debian_mirror)}
if [ -z "$MIRROR" ]; then
    echo "found no Debian archive in this machine's apt sources; set VELMORIN_DEBIAN_MIRROR" >&2
    exit 1
fi

ROOT=$(mktemp -d "${TMPDIR:-/tmp}/velmorin-debian13.XXXXXX")
MOUNTED=()

# Every process still running inside the root: those the tests left behind would keep
# its mounts busy.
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
    for ((index = ${#MOUNTED[@]} - 1; index >= 0; index--)); do
        umount "${MOUNTED[index]}" 2>/dev/null || umount --lazy "${MOUNTED[index]}" ||
            echo "could not unmount ${MOUNTED[index]}" >&2
    done
    if [ -n "$(mounts_under_root)" ]; then
        # Never delete through a mount: /dev of this machine may still be bound in there.
        echo "still mounted, so $ROOT is left in place:" >&2
        mounts_under_root >&2
    elif [ "${VELMORIN_KEEP_ROOT:-0}" = 1 ]; then
        echo "The Debian 13 root is kept in $ROOT"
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

echo "== Debian 13 ($SUITE) root in $ROOT, from $MIRROR =="
# The variant "important" is what a minimal Debian installation has; test.sh adds the rest.
mmdebstrap --variant=important --quiet "$SUITE" "$ROOT" "$MIRROR"
stage_done "mmdebstrap"

# A clean clone of what is committed: the run proves the repository, not this work tree.
commit=$(git rev-parse HEAD)
git diff --quiet HEAD || echo "Note: changes not committed are not part of this run"
git clone --quiet --no-hardlinks --no-checkout "$PWD" "$ROOT/root/velmorin"
git -C "$ROOT/root/velmorin" -c advice.detachedHead=false checkout --quiet --detach "$commit"
echo "Cloned $commit into the root"

mount_in_root /proc -t proc proc
mount_in_root /sys --bind /sys
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs

mkdir -p "$LOG_DIR"
: >"$LOG"
echo "== bash scripts/test.sh inside the Debian 13 root (whole output: $LOG) =="
# Stage headings and test summaries of the run, each with the seconds since it began.
show_progress() {
    local start=$SECONDS line
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$LOG"
        case $line in
        '== '* | 'Installing missing'* | *'tests passed'* | *'tests failed'* | 'Total Test time'*)
            printf '[%5d s] %s\n' $((SECONDS - start)) "$line"
            ;;
        esac
    done
}
# Run in the background and waited for: bash runs a trap only once the foreground command
# has ended, and an interrupted run must unmount at once, not when the tests are done.
STATUS_FILE=$LOG_DIR/status
echo unknown >"$STATUS_FILE"
(
    status=0
    chroot "$ROOT" /usr/bin/env -i HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c 'cd /root/velmorin && bash scripts/test.sh' </dev/null 2>&1 || status=$?
    echo "$status" >"$STATUS_FILE"
) | show_progress &
wait $! || true
status=$(cat "$STATUS_FILE")
stage_done "the test run inside the root"

if [ "$status" != 0 ]; then
    echo "FAIL: bash scripts/test.sh ended with status $status inside the Debian 13 root." >&2
    echo "The last $TAIL_LINES lines of its output ($LOG):" >&2
    tail -n "$TAIL_LINES" "$LOG" >&2
    exit 1
fi
echo "ok: bash scripts/test.sh passes on Debian 13"
