# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Root and the owner of a work tree can share it: a run as root in a tree that belongs to
# another user hands all it wrote there back to that user, so that the owner's next run can
# rebuild or remove it. Sourced by scripts/run.sh and scripts/test.sh, from the tree's root.
#
#   hand_back_tree_on_exit   as root in a tree owned by another user: says so, and hands the
#                            tree back however the script ends (a kill -9 aside)
#   hand_back_tree           hands it back now (before an exec, which runs no exit trap)

TREE_OWNER=""

hand_back_tree() {
    [ -n "$TREE_OWNER" ] || return 0
    find . -xdev -uid 0 -exec chown -h "$TREE_OWNER" {} +
}

hand_back_tree_on_exit() {
    local owner
    [ "$(id -u)" -eq 0 ] || return 0
    owner=$(stat -c %u:%g .)
    [ "${owner%%:*}" != 0 ] || return 0
    TREE_OWNER=$owner
    echo "Running as root in a tree that belongs to $(stat -c %U .): what this run writes here is"
    echo "handed back to $(stat -c %U .) when it ends."
    trap hand_back_tree EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}
