#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real calendar in sessions unlike the plain one-monitor desktop, each on
# an X server of its own:
#   wayland  QT_QPA_PLATFORM=wayland in a Wayland session that has an X
#            display: the calendar opens on the X display all the same;
#   i3       a tiling window manager without the desktop window type: the
#            calendar floats at its set place, on every workspace;
#   lxde     themes on while no pcmanfm desktop runs: the first click and F4
#            are answered at once, and pcmanfm's file gets the picture;
#   monitors Xorg's dummy driver with two monitors, the primary on the
#            right, under openbox with pcmanfm's icons windows (one per
#            monitor): the calendar lives in the primary one's, stays under
#            the pointer after a click on the desktop, takes F4, and moves
#            with the primary monitor when another becomes primary.
# A case whose programs are missing is skipped; the runner is skipped when
# none can run.
#   run_sessions_e2e.sh PATH_TO_TAVRIN [CASE...]
# Exit status: 0 all checks passed, 1 a check failed, 77 nothing to run.
set -uo pipefail

tavrin=${1:?usage: run_sessions_e2e.sh PATH_TO_TAVRIN [CASE...]}
shift
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin dbus-daemon
[[ -x $tavrin ]] || { echo "FAIL: $tavrin is not an executable"; exit 1; }
cases=("$@")
((${#cases[@]})) || cases=(wayland i3 lxde monitors)
top=$work
ran=0

# start_calendar NAME [ENV...]: the calendar with the case's settings file
# already written, on Tuesday 10 September 2002 (six rows, Monday first:
# bottom right of a 1280 x 800 monitor is 850,350; October has five rows,
# 850,416). Sets pid.
start_calendar() {
    local name=$1
    shift
    env -i "${tavrin_env[@]}" "$@" "$tavrin" >>"$work/$name.log" 2>&1 &
    pid=$!
    started+=("$pid")
}
write_settings() {
    mkdir -p "$work/config/Tavrin"
    printf '%s\r\n' '[Settings]' "$@" >"$work/config/Tavrin/Tavrin.conf"
}
stop_calendar() {
    kill -TERM "$pid" 2>/dev/null
    wait_until 5 is_dead "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
# The calendar: the viewable 430 x 454 window of the running copy.
calendar_window() {
    local w
    for w in $(windows_of_pid "$pid"); do
        [[ $(map_state "$w") == IsViewable ]] || continue
        [[ $(geometry_of "$w" | cut -d' ' -f3,4) == "430 454" ]] && { echo $((w)); return 0; }
    done
    return 1
}
calendar_is() { local w; w=$(calendar_window) && [[ $(geometry_of "$w") == "$*" ]]; }
calendar_geometry() { local w; w=$(calendar_window) && geometry_of "$w"; }
parent_of() { echo $(($(xwininfo -tree -id "$1" 2>/dev/null | awk '/Parent window id:/ {print $4}'))); }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# --- QT_QPA_PLATFORM=wayland with an X display -----------------------------

case_wayland() {
    start_session
    make_tavrin_env "@2002-09-10 09:41:00"
    write_settings 'Alignment=0'
    # No compositor answers under that name: the calendar must not try one.
    start_calendar wayland QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=tavrin-e2e-none
    if wait_until 15 calendar_window >/dev/null; then
        pass "wayland: the calendar opens on the X display"
        wait_until 3 calendar_is 850 350 430 454 && pass "wayland: placed bottom right of the X screen" ||
            fail "wayland: placed at $(calendar_geometry)"
        check "wayland: a desktop window" _NET_WM_WINDOW_TYPE_DESKTOP "$(first_type "$(calendar_window)")"
    else
        fail "wayland: no calendar window on the X display"
    fi
    kill -0 "$pid" 2>/dev/null || fail "wayland: the calendar ended"
    stop_calendar
}

# --- i3 ----------------------------------------------------------------------

# The calendar's node in i3's tree: "floating sticky x y width height".
i3_node() {
    i3-msg -t get_tree 2>/dev/null | python3 -c '
import json, sys
want = int(sys.argv[1])
def walk(node):
    if node.get("window") == want:
        r = node["rect"]
        print(node.get("floating"), node.get("sticky"), r["x"], r["y"], r["width"], r["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}

case_i3() {
    start_server || { fail "i3: no free display for Xvfb"; return; }
    root_id=$(($(xwininfo -root | awk '/Window id:/ {print $4}')))
    mkdir -p "$work/wm"
    # No bar, nothing else: the whole 1280 x 800 screen is the work area.
    printf '# i3 config file (v4)\nfont pango:DejaVu Sans 8\n' >"$work/wm/config"
    local try
    for try in 1 2 3; do
        (exec env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$work/wm" XDG_RUNTIME_DIR="$work/wm" \
            i3 -c "$work/wm/config") >>"$work/i3.log" 2>&1 &
        started+=("$!")
        wait_until 10 wm_running && break
        ((try == 3)) && { fail "i3: the window manager did not start"; return; }
    done
    make_tavrin_env "@2002-09-10 09:41:00"
    write_settings 'Alignment=0'
    start_calendar i3
    if ! wait_until 15 calendar_window >/dev/null; then
        fail "i3: no calendar window of 430 x 454 (tiled windows take the screen): $(for w in $(windows_of_pid "$pid"); do geometry_of "$w"; done | tr '\n' ';')"
        stop_calendar
        return
    fi
    local cal node
    cal=$(calendar_window)
    wait_until 3 calendar_is 850 350 430 454 && pass "i3: at its set place, bottom right" ||
        fail "i3: placed at $(calendar_geometry)"
    node=$(i3_node "$cal")
    check "i3: floating on every workspace, not covering the screen" "auto_on True 850 350 430 454" "$node"
    xprop -id "$cal" _NET_WM_STATE | grep -q _NET_WM_STATE_STICKY && pass "i3: asks to be sticky" ||
        fail "i3: states $(xprop -id "$cal" _NET_WM_STATE)"
    # Another workspace: the calendar is still shown there.
    i3-msg -q workspace 2 >/dev/null 2>&1
    sleep 0.3
    wait_until 3 calendar_is 850 350 430 454 && pass "i3: still shown on workspace 2" ||
        fail "i3: on workspace 2: $(calendar_geometry)"
    stop_calendar
}

# --- LXDE without a pcmanfm desktop -----------------------------------------

case_lxde() {
    start_session
    make_tavrin_env "@2002-09-10 09:41:00"
    local lxde=(XDG_CURRENT_DESKTOP=LXDE) items=$work/config/pcmanfm/default/desktop-items-0.conf t0 t1
    # A first run draws the Default pack.
    write_settings 'Alignment=0'
    start_calendar first "${lxde[@]}"
    wait_until 20 test -f "$work/program/Default/settings.ini" || { fail "lxde: no Default pack was drawn"; return; }
    sleep 0.5
    stop_calendar

    write_settings 'Alignment=0' 'Use Themes=1' 'Pack Name=Default'
    start_calendar themes "${lxde[@]}"
    if ! wait_until 15 calendar_window >/dev/null; then
        fail "lxde: no calendar window appeared"
        return
    fi
    read -r x y _ < <(calendar_geometry)
    # At once, as a user does: a click on the 12th, then F4.
    t0=$(now_ms)
    xdotool mousemove --sync $((x + 235)) $((y + 215)) click 1 key F4
    if wait_until 10 calendar_is 850 416 430 454; then
        t1=$(now_ms)
        (((t1 - t0) <= 500)) && pass "lxde: the first click and F4 answered in $((t1 - t0)) ms" ||
            fail "lxde: the first click and F4 answered only after $((t1 - t0)) ms"
    else
        fail "lxde: F4 was not answered: $(calendar_geometry)"
    fi
    wait_until 5 grep -qx "wallpaper=$work/program/Default/9.bmp" "$items" &&
        pass "lxde: pcmanfm's file names September's picture" || fail "lxde: pcmanfm's file holds $(cat "$items" 2>&1)"
    grep -qx 'wallpaper_mode=stretch' "$items" && pass "lxde: stretched, as the pack says" ||
        fail "lxde: pcmanfm's file holds $(cat "$items" 2>&1)"
    [[ -z $(pgrep -P "$pid" 2>/dev/null) ]] && pass "lxde: no command left running" ||
        fail "lxde: the calendar still runs $(pgrep -a -P "$pid")"
    stop_calendar
}

# --- two monitors, the primary on the right ----------------------------------

xorg_answers() { xprop -display "$1" -root >/dev/null 2>&1; }

# Xorg with the dummy driver: real RandR outputs, of which two are given
# 1280 x 800 modes side by side, the right one primary.
start_xorg() {
    local pid file n
    cat >"$work/xorg.conf" <<'EOF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2560 800
    EndSubSection
EndSection
EOF
    file=$work/xorg.display
    : >"$file"
    Xorg -noreset -config "$work/xorg.conf" -configdir "$work/xorg.d" -logfile "$work/xorg.log" -nolisten tcp \
        -displayfd 3 3>"$file" >/dev/null 2>&1 &
    pid=$!
    started+=("$pid")
    wait_until 15 grep -q '[0-9]' "$file" || return 1
    n=$(tr -dc '0-9' <"$file")
    wait_until 10 xorg_answers ":$n" || return 1
    export DISPLAY=":$n"
    root_id=$(($(xwininfo -root | awk '/Window id:/ {print $4}')))
    xrandr --newmode 1280x800 83.50 1280 1352 1480 1680 800 803 809 831 -hsync +vsync &&
        xrandr --addmode DUMMY0 1280x800 && xrandr --addmode DUMMY1 1280x800 &&
        xrandr --output DUMMY0 --mode 1280x800 --pos 0x0 --output DUMMY1 --mode 1280x800 --pos 1280x0 --primary
}

# pcmanfm's icons window starting at X on the root.
icons_window_at() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr ',' ' '); do
        [[ $(first_type "$w" 2>/dev/null) == _NET_WM_WINDOW_TYPE_DESKTOP && $(map_state "$w") == IsViewable ]] ||
            continue
        [[ $(geometry_of "$w") == "$1 0 1280 800" ]] && { echo $((w)); return 0; }
    done
    return 1
}
inside() { local w; w=$(calendar_window) && [[ $(parent_of "$w") -eq $1 ]]; }

case_monitors() {
    local desk=$work/desktop desk_env desk_bus left right cal
    mkdir -p "$work/xorg.d"
    start_xorg || { fail "monitors: Xorg with two dummy monitors did not start"; return; }
    make_desk_env "$desk"
    start_bus || { fail "monitors: no session bus"; return; }
    desk_start "$work/openbox.log" openbox --sm-disable
    wait_until 15 wm_running || { fail "monitors: openbox did not start"; return; }
    desk_start "$work/pcmanfm.log" pcmanfm --desktop
    if ! wait_until 30 icons_window_at 1280 >/dev/null || ! wait_until 5 icons_window_at 0 >/dev/null; then
        fail "monitors: pcmanfm drew no icons window per monitor"
        return
    fi
    left=$(icons_window_at 0)
    right=$(icons_window_at 1280)

    make_tavrin_env "@2002-09-10 09:41:00"
    write_settings 'Alignment=0'
    start_calendar monitors
    if wait_until 15 inside "$right"; then
        pass "monitors: inside the primary monitor's icons window, on the right"
    else
        fail "monitors: not inside the right icons window: $(for w in $(windows_of_pid "$pid"); do echo "$(geometry_of "$w") in $(parent_of "$w");"; done)"
        stop_calendar
        return
    fi
    wait_until 3 calendar_is 2130 350 430 454 && pass "monitors: bottom right of the primary monitor" ||
        fail "monitors: placed at $(calendar_geometry)"
    cal=$(calendar_window)
    # A click on the empty desktop of the primary monitor raises its icons
    # window; the calendar stays drawn there and takes the keys.
    xdotool mousemove --sync 1500 100 click 1
    sleep 0.3
    is_viewable "$cal" && calendar_is 2130 350 430 454 && pass "monitors: still there after a click on the desktop" ||
        fail "monitors: after a click on the desktop: $(calendar_geometry)"
    xdotool mousemove --sync 2365 565 click 1
    sleep 0.3
    xdotool key F4
    wait_until 3 calendar_is 2130 416 430 454 && pass "monitors: a click on it, and F4 shows October" ||
        fail "monitors: after F4: $(calendar_geometry)"
    xdotool key F2
    wait_until 3 calendar_is 2130 350 430 454 || fail "monitors: after F2: $(calendar_geometry)"

    # The laptop's monitor becomes the primary one, and back.
    xrandr --output DUMMY0 --primary
    wait_until 5 inside "$left" && wait_until 3 calendar_is 850 350 430 454 &&
        pass "monitors: follows the primary monitor to the left" ||
        fail "monitors: with the left primary: $(calendar_geometry) in $(parent_of "$(calendar_window)")"
    xrandr --output DUMMY1 --primary
    wait_until 5 inside "$right" && wait_until 3 calendar_is 2130 350 430 454 &&
        pass "monitors: and back to the right" ||
        fail "monitors: with the right primary again: $(calendar_geometry)"
    kill -0 "$pid" 2>/dev/null || fail "monitors: the calendar ended"
    stop_calendar
}

needs_of() {
    case $1 in
    wayland) echo openbox ;;
    i3) echo "i3 i3-msg python3" ;;
    lxde) echo "openbox pcmanfm pgrep" ;;
    monitors) echo "Xorg xrandr openbox pcmanfm" ;;
    esac
}

for name in "${cases[@]}"; do
    needs=$(needs_of "$name")
    [[ -n $needs ]] || { fail "unknown case $name"; continue; }
    missing=
    for tool in $needs; do command -v "$tool" >/dev/null || missing=$tool; done
    if [[ $name == monitors && -z $missing ]]; then
        [[ -r /usr/lib/xorg/modules/drivers/dummy_drv.so ]] || missing="Xorg's dummy driver"
        (($(id -u) == 0)) || missing="root (Xorg runs without a console only as root)"
    fi
    if [[ -n $missing ]]; then
        echo "# $name: skipped, $missing is not there"
        continue
    fi
    echo "# $name"
    mark=${#started[@]}
    work=$top/$name
    mkdir -p "$work"
    before=$failures
    "case_$name"
    ((failures > before)) && for log in "$work"/*.log; do sed "s|^|#   $(basename "$log"): |" "$log" | tail -8; done
    stop_since "$mark"
    ran=$((ran + 1))
done
work=$top
((ran > 0 || failures > 0)) || skip "none of the cases can run here"
e2e_finish
