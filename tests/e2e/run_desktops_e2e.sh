#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real calendar inside the desktop-icons windows of real desktops, each
# on an X server of its own with its own session bus: pcmanfm under openbox,
# xfdesktop under xfwm4, caja under marco, nemo-desktop under muffin. On each
# one: the place after two moves, a drag, keys after one click (20 tries),
# a tooltip without a click, and the place kept when the icons program
# restarts. A desktop whose programs are missing is skipped; the runner is
# skipped when none is there.
#   run_desktops_e2e.sh PATH_TO_TAVRIN [DESKTOP...]   (pcmanfm xfdesktop caja nemo)
# Exit status: 0 all checks passed, 1 a check failed, 77 nothing to run.
set -uo pipefail

tavrin=${1:?usage: run_desktops_e2e.sh PATH_TO_TAVRIN [DESKTOP...]}
shift
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin dbus-daemon
[[ -x $tavrin ]] || { echo "FAIL: $tavrin is not an executable"; exit 1; }
desktops=("$@")
((${#desktops[@]})) || desktops=(pcmanfm xfdesktop caja nemo)
top=$work
ran=0
real_home=${HOME:-}
touch "$top/home-marker"

# Each desktop's window manager and icons program.
wm_of() {
    case $1 in
    pcmanfm) echo "openbox --sm-disable" ;;
    xfdesktop) echo "xfwm4 --compositor=off --sm-client-disable" ;;
    caja) echo "marco --no-composite --sm-disable" ;;
    nemo) echo "muffin --x11 --sm-disable" ;;
    esac
}
icons_of() {
    case $1 in
    pcmanfm) echo "pcmanfm --desktop" ;;
    xfdesktop) echo "xfdesktop --disable-wm-check" ;;
    caja) echo "caja -n --force-desktop" ;;
    nemo) echo "nemo-desktop" ;;
    esac
}

# Every process on the session's bus (the desktop's programs and what the
# bus started for them, which runs on its own), each with its HOME.
service_homes() {
    local environ vars
    for environ in /proc/[0-9]*/environ; do
        # Processes come and go meanwhile.
        vars=$( { tr '\0' '\n' <"$environ"; } 2>/dev/null) || continue
        grep -qx "DBUS_SESSION_BUS_ADDRESS=unix:path=$desk/bus\(,.*\)\?" <<<"$vars" || continue
        echo "$(sed -n 's/^HOME=//p' <<<"$vars") ($( { cat "${environ%/environ}/comm"; } 2>/dev/null))"
    done
}

# What the desktops' programs and services write into a HOME: nothing of it
# may change in the runner's own.
home_folders=(.config/xfce4 .config/dconf .config/nemo .config/caja .config/pcmanfm .config/libfm .config/mate
    .config/cinnamon .local/share/nemo .local/share/gvfs-metadata .local/share/recently-used.xbel .cache/gvfs
    .cache/thumbnails)
home_changes() { # files under those folders of the real HOME changed since the marker
    local folder
    for folder in "${home_folders[@]}"; do
        [[ -e $real_home/$folder ]] && find "$real_home/$folder" -newer "$top/home-marker" -print 2>/dev/null
    done
}

# The desktop-type client window of a process, and the icons window's pid.
icons_window() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr ',' ' '); do
        [[ $(first_type "$w" 2>/dev/null) == _NET_WM_WINDOW_TYPE_DESKTOP && $(map_state "$w") == IsViewable ]] ||
            continue
        [[ $(xprop -id "$w" _NET_WM_PID 2>/dev/null | sed 's/.*= //') == "$1" ]] && { echo $((w)); return 0; }
    done
    return 1
}
start_icons() {
    desk_start "$desk/icons.log" $(icons_of "$name")
    icons=$!
    wait_until 30 icons_window "$icons" >/dev/null && host=$(icons_window "$icons")
}

