#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real calendar on an X server of its own: Xvfb on the first free display,
# openbox as window manager, a panel with a strut for a known work area, and
# the date fixed at Tuesday 5 March 2002, 9:41 by libfaketime preloaded into
# the program itself. Checks what a user sees with xprop, xwininfo, wmctrl
# and xdotool. Everything it starts is stopped by process id.
#   run_desktop_e2e.sh PATH_TO_TAVRIN
# Exit status: 0 all checks passed, 1 a check failed, 77 a tool is missing.
set -uo pipefail

tavrin=${1:?usage: run_desktop_e2e.sh PATH_TO_TAVRIN}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin wmctrl xmessage
[[ -x $tavrin ]] || { echo "FAIL: $tavrin is not an executable"; exit 1; }
start_session

# --- a panel keeping 40 pixels at the bottom ------------------------------

xmessage -geometry 1280x40+0+760 -title "e2e panel" panel >/dev/null 2>&1 &
started+=("$!")
wait_managed "e2e panel" || { echo "FAIL: the panel window was not managed"; exit 1; }
panel=$(managed_named "e2e panel")
set_strut() {
    xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "$1"
}
set_strut "0,0,0,40,0,0,0,0,0,0,0,1279"
wait_until 5 workarea_is "0, 0, 1280, 760" || fail "the panel's strut did not take: $(xprop -root _NET_WORKAREA)"

# --- the calendar --------------------------------------------------------

make_tavrin_env
# A session bus of its own: a second start asks the first copy over it to
# come forward.
make_desk_env "$work/session"
start_bus || fail "the session bus did not start"
tavrin_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$desk_bus")
env -i "${tavrin_env[@]}" "$tavrin" >"$work/tavrin.log" 2>&1 &
pid=$!
started+=("$pid")

wait_until 15 desktop_window_of "$pid" >/dev/null || { fail "no calendar window appeared"; cat "$work/tavrin.log"; exit 1; }
cal=$(desktop_window_of "$pid")
pass "the calendar window appeared"
sleep 2 # the splash window closes after 1.5 s

# Type and states: the desktop layer, on every workspace.
check "window type" _NET_WM_WINDOW_TYPE_DESKTOP "$(first_type "$cal")"
check "on all workspaces" 4294967295 "$(xprop -id "$cal" _NET_WM_DESKTOP | sed 's/.*= //')"
xprop -id "$cal" _NET_WM_STATE | grep -q ABOVE && fail "the calendar stays above" || pass "not kept above"

# Size and place: square boxes 6450 x 6810 twips at 96 dpi; position code 0
# (bottom right) in the 1280 x 760 work area; March 2002 has five rows
# (Monday first), so the last row ends 75 twips above the panel.
read -r x y w h < <(geometry_of "$cal")
check "size" "430 454" "$w $h"
check "position" "850 376" "$x $y"

# The shape: the boxes belong to the window, the gaps and the margin do not,
# nor do the boxes before the 1st (March 2002 starts on a Friday).
frame=$(frame_of "$cal")
check "a day box is part of the window" "$frame" "$(window_at $((x + 150)) $((y + 200)))"
check "a gap between boxes shows the desktop" "$root_id" "$(window_at $((x + 183)) $((y + 200)))"
check "the window's corner shows the desktop" "$root_id" "$(window_at $((x + 2)) $((y + 2)))"
check "the Thursday before the 1st is not shown" "$root_id" "$(window_at $((x + 210)) $((y + 80)))"
check "Friday the 1st is shown" "$frame" "$(window_at $((x + 270)) $((y + 80)))"

# The work area: a panel moved to the top keeps the height, so the window
# stays; moved to the left edge, the height changes and it follows.
set_strut "0,0,40,0,0,0,0,0,0,1279,0,0"
wait_until 5 workarea_is "0, 40, 1280, 760" || fail "the moved panel's strut did not take"
sleep 2.5
is_at "$cal" 850 376 && pass "same height: the window stays" || fail "same height: moved to $(geometry_of "$cal")"
set_strut "40,0,0,0,0,799,0,0,0,0,0,0"
wait_until 4 is_at "$cal" 850 416 && pass "new height: the window follows within a second" ||
    fail "new height: the window is at $(geometry_of "$cal")"
set_strut "0,0,0,40,0,0,0,0,0,0,0,1279"
wait_until 4 is_at "$cal" 850 376 || fail "the window did not come back above the panel"

