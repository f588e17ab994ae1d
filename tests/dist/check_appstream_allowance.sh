#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_desktop_files.sh lets exactly one AppStream finding pass (url-homepage-missing) and
# no other. Runs it against dist/ with a stand-in appstreamcli that reports what a validator
# can report, one case at a time, and compares the verdict.
#
# Usage: check_appstream_allowance.sh CHECK-SCRIPT DIST-FOLDER APP-ID VERSION
set -uo pipefail

CHECK=${1:?usage: check_appstream_allowance.sh CHECK-SCRIPT DIST-FOLDER APP-ID VERSION}
shift
CHECK_ARGS=("$@")
STUBS=$(mktemp -d)
trap 'rm -rf "$STUBS"' EXIT
FAILED=0

# One case: a name, the validator's exit status and its report, and the verdict expected
# of the check (pass or fail).
check_case() {
    local name=$1 status=$2 report=$3 expected=$4 verdict
    printf '#!/bin/sh\ncat <<"REPORT"\n%s\nREPORT\nexit %s\n' "$report" "$status" \
        >"$STUBS/appstreamcli"
    chmod +x "$STUBS/appstreamcli"
    if PATH="$STUBS:$PATH" bash "$CHECK" "${CHECK_ARGS[@]}" >"$STUBS/log" 2>&1; then
        verdict=pass
    else
        verdict=fail
    fi
    if [ "$verdict" = "$expected" ]; then
        echo "ok: $name: $verdict"
    else
        echo "FAIL: $name: the check says $verdict, expected $expected; its log:" >&2
        sed 's/^/    /' "$STUBS/log" >&2
        FAILED=1
    fi
}

ID=org.velmorin.Velmorin
check_case "clean report" 0 "✔ Validation was successful: pedantic: 1" pass
check_case "infos and hints only" 0 "I: $ID:11: developer-name-tag-deprecated
P: $ID:3: cid-contains-uppercase-letter $ID" pass
check_case "no homepage alone" 3 "W: $ID:~: url-homepage-missing
I: $ID:~: developer-info-missing

✘ Validation failed: warnings: 1, infos: 1" pass
check_case "no homepage and another warning" 3 "W: $ID:~: url-homepage-missing
W: $ID:~: content-rating-missing" fail
check_case "another warning alone" 3 "W: $ID:~: content-rating-missing" fail
check_case "an error" 3 "E: $ID:5: summary-missing" fail
check_case "a failure without a finding" 1 "could not read the file" fail

[ "$FAILED" -eq 0 ] || exit 1
echo "ok: only url-homepage-missing is let through"
