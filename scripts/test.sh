#!/usr/bin/env bash
# Builds Velmorin and runs every test twice: once under AddressSanitizer and
# UndefinedBehaviorSanitizer, once as a normal optimised build; in between, the fuzz targets
# run for a bounded time. Warnings are errors.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DVELMORIN_WERROR=ON "$@"
    cmake --build "$dir"
    (cd "$dir" && ctest --output-on-failure --timeout 600)
}

echo "== Test suite under AddressSanitizer + UndefinedBehaviorSanitizer =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVELMORIN_SANITIZE=ON

echo "== Fuzz targets of the core (clang, libFuzzer, sanitizers; bounded time) =="
CC=clang CXX=clang++ cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/fuzz
(cd build/fuzz && ctest --output-on-failure)

echo "== Test suite, optimised build =="
run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