# The calendar: the viewable 430 x 454 window of the process named Tavrin.
calendar_window() {
    local w
    for w in $(windows_of_pid "$pid"); do
        [[ $(map_state "$w") == IsViewable ]] || continue
        xprop -id "$w" WM_NAME 2>/dev/null | grep -q '"Tavrin"' || continue
        [[ $(geometry_of "$w" | cut -d' ' -f3,4) == "430 454" ]] && { echo $((w)); return 0; }
    done
    return 1
}
parent_of() { echo $(($(xwininfo -tree -id "$1" 2>/dev/null | awk '/Parent window id:/ {print $4}'))); }
inside_host() { cal=$(calendar_window) && [[ $(parent_of "$cal") -eq $host ]]; }
calendar_at() { cal=$(calendar_window) && is_at "$cal" "$1" "$2"; }
tooltip_shown() {
    local w
    for w in $(windows_of_pid "$pid"); do
        [[ $(map_state "$w") == IsViewable && $(first_type "$w") == _NET_WM_WINDOW_TYPE_TOOLTIP ]] && return 0
    done
    return 1
}
question_of() { # the manual-positioning question: a dialog named Tavrin
    local w
    for w in $(windows_of_pid "$pid"); do
        [[ $w -eq $cal || $(map_state "$w") != IsViewable ]] && continue
        xprop -id "$w" WM_NAME | grep -q '"Tavrin"' && [[ $(geometry_of "$w" | cut -d' ' -f3,4) != "430 454" ]] &&
            { echo "$w"; return 0; }
    done
    return 1
}

