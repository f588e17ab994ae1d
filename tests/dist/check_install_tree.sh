#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder and checks the tree: the program, the desktop
# entry, the AppStream file and the icon in each size, each where a desktop looks for it,
# the copyright, changelog and manual page where Debian looks for them, and nothing else.
#
# Usage: check_install_tree.sh CMAKE BUILD-FOLDER APP-ID ICON-SIZE...
set -uo pipefail

CMAKE=${1:?usage: check_install_tree.sh CMAKE BUILD-FOLDER APP-ID ICON-SIZE...}
BUILD=${2:?usage: check_install_tree.sh CMAKE BUILD-FOLDER APP-ID ICON-SIZE...}
APP_ID=${3:?usage: check_install_tree.sh CMAKE BUILD-FOLDER APP-ID ICON-SIZE...}
shift 3
SIZES=("$@")
[ ${#SIZES[@]} -gt 0 ] || { echo "FAIL: no icon sizes given" >&2; exit 1; }
FAILED=0

fail() {
    echo "FAIL: $*" >&2
    FAILED=1
}

ROOT=$(mktemp -d "${TMPDIR:-/tmp}/velmorin-install.XXXXXX") || exit 1
trap 'rm -rf "$ROOT"' EXIT

"$CMAKE" --install "$BUILD" --prefix "$ROOT/usr" >"$ROOT/install.log" 2>&1 ||
    { cat "$ROOT/install.log" >&2; echo "FAIL: cmake --install failed" >&2; exit 1; }

expected=(
    usr/bin/velmorin
    "usr/share/applications/$APP_ID.desktop"
    "usr/share/metainfo/$APP_ID.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
    usr/share/doc/velmorin/copyright
    usr/share/doc/velmorin/changelog.gz
    usr/share/man/man1/velmorin.1.gz
)
for size in "${SIZES[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png")
done

installed=$(cd "$ROOT" && find usr ! -type d | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
echo "installed:"
awk '{ print "    " $0 }' <<<"$installed"
[ "$installed" = "$wanted" ] ||
    fail "the installed files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$installed") | grep '^[<>]' | sed 's/^</    missing:/; s/^>/    unexpected:/')"

[ -x "$ROOT/usr/bin/velmorin" ] || fail "usr/bin/velmorin is not executable"

# Each PNG holds the size its folder names (width and height from the IHDR chunk).
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for size in "${SIZES[@]}"; do
    icon="$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    [ -f "$icon" ] || continue
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        { fail "$icon is not a PNG"; continue; }
    actual=$(png_size "$icon")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
done
svg="$ROOT/usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
[ ! -f "$svg" ] || grep -q '<svg' "$svg" || fail "the scalable icon is not an SVG"

# The installed desktop entry starts the installed program and shows the installed icon.
desktop="$ROOT/usr/share/applications/$APP_ID.desktop"
if [ -f "$desktop" ]; then
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    if [ -z "$exec_name" ] || [ ! -x "$ROOT/usr/bin/$exec_name" ]; then
        fail "Exec=$exec_name is not an installed program"
    fi
    if [ -z "$icon_name" ] || [ ! -f "$ROOT/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ]; then
        fail "Icon=$icon_name is not an installed icon"
    fi
fi

# The documents: the licence named in the machine-readable copyright, the compressed ones
# without a stored name or time (gzip -n), the manual page readable by man.
copyright="$ROOT/usr/share/doc/velmorin/copyright"
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
        fail "the copyright file is not in the machine-readable format"
    grep -q '^License: GPL-3+$' "$copyright" || fail "the copyright file names no GPL-3+ licence"
fi
for gz in usr/share/doc/velmorin/changelog.gz usr/share/man/man1/velmorin.1.gz; do
    [ -f "$ROOT/$gz" ] || continue
    # The flags byte of the gzip header: bit 3 set means a file name is stored; then the time.
    header=$(od -An -tu1 -N8 "$ROOT/$gz" | tr -s ' ')
    read -r id1 id2 _ flags t0 t1 t2 t3 <<<"$header"
    [ "$id1 $id2" = "31 139" ] || { fail "$gz is not gzip-compressed"; continue; }
    (((flags & 8) == 0)) || fail "$gz stores a file name"
    [ "$t0$t1$t2$t3" = 0000 ] || fail "$gz stores a time stamp"
done
manual="$ROOT/usr/share/man/man1/velmorin.1.gz"
if [ -f "$manual" ] && command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about velmorin(1): $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -q 'QT_QPA_PLATFORM' ||
        fail "velmorin(1) does not describe QT_QPA_PLATFORM"
fi

[ "$FAILED" -eq 0 ] || exit 1
echo "ok: ${#expected[@]} files installed where a desktop looks for them"
