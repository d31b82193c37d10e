#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The twelve-month preview of the Wallpaper tab in the real calendar leaves
# a wallpaper another program set as it was, each case on an X server of
# its own:
#   1. openbox with a root pixmap set by hsetroot (both _XROOTPMAP_ID and
#      ESETROOT_PMAP_ID, the pixmap left to be freed by the next setter):
#      afterwards the root shows the same colour under both properties;
#   2. xfwm4 and xfdesktop with a picture set through xfconf, zoomed:
#      afterwards every backdrop holds the same picture, still zoomed.
# In both the calendar runs with themes off; the dialog's check box turns
# them on for the preview only (the first pack of the list, Default).
#   run_preview_e2e.sh PATH_TO_TAVRIN
# Exit status: 0 all checks passed, 1 a check failed, 77 a tool is missing.
set -uo pipefail

tavrin=${1:?usage: run_preview_e2e.sh PATH_TO_TAVRIN}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin hsetroot xwd od dbus-daemon
[[ -x $tavrin ]] || { echo "FAIL: $tavrin is not an executable"; exit 1; }
program=$work/program
logs=()

# root_pixel X Y: the colour the screen shows there, as RRGGBB. The XWD
# header is big-endian; the pixels (24 or 32 bits) follow in the server's
# byte order.
be32() { od -An -tu1 -j"$2" -N4 "$1" | awk '{print (($1 * 256 + $2) * 256 + $3) * 256 + $4}'; }
root_pixel() {
    local f=$work/root.xwd header order bits stride colours at
    xwd -root -silent >"$f" 2>/dev/null || return 1
    header=$(be32 "$f" 0) order=$(be32 "$f" 28) bits=$(be32 "$f" 44) stride=$(be32 "$f" 48) colours=$(be32 "$f" 76)
    at=$((header + colours * 12 + $2 * stride + $1 * bits / 8))
    if ((order == 0)); then
        od -An -tx1 -j"$at" -N3 "$f" | awk '{print $3 $2 $1}'
    else
        od -An -tx1 -j"$((at + bits / 8 - 3))" -N3 "$f" | tr -d ' \n'
    fi
}
root_pixmaps() { xprop -root _XROOTPMAP_ID ESETROOT_PMAP_ID 2>/dev/null | sed 's/.*# //; s/.*not found.*/none/' | tr '\n' ' '; }

# The calendar: the viewable 430 x 454 window named Tavrin (inside the icons
# window it is another window than on the plain root).
calendar_of() {
    local w
    for w in $(windows_of_pid "$pid"); do
        [[ $(map_state "$w") == IsViewable ]] && xprop -id "$w" WM_NAME 2>/dev/null | grep -q '"Tavrin"' &&
            [[ $(geometry_of "$w" | cut -d' ' -f3,4) == "430 454" ]] && { echo $((w)); return 0; }
    done
    return 1
}

# start_tavrin NAME ENV...: the calendar with themes off, the dialog to open
# on the Wallpaper tab; waits for the Default pack. Sets pid.
start_tavrin() {
    local log=$work/$1.log
    shift
    logs+=("$log")
    mkdir -p "$work/config/Tavrin"
    printf '%s\r\n' '[Settings]' 'Use Themes=0' 'Settings Tab=6' >"$work/config/Tavrin/Tavrin.conf"
    env -i "${tavrin_env[@]}" "$@" "$tavrin" >"$log" 2>&1 &
    pid=$!
    started+=("$pid")
    wait_until 15 calendar_of >/dev/null || { fail "no calendar window appeared"; return 1; }
    wait_until 20 test -f "$program/Default/12.jpg" || { fail "no Default pack was drawn"; return 1; }
}

