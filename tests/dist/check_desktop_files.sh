#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream file in dist/: both pass their validators (with one
# named allowance, explained below), and they agree with each other and with the build
# (program, icon, id, version, licence; the package's changelog too).
#
# Usage: check_desktop_files.sh DIST-FOLDER APP-ID VERSION
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/appstream_allowance.sh"

DIST=${1:?usage: check_desktop_files.sh DIST-FOLDER APP-ID VERSION}
APP_ID=${2:?usage: check_desktop_files.sh DIST-FOLDER APP-ID VERSION}
VERSION=${3:?usage: check_desktop_files.sh DIST-FOLDER APP-ID VERSION}
DESKTOP="$DIST/$APP_ID.desktop"
METAINFO="$DIST/$APP_ID.metainfo.xml"
FAILED=0

fail() {
    echo "FAIL: $*" >&2
    FAILED=1
}

for file in "$DESKTOP" "$METAINFO"; do
    [ -f "$file" ] || { echo "FAIL: no file $file" >&2; exit 1; }
done

echo "desktop-file-validate $DESKTOP"
output=$(desktop-file-validate "$DESKTOP" 2>&1)
status=$?
[ -n "$output" ] && echo "$output"
[ "$status" -eq 0 ] || fail "desktop-file-validate ended with status $status"
# Warnings and hints count too: the entry is kept clean.
[ -z "$output" ] || fail "desktop-file-validate has remarks on the desktop entry"

echo "appstreamcli validate --no-net $METAINFO"
output=$(appstreamcli validate --no-net "$METAINFO" 2>&1)
status=$?
[ -n "$output" ] && echo "$output"
# Errors and warnings fail the check; infos and pedantic hints do not, as for appstreamcli.
# One warning is accepted by name (appstream_allowance.sh says which, and why).
blocking=$(appstream_blocking "$output")
unexpected=$(appstream_unexpected "$output")
[ -z "$unexpected" ] || fail "appstreamcli validate has findings: $unexpected"
if [ "$status" -ne 0 ] && [ -z "$blocking" ]; then
    fail "appstreamcli validate ended with status $status without a finding"
fi

# One key of the [Desktop Entry] group, exactly as written.
desktop_key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$DESKTOP"
}

[ "$(desktop_key Name)" = Velmorin ] || fail "desktop entry Name is '$(desktop_key Name)'"
[ "$(desktop_key Exec)" = velmorin ] || fail "desktop entry Exec is '$(desktop_key Exec)'"
[ "$(desktop_key Icon)" = "$APP_ID" ] || fail "desktop entry Icon is '$(desktop_key Icon)'"
[ "$(desktop_key Terminal)" = false ] || fail "desktop entry Terminal is '$(desktop_key Terminal)'"
for key in 'Comment' 'Comment\[tr\]' 'Keywords' 'Keywords\[tr\]'; do
    [ -n "$(desktop_key "$key")" ] || fail "desktop entry has no ${key//\\/}"
done

# The AppStream file names the same program, desktop entry and version.
facts=$(/usr/bin/python3 - "$METAINFO" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(sys.argv[1]).getroot()

def texts(tag):
    return [(e.get(LANG, ""), (e.text or "").strip()) for e in root.findall(tag)]

print("type", root.get("type"))
print("id", root.findtext("id"))
print("launchable", root.findtext("launchable[@type='desktop-id']"))
print("binary", root.findtext("provides/binary"))
print("release", root.find("releases/release").get("version"))
print("license", root.findtext("project_license"))
for tag in ("name", "summary"):
    print(tag, " ".join(sorted(lang or "en" for lang, text in texts(tag) if text)))
print("description", " ".join(sorted({p.get(LANG, "en") for p in root.findall("description/p")})))
PYTHON
) || { echo "FAIL: cannot read $METAINFO" >&2; exit 1; }
awk '{ print "    " $0 }' <<<"$facts"

fact() {
    echo "$facts" | sed -n "s/^$1 //p"
}

[ "$(fact type)" = desktop-application ] || fail "component type is '$(fact type)'"
[ "$(fact id)" = "$APP_ID" ] || fail "AppStream id is '$(fact id)', not $APP_ID"
[ "$(fact launchable)" = "$APP_ID.desktop" ] || fail "launchable is '$(fact launchable)'"
[ "$(fact binary)" = velmorin ] || fail "provided binary is '$(fact binary)'"
[ "$(fact release)" = "$VERSION" ] ||
    fail "newest release in the AppStream file is '$(fact release)', the project is $VERSION"
[ "$(fact license)" = GPL-3.0-or-later ] ||
    fail "the AppStream file gives the licence '$(fact license)', not GPL-3.0-or-later"
# The package's changelog starts with the same version.
changelog_version=$(sed -n '1s/^velmorin (\([^)]*\)).*/\1/p' "$DIST/debian/changelog")
[ "$changelog_version" = "$VERSION" ] ||
    fail "the newest entry of dist/debian/changelog is '$changelog_version', the project is $VERSION"
for tag in name summary description; do
    [ "$(fact "$tag")" = "en tr" ] || fail "$tag is given in '$(fact "$tag")', not in English and Turkish"
done

[ "$FAILED" -eq 0 ] || exit 1
echo "ok: desktop entry and AppStream file are valid and agree"
