#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings dialog of the real calendar on an X server of its own (Xvfb and
# openbox, the date fixed by libfaketime): the calendar starts without it,
# F8 loads and opens it on the Style && Position tab, the position sliders
# go to the top right, OK stores the position and the calendar moves there;
# a second F8 opens it again on the tab it was closed on, Ctrl+Shift+Tab and
# Ctrl+Tab go back and forward a tab, and Escape closes it.
#   run_settings_e2e.sh PATH_TO_TAVRIN
# Exit status: 0 all checks passed, 1 a check failed, 77 a tool is missing.
set -uo pipefail

tavrin=${1:?usage: run_settings_e2e.sh PATH_TO_TAVRIN}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
[[ -x $tavrin ]] || { echo "FAIL: $tavrin is not an executable"; exit 1; }
start_session

make_tavrin_env
env -i "${tavrin_env[@]}" "$tavrin" >"$work/tavrin.log" 2>&1 &
pid=$!
started+=("$pid")
wait_until 15 desktop_window_of "$pid" >/dev/null || { fail "no calendar window appeared"; cat "$work/tavrin.log"; exit 1; }
cal=$(desktop_window_of "$pid")
sleep 2 # the splash window closes after 1.5 s
read -r x y w h < <(geometry_of "$cal")
# Position code 0: bottom right of the 1280 x 800 screen.
((x > 640 && y > 300)) && pass "the calendar starts at the bottom right" || fail "the calendar starts at $x,$y"

settings_dialog() { viewable_window_named "$pid" "Tavrin Settings"; }
# The window stands still where the window manager put it.
settled() {
    local a b
    a=$(geometry_of "$1")
    sleep 0.3
    b=$(geometry_of "$1")
    [[ $a == "$b" ]]
}
open_with_f8() {
    # A day box takes the click: one on the title would count as a drag.
    xdotool mousemove --sync $((x + 150)) $((y + 200)) click 1
    sleep 0.3
    xdotool key F8
    wait_until 10 settings_dialog >/dev/null && wait_until 5 settled "$(settings_dialog)"
}

# Pixels at 96 dpi from twips, inside the dialog's client area.
px() { echo $((($1 + 7) / 15)); }
click_in() { # window, x twips, y twips
    local wx wy ww wh
    read -r wx wy ww wh < <(geometry_of "$1")
    xdotool mousemove --sync $((wx + $(px "$2"))) $((wy + $(px "$3"))) click 1
}

# The started calendar has loaded neither the dialog, nor the command line's
# exchange code, nor libical; F8 loads the dialog's module, and libical with it.
loaded() { grep -c -E "/$1[^/]*\$" "/proc/$pid/maps"; }
for part in tavrin-settings.so tavrin-command-line.so libical; do
    check "the started calendar has not loaded $part" 0 "$(loaded "$part")"
done
((($(loaded tavrin-calendar.so)) > 0)) && pass "the calendar's library is loaded" || fail "no tavrin-calendar.so in the maps"

open_with_f8 && pass "F8 opens the settings dialog" || { fail "F8 opened no dialog"; e2e_finish "$work/tavrin.log"; }
for part in tavrin-settings.so libical; do
    ((($(loaded "$part")) > 0)) && pass "the dialog loaded $part" || fail "the dialog did not load $part"
done
dialog=$(settings_dialog)
count_dialogs() {
    local w
    for w in $(windows_of_pid "$pid"); do
        [[ $(map_state "$w") == IsViewable ]] && xprop -id "$w" WM_NAME | grep -q '"Tavrin Settings"' && echo "$w"
    done | wc -l
}
check "one settings dialog" 1 "$(count_dialogs)"
# F8 again while it is open brings the same dialog forward.
open_with_f8
check "a second F8 opens no second dialog" 1 "$(count_dialogs)"
check "the same dialog is shown" "$dialog" "$(settings_dialog)"
# The calendar stays below and usable: the dialog is not modal.
xprop -id "$dialog" _NET_WM_STATE | grep -q MODAL && fail "the dialog is modal" || pass "the dialog is not modal"

# On the Style && Position tab (frame at 225, 765; its Position group at
# 2100, 0): clear "Use Theme Postion when available" (120, 270), which
# shows the sliders; focus the vertical one (360, 975, 405 x 1170) and Home
# takes it to its first stop, the top.
click_in "$dialog" $((225 + 2100 + 120 + 100)) $((765 + 270 + 127))
sleep 0.5
click_in "$dialog" $((225 + 2100 + 360 + 202)) $((765 + 975 + 585))
sleep 0.3
xdotool key Home
sleep 0.5
click_in "$dialog" $((1755 + 570)) $((4680 + 165)) # OK
dialog_gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
wait_until 10 dialog_gone
settings_dialog >/dev/null && fail "OK left the dialog open" || pass "OK closes the dialog"
wait_until 5 setting_is Alignment 4 && pass "the settings file holds Alignment=4 (Top Right)" ||
    fail "Alignment is '$(setting Alignment)'"
check "the tab is stored" 4 "$(setting 'Settings Tab')"
check "the theme position is off" 0 "$(setting 'Use Theme Pos')"
moved_top_right() { read -r x y w h < <(geometry_of "$cal"); ((x + w > 1100 && y < 100)); }
wait_until 5 moved_top_right && pass "the calendar moved to the top right" || fail "the calendar is at $x,$y"

# Again: the dialog opens on the same tab and Escape closes it, storing only the tab.
read -r x y w h < <(geometry_of "$cal")
before=$(sed 's/\r//' "$work/config/Tavrin/Tavrin.conf" | grep -v '^Settings Tab=' | sort)
open_with_f8 && pass "F8 opens the dialog again" || fail "the second F8 opened no dialog"
dialog=$(settings_dialog)
# Ctrl+Shift+Tab goes back a tab and Ctrl+Tab forward, twice back in all:
# the dialog then closes on the Settings tab.
xdotool key ctrl+shift+Tab
sleep 0.3
xdotool key ctrl+shift+Tab
sleep 0.3
xdotool key ctrl+Tab
sleep 0.3
xdotool key ctrl+shift+Tab
sleep 0.3
xdotool key --window "$dialog" Escape 2>/dev/null || xdotool key Escape
wait_until 10 dialog_gone && pass "Escape closes the dialog" ||
    fail "Escape left the dialog open"
after=$(sed 's/\r//' "$work/config/Tavrin/Tavrin.conf" | grep -v '^Settings Tab=' | sort)
check "closing without OK stores nothing but the tab" "$before" "$after"
check "Ctrl+Shift+Tab went back a tab and Ctrl+Tab forward" 2 "$(setting 'Settings Tab')"
kill -0 "$pid" 2>/dev/null && pass "the calendar still runs" || fail "the calendar ended"

e2e_finish "$work/tavrin.log"
