#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the C++ against .clang-format and the shell scripts with shellcheck, then builds
# Velmorin and runs every test twice: once under AddressSanitizer and
# UndefinedBehaviorSanitizer, once as a normal optimised build; in between, the fuzz targets
# run for a bounded time. The runs under the desktops users have (GNOME Shell, KWin, sway;
# label "desktop") run in the optimised build only: they check where the compositors put the
# windows and what they show, not the program's memory, which every other test checks under
# the sanitizers. The optimised build is also packaged as a .deb, checked with
# lintian, installed on this machine (as root) and tested there, as /usr/bin/velmorin.
# Warnings are errors.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/packages.sh
source scripts/owner.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
hand_back_tree_on_exit

configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DVELMORIN_WERROR=ON -DBUILD_TESTING=ON "$@"
    cmake --build "$dir"
}

# run_tests BUILD-FOLDER [CTEST-OPTION...]
# Two tests at a time at least, one per core beyond that: the end-to-end runs spend most of
# their time waiting on their private sessions, each on a display of its own.
run_tests() {
    local dir=$1 status=0 jobs
    shift
    jobs=$(nproc)
    [ "$jobs" -ge 2 ] || jobs=2
    (cd "$dir" && ctest --output-on-failure --timeout 600 --parallel "$jobs" "$@") || status=$?
    [ "$status" -eq 0 ] || failure_reasons "$dir"
    return "$status"
}

# The lines that say why each failed test failed (Qt Test's FAIL!, the end-to-end runs' FAIL
# at step N, a sanitizer's report), gathered after CTest's summary: a long log's tail, which
# is all that a CI page may show, then names the reason and not only the test. Only failed
# tests are named: a passing test's output holds such lines too (a skip's Loc:, a leak
# summary that its own check expects). An end-to-end run made again after its session died
# shows its failed tries' FAIL lines too, then the last try's verdict. A failed test that
# said no such line is named with CTest's verdict.
failure_reasons() {
    echo "== Why the tests failed (from $1/Testing/Temporary/LastTest.log) =="
    awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3; n = 0; next }
        /^Command: / { next }
        /FAIL!|FAIL at step|FAIL:|PASS on try/ ||
        /ERROR: AddressSanitizer|runtime error:|SUMMARY: |Loc: \[/ { reason[++n] = $0 }
        /^Test Passed/ { n = 0 }
        /^Test (Failed|Not Run)/ || /^Unable to find executable/ {
            if (n == 0) print test ": " $0
            for (i = 1; i <= n; i++) print test ": " reason[i]
            n = 0 }' "$1/Testing/Temporary/LastTest.log" | tail -n 30
}

# Each stage runs to its end whatever an earlier one found, so that one run reports them
# all; the script fails at the end if any stage did. A stage is a function run with -e of
# its own, in a subshell: its first failing command ends that stage alone.
FAILED_STAGES=()
stage() {
    local name=$1 status=0
    shift
    set +e
    (
        set -e
        "$@"
    )
    status=$?
    set -e
    if [ "$status" -eq 0 ]; then
        echo "== Stage passed: $name"
    else
        echo "== Stage FAILED: $name (status $status)"
        FAILED_STAGES+=("$name")
    fi
}

formatting() {
    echo "== Formatting of the C++ (clang-format) and the shell scripts (shellcheck) =="
    # Every file of the tree but the build folders; any finding fails the run.
    find . -path ./build -prune -o -path ./.git -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror
    find . -path ./build -prune -o -path ./.git -prune -o -name '*.sh' -print0 |
        xargs -0 shellcheck -x .ci/run
    echo "ok: clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -n 1) and shellcheck find nothing"
}

sanitized_suite() {
    echo "== Test suite under AddressSanitizer + UndefinedBehaviorSanitizer =="
    configure_and_build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVELMORIN_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
        run_tests build/sanitize --label-exclude desktop
}

fuzz_targets() {
    echo "== Fuzz targets of the core (clang, libFuzzer, sanitizers; bounded time) =="
    CC=clang CXX=clang++ cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build/fuzz
    # One target per core: each is a single process.
    (cd build/fuzz && ctest --output-on-failure --parallel 2)
}

# Installing needs root; as another user the installed program is left out of the tests
# (stated explicitly, so that a root run's setting does not linger in the build's cache).
test_installed=OFF
[ "$(id -u)" -ne 0 ] || test_installed=ON

release_package() {
    if [ "$test_installed" = ON ]; then
        echo "== Optimised build, its Debian package checked with lintian and installed =="
    else
        echo "== Optimised build and its Debian package checked with lintian (not installed: not root) =="
    fi
    configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELMORIN_TEST_INSTALLED=$test_installed
    rm -f build/release/velmorin_*.deb
    (cd build/release && cpack -G DEB)
    local deb
    deb=$(echo build/release/velmorin_*.deb)
    [ -f "$deb" ] || { echo "cpack made no package in build/release" >&2; return 1; }
    dpkg-deb --info "$deb"
    bash tests/dist/check_package_lintian.sh "$deb"
    if [ "$test_installed" = ON ]; then
        echo "Installing $deb"
        # --reinstall: a rebuild keeps its version number, and must still replace the installed one.
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall "./$deb"
    else
        echo "Not root: $deb is built but not installed, and the tests of the installed"
        echo "program (installed_package, e2e_installed) are left out. To install it, as root:"
        echo "  su -c 'apt-get install -y --reinstall ./$deb'"
        echo "Run this script as root to install the package and test the installed program too;"
        echo "the files it writes in this tree are handed back to you when it ends."
    fi
}

release_suite() {
    echo "== Test suite, optimised build$([ "$test_installed" = ON ] && echo ", and the installed program") =="
    run_tests build/release
}

stage "formatting" formatting
stage "the suite under the sanitizers" sanitized_suite
stage "the fuzz targets" fuzz_targets
stage "the optimised build and its package" release_package
stage "the suite on the optimised build" release_suite

if [ "${#FAILED_STAGES[@]}" -gt 0 ]; then
    echo "== test.sh FAILED in ${#FAILED_STAGES[@]} stage(s): $(printf '%s; ' "${FAILED_STAGES[@]}")"
    exit 1
fi
echo "== test.sh passed: every stage"
