#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures tavrin's start-up (spawn to first window mapped and to its first
# painted frame), memory and idle CPU beside the minimal window of the same
# shape, in the cases a user meets, and the event editor's latency (double
# click to shown, Enter to saved and closed) at three file sizes. Every round
# runs the floor and then each case once, so all of them see the same
# machine; the figures are medians over the rounds. Everything runs on a
# private Xvfb display with temporary folders and, as in a desktop session,
# a runtime folder on a tmpfs.
#
#   run_startup_bench.sh BUILD_DIR [RUNS] [IDLE_SECONDS]
#
# CASES (space-separated names, default all) picks cases; EDITS (default 3)
# is the number of edits per run of an editor case. BASELINE=OTHER_BUILD_DIR
# runs every case a second time with that build's tavrin, as NAME.base, in
# the same rounds, so that two builds are compared on the same machine;
# several folders (space-separated) run each case once per build, as
# NAME.FOLDER (the folder's own name, without dots).
# NO_SESSION_BUS=1 runs without a session bus, as a bare X session does.
set -euo pipefail
build=${1:?usage: run_startup_bench.sh BUILD_DIR [RUNS] [IDLE_SECONDS]}
runs=${2:-10}
idle=${3:-10}
edits=${EDITS:-3}
all_cases="empty entries_1k entries_100k entries_1m themes_converted themes_to_convert first_run
first_run_themes clock_hmm clock_hmmss edit_0 edit_100k edit_1m"
cases=${CASES:-$all_cases}
build=$(cd "$build" && pwd)
# The tavrin of each baseline, by the suffix of its cases.
declare -A baselines=()
if [[ -n ${BASELINE:-} ]]; then
    read -r -a folders <<<"$BASELINE"
    suffixes=()
    for folder in "${folders[@]}"; do
        folder=$(cd "$folder" && pwd)
        suffix=base
        ((${#folders[@]} == 1)) || suffix=$(basename "$folder" | tr -d .)
        baselines[$suffix]=$folder/app/tavrin
        [[ -x ${baselines[$suffix]} ]] || { echo "missing ${baselines[$suffix]}" >&2; exit 1; }
        suffixes+=("$suffix")
    done
    cases=$(for name in $cases; do printf '%s ' "$name" "${suffixes[@]/#/$name.}"; done)
fi
# program NAME: the tavrin a case runs.
program_of() {
    if [[ $1 == *.* ]]; then echo "${baselines[${1#*.}]}"; else echo "$tavrin"; fi
}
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
bus_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    [[ -n $bus_pid ]] && kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
    if [[ -n $runtime ]]; then rm -rf "$runtime"; fi
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display

# A desktop session has a session bus. Without one, every Qt program asks
# D-Bus to launch a bus of its own at start (10-20 ms, some starts only),
# which the figures would carry as noise.
if [[ -n ${NO_SESSION_BUS:-} ]]; then
    unset DBUS_SESSION_BUS_ADDRESS
elif command -v dbus-daemon >/dev/null; then
    exec 4< <(dbus-daemon --session --nofork --print-address 1 --print-pid 1 2>"$work/bus.log")
    read -r -t 10 DBUS_SESSION_BUS_ADDRESS <&4 && read -r -t 10 bus_pid <&4 || { echo "no session bus" >&2; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS
fi

export QT_QPA_PLATFORM=xcb
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=${runtime:-$work}/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A calendar.dat of COUNT entries that looks like years of use, none of them
# on today's date (its alert would stop the start at a message box).
make_data_file() { # make_data_file COUNT PATH
    awk -v n="$1" -v today_d="$(date +%-d)" -v today_m="$(date +%-m)" 'BEGIN {
        srand(1)
        split("Dentist 9:30 meeting with Anna, call Bob birthday pay rent train to Leeds gym", words, " ")
        for (i = 0; i < n; ) {
            d = int(rand() * 28) + 1; m = int(rand() * 12) + 1
            y = rand() < 0.1 ? 9999 : 1990 + int(rand() * 40)
            if (d == today_d && m == today_m) continue
            text = words[int(rand() * 15) + 1]
            for (w = int(rand() * 7) + 1; w > 0; w--) text = text " " words[int(rand() * 15) + 1]
            printf "\"%d/%d/%d=%s\"\r\n", d, m, y, text
            i++
        }
    }' >"$2"
}

# case_settings NAME: the settings file lines of a case.
case_settings() {
    case ${1%%.*} in
    themes_* | first_run_themes) printf '%s\r\n' "Use Themes=1" "Pack Name=Default" ;;
    clock_hmm) printf '%s\r\n' "Bar Time=True" "Bar Time Format=H:mm" ;;
    clock_hmmss) printf '%s\r\n' "Bar Time=True" "Bar Time Format=H:mm:ss" ;;
    esac
}

case_entries() {
    case ${1%%.*} in
    *_1k) echo 1000 ;;
    *_100k) echo 100000 ;;
    *_1m) echo 1000000 ;;
    *) echo 0 ;;
    esac
}

write_settings() { # write_settings NAME
    { printf '[Settings]\r\n'; case_settings "$1"; } >"$work/$1/config/Tavrin/Tavrin.conf"
}

