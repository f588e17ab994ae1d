# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one AppStream finding Velmorin's files may carry, for every check that runs
# appstreamcli (check_desktop_files.sh, check_package_lintian.sh): url-homepage-missing,
# which AppStream 1.0 and later report. Velmorin has no public homepage yet, and an invented
# address would be worse than none; drop this allowance once the AppStream file names a real
# one. Sourced, not run.
#
#   appstream_blocking REPORT     the errors and warnings of an appstreamcli report
#   appstream_unexpected REPORT   those of them that the allowance does not cover
# Both print one finding a line ("W: id:line: tag"), nothing when there is none.

APPSTREAM_ACCEPTED_FINDING=url-homepage-missing

appstream_blocking() {
    awk '$1 == "E:" || $1 == "W:"' <<<"$1"
}

appstream_unexpected() {
    appstream_blocking "$1" | awk -v accepted="$APPSTREAM_ACCEPTED_FINDING" '$3 != accepted'
}