# Below a normal window, even after a click on the calendar.
xmessage -geometry 300x150+950+500 -title "e2e normal" normal >/dev/null 2>&1 &
started+=("$!")
normal_pid=$!
wait_managed "e2e normal" || fail "no normal window"
normal=$(managed_named "e2e normal")
xdotool mousemove --sync 1100 620 click 1
xdotool mousemove --sync $((x + 150)) $((y + 15)) click 1
sleep 0.5
active=$(($(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')))
check "a click gives the calendar the focus" "$((cal))" "$active"
[[ $(stacking_index "$((cal))") -lt $(stacking_index "$((normal))") ]] &&
    pass "the calendar stays below the normal window" || fail "the calendar was raised above the normal window"
check "the normal window covers the calendar" "$(frame_of "$normal")" "$(window_at 1000 560)"

# Showing the desktop hides the normal window, not the calendar.
wmctrl -k on
wait_until 3 is_unmapped "$normal" || fail "show-desktop did not hide the normal window"
is_viewable "$cal" && pass "visible while the desktop is shown" || fail "hidden while the desktop is shown"
wmctrl -k off
wait_until 3 is_viewable "$normal"
wmctrl -s 1
sleep 0.5
is_viewable "$cal" && pass "visible on another workspace" || fail "missing on another workspace"
wmctrl -s 0
kill "$normal_pid" 2>/dev/null
wait_until 3 is_dead "$normal_pid"

# F12: compact, only the title is left; F12 again: the full month.
xdotool mousemove --sync $((x + 150)) $((y + 15)) click 1
sleep 0.3
full_extents=$(shape_extents "$cal")
xdotool key --window "$cal" F12
wait_until 3 has_extents "$cal" "362x19+33+6" && pass "F12: the shape is the title" ||
    fail "F12: the shape is $(shape_extents "$cal")"
# Polled: on a busy machine the pointer's window may lag the new shape.
xdotool mousemove --sync $((x + 150)) $((y + 200))
if wait_until 3 pointer_over "$root_id"; then
    pass "F12: the boxes are gone"
else
    fail "F12: the boxes are gone: the pointer is over $(pointer_window)"
fi
xdotool key --window "$cal" F12
wait_until 3 has_extents "$cal" "$full_extents" && pass "F12 again: the whole month" || fail "F12 again: $(shape_extents "$cal")"

# Dragging by the title: the window follows; on release the position is
# stored and, since a set position is in force, the question comes.
# The moves come in one burst, faster than the window can follow: each one
# must count from where the window now stands, or the window runs away.
gx=$((x + 150)); gy=$((y + 15))
moves=()
for step in $(seq 60); do moves+=(mousemove $((gx - step * 4)) $((gy - step * 2))); done
xdotool mousemove --sync "$gx" "$gy" mousedown 1 "${moves[@]}"
sleep 0.5
xdotool mouseup 1
wait_until 3 is_at "$cal" $((x - 240)) $((y - 120)) && pass "the window follows the drag" ||
    fail "after the drag the window is at $(geometry_of "$cal")"
if wait_until 5 other_window_named "$pid" Tavrin "$cal" >/dev/null; then
    question=$(other_window_named "$pid" Tavrin "$cal")
    check "the question is a dialog" _NET_WM_WINDOW_TYPE_DIALOG "$(first_type "$question")"
    xdotool windowactivate --sync "$question" 2>/dev/null
    xdotool key Return # Yes
    wait_until 5 setting_is Alignment 7 && pass "Yes: manual positioning stored" || fail "Alignment is '$(setting Alignment)'"
else
    fail "no question about manual positioning"
fi
check "stored left edge" $(((x - 240) * 15)) "$(setting Manual_PosX)"
check "stored top edge" $(((y - 120) * 15)) "$(setting Manual_PosY)"
check "stored theme position" 0 "$(setting 'Use Theme Pos')"
xdotool mousemove --sync $((x + 210)) $((y + 45)) click 1
xdotool key F5
sleep 1
is_at "$cal" $((x - 240)) $((y - 120)) && pass "the manual position holds on a redraw" ||
    fail "after F5 the window is at $(geometry_of "$cal")"
x=$((x - 240)); y=$((y - 120))

# A second copy says so and ends; the first one runs on, out of compact
# mode.
full=$(shape_extents "$cal")
shape_changed() { [[ $(shape_extents "$cal") != "$full" ]]; }
xdotool key --window "$cal" F12
wait_until 3 shape_changed && pass "F12: compact" || fail "F12 left the shape at $full"
env -i "${tavrin_env[@]}" "$tavrin" >"$work/second.log" 2>&1 &
second=$!
started+=("$second")
if wait_until 10 viewable_window_named "$second" Tavrin >/dev/null; then
    box=$(viewable_window_named "$second" Tavrin)
    check "the second copy shows a message box" _NET_WM_WINDOW_TYPE_DIALOG "$(first_type "$box")"
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Return
    if wait_until 5 is_dead "$second"; then
        wait "$second"
        check "the second copy ends cleanly" 0 "$?"
    else
        fail "the second copy did not end"
    fi
else
    fail "the second copy showed no message"
fi
kill -0 "$pid" 2>/dev/null && pass "the first copy runs on" || fail "the first copy ended"
wait_until 3 has_extents "$cal" "$full" && pass "the second start brought the first copy out of compact mode" ||
    fail "after the second start the shape is $(shape_extents "$cal"), not $full"

# The box menu's "Exit" (the last item) ends the program.
xdotool mousemove --sync $((x + 90)) $((y + 150)) click 3
sleep 0.7
xdotool key Up Return
if wait_until 10 is_dead "$pid"; then
    wait "$pid"
    check "Exit ends the program cleanly" 0 "$?"
else
    fail "Exit did not end the program"
fi
[[ -z $(windows_of_pid "$pid") ]] && pass "no window left behind" || fail "windows left behind"

e2e_finish "$work/tavrin.log"