# prepare NAME: what a case needs before each of its runs; the settings are
# written anew, so that no run starts from what an earlier one stored.
prepare() {
    local home=$work/$1/home
    write_settings "$1"
    case ${1%%.*} in
    themes_to_convert) rm -f "$home"/Default/*.bmp ;;
    first_run*) rm -rf "$home" && mkdir -p "$home" ;;
    edit_*)
        if [[ -e $work/$1/calendar.dat ]]; then cp "$work/$1/calendar.dat" "$home/calendar.dat"; else rm -f "$home/calendar.dat"; fi
        ;;
    esac
}

# measure NAME: one run of a case; its line goes to NAME.txt.
measure() {
    local name=$1 options=() program
    program=$(program_of "$name")
    case ${name%%.*} in
    floor | clock_*) options=(--idle "$idle") ;;
    edit_*) options=(--edits "$edits") ;;
    esac
    if [[ $name == floor ]]; then
        "$harness" "${options[@]}" -- "$floor" >>"$work/floor.txt"
        return
    fi
    prepare "$name"
    XDG_CONFIG_HOME=$work/$name/config TAVRIN_HOME=$work/$name/home \
        "$harness" "${options[@]}" -- "$program" >>"$work/$name.txt"
}

for name in $cases; do
    mkdir -p "$work/$name/home" "$work/$name/config/Tavrin"
    write_settings "$name"
    count=$(case_entries "$name")
    if ((count > 0)); then
        make_data_file "$count" "$work/$name/home/calendar.dat"
        [[ $name == edit_* ]] && cp "$work/$name/home/calendar.dat" "$work/$name/calendar.dat"
    fi
done

# One start of each first, unmeasured: it creates the program folder and the
# default theme pack (and the month's bitmap with themes on), and the disk
# cache warms up.
"$harness" -- "$floor" >/dev/null
for name in $cases; do
    program=$(program_of "$name")
    XDG_CONFIG_HOME=$work/$name/config TAVRIN_HOME=$work/$name/home "$harness" -- "$program" >/dev/null
done

for ((i = 0; i < runs; i++)); do
    measure floor
    for name in $cases; do measure "$name"; done
done

# Median of one field over the lines of one case ("-" when it has none).
median() {
    local values
    values=$(sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$work/$1.txt" | sort -g)
    [[ -n $values ]] || { echo -; return; }
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }' <<<"$values"
}
# Lowest and highest over the rounds of one field's ratio to the floor's
# in the same round ("-" when the case has none).
spread() {
    paste -d' ' <(sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$work/$1.txt") <(sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$work/floor.txt") |
        awk 'NF == 2 && $2 > 0 { r = $1 / $2; if (n++ == 0 || r < lo) lo = r; if (n == 1 || r > hi) hi = r }
             END { if (n) printf "%.2f-%.2f", lo, hi; else print "-" }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }

floor_map=$(median floor map_ms)
floor_paint=$(median floor paint_ms)
floor_hwm=$(median floor hwm_kb)
echo "start-up: medians of $runs interleaved runs; ratios to the floor of the same run"
echo "(map_x_range, paint_x_range: lowest and highest ratio of a round)"
printf '%-18s %8s %8s %9s %9s %13s %13s %11s %10s %9s\n' case map_ms paint_ms map_x paint_x map_x_range paint_x_range \
    idle_cpu_ms peak_mb peak_x
for name in floor $cases; do
    [[ $name == edit_* ]] && continue
    map=$(median "$name" map_ms) paint=$(median "$name" paint_ms) hwm=$(median "$name" hwm_kb)
    printf '%-18s %8s %8s %9s %9s %13s %13s %11s %10s %9s\n' "$name" "$map" "$paint" "$(ratio "$map" "$floor_map")" \
        "$(ratio "$paint" "$floor_paint")" "$(spread "$name" map_ms)" "$(spread "$name" paint_ms)" "$(median "$name" idle_cpu_ms)" \
        "$(awk -v h="$hwm" 'BEGIN { if (h == "-") print "-"; else printf "%.1f", h / 1024 }')" "$(ratio "$hwm" "$floor_hwm")"
done
if [[ $cases == *edit_* ]]; then
    echo
    echo "event editor: medians of $runs runs x $edits edits (click to editor mapped, Enter to editor unmapped;"
    echo "each edit types another letter, so every save writes; peak memory after the edits)"
    printf '%-18s %13s %8s %8s %10s %9s\n' case first_open_ms open_ms save_ms peak_mb peak_x
    for name in $cases; do
        [[ $name == edit_* ]] || continue
        hwm=$(median "$name" edits_hwm_kb)
        printf '%-18s %13s %8s %8s %10s %9s\n' "$name" "$(median "$name" first_open_ms)" "$(median "$name" open_ms)" \
            "$(median "$name" save_ms)" \
            "$(awk -v h="$hwm" 'BEGIN { if (h == "-") print "-"; else printf "%.1f", h / 1024 }')" "$(ratio "$hwm" "$floor_hwm")"
    done
fi
echo "idle over $idle s; runtime folder: $(stat -f -c %T "$XDG_RUNTIME_DIR")"
