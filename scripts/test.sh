#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the unit, window and
# end-to-end tests, the same unit tests under ASan and UBSan, the tests of
# the program's own threads under TSan, and each fuzz target for a short while.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh" test

# The tests must leave the machine's font cache as they found it: a cache
# rewritten with wrong stamps makes every program rescan its fonts. Only the
# cache files count (fc-cache renews CACHEDIR.TAG at every run).
font_caches() {
    local folder
    for folder in /var/cache/fontconfig "${XDG_CACHE_HOME:-$HOME/.cache}/fontconfig"; do
        if [[ -d $folder ]]; then find "$folder" -type f -name '*.cache-*' -printf '%p %s %T@\n'; fi
    done | sort
}
fc-cache 2>/dev/null || true
font_caches_before=$(font_caches)

# The three trees are the presets of CMakePresets.json.
cd "$root"
build_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --parallel "$jobs"
}

echo "== build and test"
build_preset test
ctest --preset test -j "$jobs"

echo "== sanitizer build (ASan + UBSan)"
build_preset asan
ctest --preset asan -j "$jobs"

echo "== thread sanitizer build (the core, exchange and command-line tests)"
build_preset tsan
ctest --preset tsan -j "$jobs"

echo "== fuzz targets"
build_preset fuzz
ctest --preset fuzz -j "$jobs"

echo "== shared font cache"
if [[ $(font_caches) != "$font_caches_before" ]]; then
    echo "the tests rewrote the shared font cache:" >&2
    diff <(echo "$font_caches_before") <(font_caches) >&2 || true
    fc-cache 2>/dev/null || true
    exit 1
fi
echo "unchanged"
