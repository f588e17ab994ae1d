#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The velmorin package as installed on this machine: this build's version, owning the
# program, the desktop files and the documents, with the dependencies the program loads at
# run time.
#
# Usage: check_installed_package.sh VERSION APP-ID
set -uo pipefail

VERSION=${1:?usage: check_installed_package.sh VERSION APP-ID}
APP_ID=${2:?usage: check_installed_package.sh VERSION APP-ID}
FAILED=0

fail() {
    echo "FAIL: $*" >&2
    FAILED=1
}

status=$(dpkg-query -W -f='${Status} ${Version}' velmorin 2>/dev/null)
[ "$status" = "install ok installed $VERSION" ] ||
    { echo "FAIL: package velmorin: '$status', expected version $VERSION installed" >&2; exit 1; }
echo "velmorin $VERSION is installed"

files=$(dpkg-query -L velmorin)
for file in /usr/bin/velmorin \
    "/usr/share/applications/$APP_ID.desktop" \
    "/usr/share/metainfo/$APP_ID.metainfo.xml" \
    "/usr/share/icons/hicolor/scalable/apps/$APP_ID.svg" \
    "/usr/share/icons/hicolor/48x48/apps/$APP_ID.png" \
    /usr/share/doc/velmorin/copyright \
    /usr/share/doc/velmorin/changelog.gz \
    /usr/share/man/man1/velmorin.1.gz; do
    grep -qxF "$file" <<<"$files" || fail "the package does not hold $file"
    [ -f "$file" ] || fail "$file is missing on disk"
done
[ -x /usr/bin/velmorin ] || fail "/usr/bin/velmorin is not executable"

depends=$(dpkg-query -W -f='${Depends}' velmorin)
echo "Depends: $depends"
# The package names alone, one a line, without their version bounds.
package_names() {
    sed -e 's/ *([^)]*)//g' -e 's/, */\n/g' <<<"$1"
}
depends_names=$(package_names "$depends")
for package in libqt6widgets6 libqt6gui6 libstdc++6 libwayland-client0 \
    fonts-dejavu-core fonts-liberation fonts-crosextra-caladea qt6-translations-l10n; do
    grep -qxF "$package" <<<"$depends_names" || fail "the package does not depend on $package"
done
# Qt's core library, named libqt6core6 before Debian 13's move to a 64-bit time_t and
# libqt6core6t64 since; either name, and nothing else, is that library.
grep -qxE 'libqt6core6(t64)?' <<<"$depends_names" ||
    fail "the package does not depend on Qt's core library (libqt6core6 or libqt6core6t64)"

recommends=$(dpkg-query -W -f='${Recommends}' velmorin)
echo "Recommends: $recommends"
grep -qxF qt6-wayland <<<"$(package_names "$recommends")" ||
    fail "the package does not recommend qt6-wayland (Wayland sessions without Xwayland)"

if command -v desktop-file-validate >/dev/null; then
    output=$(desktop-file-validate "/usr/share/applications/$APP_ID.desktop" 2>&1) ||
        fail "the installed desktop entry is not valid: $output"
fi

[ "$FAILED" -eq 0 ] || exit 1
echo "ok: the installed package is this build's and complete"
