#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the calendar with its default home.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run
"$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=OFF -DTAVRIN_BENCH=OFF
exec "$root/build/app/tavrin" "$@"
