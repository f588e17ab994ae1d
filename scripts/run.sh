#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velmorin (installing what the build needs) and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/packages.sh
source scripts/owner.sh
ensure_packages "${BUILD_PACKAGES[@]}"
hand_back_tree_on_exit

# Configured quietly (warnings and errors only): CMake's notes on optional modules and on the
# test tools concern test.sh, which configures the same folder and shows them.
cmake --log-level=NOTICE -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The program alone: the tests and benchmarks of the same build folder are test.sh's to build.
cmake --build build/release --target velmorin
hand_back_tree
exec build/release/velmorin
