#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built .deb with lintian, Debian's package checker: every error and warning it
# reports fails the check, unless lintian-accepted.txt (beside this script) names its tag
# with the reason why it is accepted.
#
# Usage: check_package_lintian.sh PACKAGE.deb
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/appstream_allowance.sh"

DEB=${1:?usage: check_package_lintian.sh PACKAGE.deb}
ACCEPTED="$(dirname "${BASH_SOURCE[0]}")/lintian-accepted.txt"
[ -f "$DEB" ] || { echo "FAIL: no package $DEB" >&2; exit 1; }
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed" >&2; exit 1; }

# One tag a line, then its reason; "#" starts a comment line.
accepted_tags=$(sed -e '/^[[:space:]]*#/d' -e '/^[[:space:]]*$/d' "$ACCEPTED" | awk '{ print $1 }')
while read -r tag; do
    [ -z "$tag" ] && continue
    grep -Eq "^${tag}[[:space:]]+[^[:space:]]" "$ACCEPTED" ||
        { echo "FAIL: $ACCEPTED accepts $tag without a reason" >&2; exit 1; }
done <<<"$accepted_tags"

indent() {
    sed 's/^/    /'
}

echo "lintian $DEB"
# Every occurrence of every tag, the notes (I:) too, for the log; the verdict is taken below,
# so lintian's own exit status only tells whether it could check the package.
report=$(lintian --tag-display-limit 0 --info --fail-on none "$DEB" 2>&1)
status=$?
[ "$status" -eq 0 ] || { indent <<<"$report"; echo "FAIL: lintian could not check $DEB (status $status)" >&2; exit 1; }

# lintian runs "appstreamcli validate-tree" over the package and reports any finding as
# appstream-metadata-validation-failed. The tag passes only when all that the validator
# finds in the unpacked package is what appstream_allowance.sh allows (AppStream 1.0, on
# Debian 13, reports the homepage Velmorin does not have yet). Sets APPSTREAM_FINDINGS to the
# validator's errors and warnings.
APPSTREAM_TAG=appstream-metadata-validation-failed
APPSTREAM_FINDINGS=""
appstream_finds_only_what_is_allowed() {
    local tree output
    tree=$(mktemp -d) || return 1
    dpkg-deb -x "$DEB" "$tree" || { rm -rf "$tree"; return 1; }
    output=$(appstreamcli validate-tree --no-net "$tree" 2>&1)
    rm -rf "$tree"
    APPSTREAM_FINDINGS=$(appstream_blocking "$output" | sed 's/^[[:space:]]*//')
    [ -n "$APPSTREAM_FINDINGS" ] && [ -z "$(appstream_unexpected "$output")" ]
}
appstream_allowed=0
if awk -v tag="$APPSTREAM_TAG" '$3 == tag { found = 1 } END { exit !found }' <<<"$report"; then
    appstream_finds_only_what_is_allowed && appstream_allowed=1
fi

# The report as lintian gives it, but errors and warnings (E: velmorin: TAG details) that
# pass are labelled: "accepted" for the tags of lintian-accepted.txt, "allowed" for the
# AppStream finding, shown once, as the validator names it.
refused=""
appstream_shown=0
while IFS= read -r line; do
    [ -n "$line" ] || continue
    tag=$(awk '$1 == "E:" || $1 == "W:" { print $3 }' <<<"$line")
    if [ -z "$tag" ]; then
        echo "    $line"
    elif grep -qxF "$tag" <<<"$accepted_tags"; then
        echo "    accepted ($(basename "$ACCEPTED")): $line"
    elif [ "$tag" = "$APPSTREAM_TAG" ] && [ "$appstream_allowed" = 1 ]; then
        [ "$appstream_shown" = 1 ] && continue
        appstream_shown=1
        echo "    allowed (appstream_allowance.sh): $APPSTREAM_FINDINGS, reported by lintian as $tag"
    else
        echo "    $line"
        refused+="$line"$'\n'
    fi
done <<<"$report"

if [ -n "$refused" ]; then
    echo "FAIL: lintian reports errors or warnings that are not accepted:" >&2
    indent <<<"${refused%$'\n'}" >&2
    if [ -n "$APPSTREAM_FINDINGS" ]; then
        echo "appstreamcli validate-tree --no-net (the unpacked package) finds:" >&2
        indent <<<"$APPSTREAM_FINDINGS" >&2
    fi
    exit 1
fi
allowance=""
[ "$appstream_allowed" = 0 ] || allowance=" and the AppStream allowance"
echo "ok: lintian reports no error or warning beyond those accepted in $(basename "$ACCEPTED")$allowance"
