#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the unit, window and
# end-to-end tests, the same unit tests under ASan and UBSan, and each fuzz
# target for a short while.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh" test

echo "== build and test"
"$root/scripts/build.sh" "$root/build-test" -DBUILD_TESTING=ON
ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"

echo "== sanitizer build (ASan + UBSan)"
"$root/scripts/build.sh" "$root/build-asan" -DBUILD_TESTING=ON -DTAVRIN_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" -LE e2e

echo "== fuzz targets"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build-fuzz" -DTAVRIN_FUZZ=ON
ctest --test-dir "$root/build-fuzz" --output-on-failure -j "$jobs"