run_desktop() {
    local mark=${#started[@]} x y try hits full
    work=$top/$name
    desk=$work/desktop
    mkdir -p "$desk" # and $work, where start_server writes the display number
    echo "# $name: $(wm_of "$name") with $(icons_of "$name")"
    start_server || { fail "$name: no free display for Xvfb"; return; }
    root_id=$(($(xwininfo -root | awk '/Window id:/ {print $4}')))
    # Settings in a key file, so that gsettings run here reaches them.
    make_desk_env "$desk"
    desk_env+=(GSETTINGS_BACKEND=keyfile)
    start_bus || { fail "$name: no session bus"; stop_since "$mark"; return; }
    # nemo refuses to draw a desktop for root unless told to.
    desk_run gsettings set org.nemo.preferences treat-root-as-normal true 2>/dev/null
    desk_start "$desk/wm.log" $(wm_of "$name")
    wait_until 15 wm_running || { fail "$name: the window manager did not start"; stop_since "$mark"; return; }
    start_icons || { fail "$name: no icons window appeared"; stop_since "$mark"; return; }

    # Tuesday 10 September 2002: six rows (Monday first), so the bottom-right
    # place of the 1280 x 800 screen is 850,350; October has five, 850,416.
    make_tavrin_env "@2002-09-10 09:41:00"
    mkdir -p "$work/config/Tavrin"
    printf '%s\r\n' '[Settings]' 'Tooltips=1' 'Alignment=0' 'Allow Dragging=1' >"$work/config/Tavrin/Tavrin.conf"
    printf '"12/9/2002=dentist"\r\n' >"$work/program/calendar.dat"
    env -i "${tavrin_env[@]}" "$tavrin" >"$work/tavrin.log" 2>&1 &
    pid=$!
    started+=("$pid")
    if ! wait_until 15 inside_host; then
        fail "$name: the calendar did not appear inside the icons window $host"
        for w in $(windows_of_pid "$pid"); do
            echo "#   window $w: $(map_state "$w") $(geometry_of "$w"), parent $(parent_of "$w")"
        done
        stop_since "$mark"
        return
    fi
    pass "$name: the calendar lives inside the icons window"
    wait_until 5 calendar_at 850 350 && pass "$name: placed bottom right" ||
        fail "$name: placed at $(geometry_of "$cal")"
    read -r x y _ < <(geometry_of "$cal")

    # The pointer resting on the 12th (row 2, column 3) shows its tooltip,
    # though the calendar was never clicked.
    xdotool mousemove --sync $((x + 235)) $((y + 215))
    wait_until 5 tooltip_shown && pass "$name: a tooltip without a click" || fail "$name: no tooltip without a click"
    # (xdotool's --sync waits long for a pointer already at its target.)
    xdotool mousemove --sync 700 120

    # Keys after one click: the icons window has the keyboard, one click on
    # a day box, and F12 turns compact mode on, or off again, at once.
    full=$(shape_extents "$cal")
    local compact="362x19+33+6" want
    hits=0
    for try in $(seq 20); do
        want=$compact
        ((try % 2)) || want=$full
        xdotool mousemove --sync 640 100 click 1 mousemove --sync $((x + 150)) $((y + 215)) click 1
        sleep 0.3
        xdotool key F12
        if wait_until 2 has_extents "$cal" "$want"; then
            hits=$((hits + 1))
        elif [[ $want == "$full" ]]; then
            break # left compact: the rest cannot tell
        fi
    done
    check "$name: keys after one click" "20 of 20" "$hits of 20"
    wait_until 1 has_extents "$cal" "$full" || fail "$name: left in compact mode"

    # Two moves: the next month has five rows, the one before six again.
    xdotool mousemove --sync $((x + 160)) $((y + 225)) click 1
    sleep 0.3
    xdotool key F4
    wait_until 3 calendar_at 850 416 && pass "$name: October at 850,416" ||
        fail "$name: October at $(geometry_of "$cal")"
    xdotool key F2
    wait_until 3 calendar_at 850 350 && pass "$name: September again at 850,350" ||
        fail "$name: September again at $(geometry_of "$cal")"

    # A drag by (-300, -200) in one burst; "No" to the question keeps the
    # set position, with the window where it was dropped.
    local moves=() gx=$((x + 150)) gy=$((y + 15))
    for try in $(seq 50); do moves+=(mousemove $((gx - try * 6)) $((gy - try * 4))); done
    xdotool mousemove --sync "$gx" "$gy" mousedown 1 "${moves[@]}"
    sleep 0.3
    xdotool mouseup 1
    wait_until 3 calendar_at 550 150 && pass "$name: the drag lands at 550,150" ||
        fail "$name: the drag lands at $(geometry_of "$cal")"
    local question
    if wait_until 5 question_of >/dev/null; then
        question=$(question_of)
        xdotool windowactivate --sync "$question" 2>/dev/null
        xdotool key Escape # No
        wait_until 5 eval '! is_viewable "$question"' || fail "$name: the question stayed open"
    else
        fail "$name: no question about manual positioning"
    fi
    check "$name: stored left edge" 8250 "$(setting Manual_PosX)"
    check "$name: stored top edge" 2250 "$(setting Manual_PosY)"
    check "$name: the set position stays" 0 "$(setting Alignment)"

    # The icons program restarts: the calendar comes back inside its new
    # window, where the user left it.
    kill "$icons"
    wait_until 10 is_dead "$icons" || fail "$name: the icons program did not end"
    wait "$icons" 2>/dev/null
    start_icons || fail "$name: the icons program did not start again"
    wait_until 10 inside_host && pass "$name: back inside the new icons window" ||
        fail "$name: not back inside the icons window"
    wait_until 3 calendar_at 550 150 && pass "$name: re-attached where it was dropped" ||
        fail "$name: re-attached at $(geometry_of "$cal")"
    kill -0 "$pid" 2>/dev/null || fail "$name: the calendar ended"
    local homes
    homes=$(service_homes)
    if [[ -z $(grep -v "^$desk/home " <<<"$homes") ]]; then
        pass "$name: the bus's services live in the session's HOME"
    else
        fail "$name: the bus's services were given another HOME: $(echo $homes)"
    fi

    ((failures > 0)) && sed 's/^/#   /' "$work/tavrin.log" | tail -15
    stop_since "$mark"
    ran=$((ran + 1))
    work=$top
}

for name in "${desktops[@]}"; do
    wm=$(wm_of "$name")
    [[ -n $wm ]] || { fail "unknown desktop $name"; continue; }
    read -r wm_program _ <<<"$wm"
    read -r icons_program _ <<<"$(icons_of "$name")"
    if ! command -v "$wm_program" >/dev/null || ! command -v "$icons_program" >/dev/null; then
        echo "# $name: skipped, $wm_program or $icons_program is not installed"
        continue
    fi
    run_desktop
done
work=$top
((ran > 0 || failures > 0)) || skip "none of the desktops is installed"
if [[ -n $real_home && -d $real_home ]]; then
    changed=$(home_changes)
    [[ -z $changed ]] && pass "nothing changed in the runner's own HOME" ||
        fail "the desktops wrote into the runner's own HOME: $(echo $changed)"
fi
e2e_finish
