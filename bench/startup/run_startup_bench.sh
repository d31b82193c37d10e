#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures tavrin's start-up (spawn to first window mapped), memory and idle
# CPU beside the minimal window of the same shape, alternating the two, on a
# private Xvfb display with a temporary home and settings location and, as in
# a desktop session, a runtime folder on a tmpfs.
#
#   run_startup_bench.sh BUILD_DIR [RUNS] [IDLE_SECONDS]
set -euo pipefail
build=${1:?usage: run_startup_bench.sh BUILD_DIR [RUNS] [IDLE_SECONDS]}
runs=${2:-10}
idle=${3:-10}
build=$(cd "$build" && pwd)
harness=$build/bench/startup/startup_harness
floor=$build/bench/startup/startup_floor
tavrin=$build/app/tavrin
for program in "$harness" "$floor" "$tavrin"; do
    [[ -x $program ]] || { echo "missing $program: build with -DTAVRIN_BENCH=ON" >&2; exit 1; }
done

work=$(mktemp -d)
# A session's runtime folder (/run/user/UID) is a tmpfs. The calendar's
# single-instance lock lives there and is written and synced at every start,
# which in a folder on disk costs milliseconds that no user's start pays.
runtime=
if [[ -d /dev/shm && -w /dev/shm && $(stat -f -c %T /dev/shm) == tmpfs ]]; then
    runtime=$(mktemp -d -p /dev/shm tavrin-bench.XXXXXX)
fi
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
    if [[ -n $runtime ]]; then rm -rf "$runtime"; fi
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display

export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=${runtime:-$work}/runtime TAVRIN_HOME=$work/home
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$TAVRIN_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# One start of each first, unmeasured: the calendar's first run creates its
# program folder and default theme pack, and the disk cache warms up.
"$harness" -- "$tavrin" >/dev/null
"$harness" -- "$floor" >/dev/null

: >"$work/floor.txt"
: >"$work/tavrin.txt"
for ((i = 0; i < runs; i++)); do
    "$harness" --idle "$idle" -- "$floor" >>"$work/floor.txt"
    "$harness" --idle "$idle" -- "$tavrin" >>"$work/tavrin.txt"
done

# Median of one field over the runs of one program.
median() {
    sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$work/$1.txt" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-8s %10s %12s %10s %14s\n' program map_ms idle_cpu_ms rss_mb peak_rss_mb
for program in floor tavrin; do
    awk -v p="$program" -v m="$(median $program map_ms)" -v c="$(median $program idle_cpu_ms)" \
        -v r="$(median $program rss_kb)" -v h="$(median $program hwm_kb)" \
        'BEGIN { printf "%-8s %10.1f %12.2f %10.1f %14.1f\n", p, m, c, r / 1024, h / 1024 }'
done
awk -v f="$(median floor map_ms)" -v t="$(median tavrin map_ms)" \
    -v fm="$(median floor hwm_kb)" -v tm="$(median tavrin hwm_kb)" \
    'BEGIN { printf "ratio    start %.2f x   peak memory %.2f x   (%d runs, idle %s s, medians)\n", t / f, tm / fm, '"$runs"', '"$idle"' }'
echo "runtime folder: $(stat -f -c %T "$XDG_RUNTIME_DIR")"