# preview CASE SHOWING: F8, themes on in the dialog, Preview; true once the
# preview has shown its pictures (SHOWING, a command, says when) and the
# dialog is back.
preview() {
    local x y dialog wx wy try
    # A click on a day box gives the calendar the keyboard (inside the
    # icons window too), then F8; a few tries while the desktop settles.
    for try in 1 2 3; do
        cal=$(calendar_of) || { sleep 1; continue; }
        read -r x y _ _ < <(geometry_of "$cal")
        xdotool mousemove --sync 640 100 click 1 mousemove --sync $((x + 150)) $((y + 215)) click 1
        sleep 0.3
        xdotool key F8
        wait_until 5 viewable_window_named "$pid" "Tavrin Settings" >/dev/null && break
    done
    viewable_window_named "$pid" "Tavrin Settings" >/dev/null || { fail "$1: F8 opened no dialog"; return 1; }
    dialog=$(viewable_window_named "$pid" "Tavrin Settings")
    sleep 0.5
    read -r wx wy _ _ < <(geometry_of "$dialog")
    # "Use Tavrin Wallpaper themes....": frame (225, 765) + (120, 270) twips;
    # then Preview at (2640, 600), 1260 x 330 twips.
    xdotool mousemove --sync $((wx + (225 + 120 + 150) / 15)) $((wy + (765 + 270 + 127) / 15)) click 1
    sleep 0.5
    xdotool mousemove --sync $((wx + (225 + 2640 + 630) / 15)) $((wy + (765 + 600 + 165) / 15)) click 1
    wait_until 10 eval '! is_viewable "$dialog"' || { fail "$1: the preview did not begin"; return 1; }
    wait_until 10 "$2" && pass "$1: the preview shows the pack's pictures" || fail "$1: the preview showed nothing"
    # Twelve months of 3 seconds each.
    wait_until 90 is_viewable "$dialog" || { fail "$1: the dialog did not come back after the preview"; return 1; }
    pass "$1: the preview ran and the dialog came back"
    sleep 1
}

# --- 1. openbox and hsetroot --------------------------------------------

start_session
make_tavrin_env
hsetroot -solid '#209040' >/dev/null 2>&1
before=$(root_pixmaps)
read -r xroot esetroot <<<"$before"
[[ $xroot != none && $xroot == "$esetroot" ]] || fail "hsetroot: both properties name one pixmap: $before"
check "hsetroot: the root's colour" 209040 "$(root_pixel 5 5)"
previewing() { [[ $(root_pixmaps) != "$before" ]]; }
if start_tavrin openbox && preview "root pixmap" previewing; then
    check "root pixmap: the root's colour is back" 209040 "$(root_pixel 5 5)"
    read -r xroot esetroot <<<"$(root_pixmaps)"
    [[ $xroot != none && $xroot == "$esetroot" ]] && pass "root pixmap: both properties name the pixmap shown" ||
        fail "root pixmap: the properties are $(root_pixmaps)"
    # The next setter frees what the properties name, as after hsetroot.
    hsetroot -solid '#103070' >/dev/null 2>&1
    check "root pixmap: the next setter takes over" 103070 "$(root_pixel 5 5)"
fi
kill -0 "$pid" 2>/dev/null && pass "root pixmap: the calendar still runs" || fail "root pixmap: the calendar ended"
stop_since 0

# --- 2. xfwm4 and xfdesktop, a zoomed picture -----------------------------

if command -v xfdesktop >/dev/null && command -v xfwm4 >/dev/null && command -v xfconf-query >/dev/null; then
    desk=$work/xfce
    start_server || fail "xfdesktop: no free display for Xvfb"
    make_desk_env "$desk"
    start_bus || fail "xfdesktop: no session bus"
    desk_start "$desk/wm.log" xfwm4 --compositor=off --sm-client-disable
    wait_until 15 wm_running || fail "xfdesktop: xfwm4 did not start"
    desk_start "$desk/icons.log" xfdesktop --disable-wm-check
    make_tavrin_env
    tavrin_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$desk_bus")
    if start_tavrin xfdesktop XDG_CURRENT_DESKTOP=XFCE; then
        xfconf() { desk_run xfconf-query -c xfce4-desktop "$@" 2>/dev/null; }
        picture=$program/Default/7.jpg
        backdrops=$(xfconf -l | grep '/last-image$')
        [[ -n $backdrops ]] || backdrops=/backdrop/screen0/monitorscreen/workspace0/last-image
        for key in $backdrops; do
            xfconf -p "$key" -n -t string -s "$picture"
            xfconf -p "${key%last-image}image-style" -n -t int -s 5 # zoomed
        done
        shown() { for key in $backdrops; do echo "$(xfconf -p "$key") $(xfconf -p "${key%last-image}image-style")"; done; }
        want=$(shown)
        [[ $want == *" 5"* ]] || fail "xfdesktop: the zoomed picture was not set: $want"
        previewing() { [[ $(shown) == *"/Default/"*".bmp"* ]]; }
        if preview "xfdesktop" previewing; then
            check "xfdesktop: every backdrop's picture, still zoomed" "$want" "$(shown)"
        fi
    fi
    kill -0 "$pid" 2>/dev/null && pass "xfdesktop: the calendar still runs" || fail "xfdesktop: the calendar ended"
else
    echo "# xfdesktop: skipped, xfdesktop, xfwm4 or xfconf-query is not installed"
fi

e2e_finish "${logs[@]}"
