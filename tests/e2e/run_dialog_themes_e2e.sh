#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wallpaper tab of the settings dialog in the real calendar, on an X
# server of its own with openbox, under a GNOME session whose settings live
# in a key file (GSETTINGS_BACKEND=keyfile), read back with gsettings:
#   1. a first run draws the Default pack, whose pictures two packs made here
#      take over: Autumn (stretched) and Winter (tiled);
#   2. themes on with Autumn: F8 opens the dialog on the Wallpaper tab, the
#      next pack is chosen in the list and Apply sets Winter's picture and
#      layout on the desktop and stores the pack's name.
#   run_dialog_themes_e2e.sh PATH_TO_TAVRIN
# Exit status: 0 all checks passed, 1 a check failed, 77 a tool is missing.
set -uo pipefail

tavrin=${1:?usage: run_dialog_themes_e2e.sh PATH_TO_TAVRIN}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin gsettings
[[ -x $tavrin ]] || { echo "FAIL: $tavrin is not an executable"; exit 1; }
gsettings list-keys org.gnome.desktop.background 2>/dev/null | grep -qx picture-uri ||
    skip "the GNOME desktop schemas are not installed"
start_session
make_tavrin_env

program=$work/program
logs=()

# background KEY: the key as gsettings reads it from the test's key file.
background() {
    env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_DIRS=/usr/local/share:/usr/share \
        GSETTINGS_BACKEND=keyfile gsettings get org.gnome.desktop.background "$1" 2>&1
}
background_is() { [[ $(background "$1") == "$2" ]]; }

start_tavrin() { # NAME: starts the calendar under GNOME; sets pid
    local log=$work/$1.log
    logs+=("$log")
    env -i "${tavrin_env[@]}" XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile "$tavrin" >"$log" 2>&1 &
    pid=$!
    started+=("$pid")
}
stop_tavrin() {
    kill -TERM "$pid" 2>/dev/null
    wait_until 5 is_dead "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
message_box_of() { # pid settings-dialog: a viewable dialog window other than the settings dialog
    local w
    for w in $(windows_of_pid "$1"); do
        [[ $w != "$2" && $(map_state "$w") == IsViewable && $(first_type "$w") == _NET_WM_WINDOW_TYPE_DIALOG ]] &&
            { echo "$w"; return 0; }
    done
    return 1
}
popup_of() { # pid: an open popup (a drop-down list's), which no window manager handles
    local w
    for w in $(windows_of_pid "$1"); do
        [[ $(map_state "$w") == IsViewable && $(first_type "$w") != _NET_WM_WINDOW_TYPE_DESKTOP ]] &&
            xwininfo -all -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && { echo "$w"; return 0; }
    done
    return 1
}
# click_twips WINDOW X Y: a click at a point of the window given in twips
# (15 to the pixel at 96 dpi).
click_twips() {
    local x y w h
    read -r x y w h < <(geometry_of "$1")
    xdotool mousemove --sync $((x + $2 / 15)) $((y + $3 / 15)) click 1
}

# --- 1. the Default pack and two packs sharing its pictures -----------------

start_tavrin first
wait_until 15 desktop_window_of "$pid" >/dev/null || fail "first run: no calendar window appeared"
wait_until 10 test -f "$program/Default/12.jpg" || fail "first run: no Default pack was drawn"
stop_tavrin
for pack in Autumn Winter; do
    mkdir -p "$program/$pack"
    cp "$program/Default/"*.jpg "$program/$pack/"
done
# The list then holds Autumn and Winter only.
rm -rf "$program/Default"
for m in $(seq 12); do printf '%s=1-3-2\r\n' "$m"; done >"$program/Autumn/settings.ini"
for m in $(seq 12); do printf '%s=1-3-1\r\n' "$m"; done >"$program/Winter/settings.ini"
mkdir -p "$work/config/Tavrin"
printf '%s\r\n' '[Settings]' "Use Themes=1" "Pack Name=Autumn" "Settings Tab=6" \
    "Use Theme Pos=0" "Use Theme Style=0" >"$work/config/Tavrin/Tavrin.conf"

# --- 2. another pack chosen on the Wallpaper tab and applied ----------------

start_tavrin dialog
if wait_until 15 desktop_window_of "$pid" >/dev/null; then
    cal=$(desktop_window_of "$pid")
    pass "themes on: the calendar window appeared"
else
    fail "themes on: no calendar window appeared"
fi
wait_until 5 background_is picture-uri "'file://$program/Autumn/3.bmp'" && pass "Autumn: March's picture is set" ||
    fail "Autumn: the picture is $(background picture-uri)"
check "Autumn: stretched" "'stretched'" "$(background picture-options)"

read -r x y _ _ < <(geometry_of "$cal")
xdotool mousemove --sync $((x + 150)) $((y + 15)) click 1
sleep 0.3
xdotool key F8
if wait_until 10 viewable_window_named "$pid" "Tavrin Settings" >/dev/null; then
    dialog=$(viewable_window_named "$pid" "Tavrin Settings")
    pass "F8 opens the settings dialog"
    sleep 0.5
    # The pack list: frame (225, 765) + list (120, 600), 2355 x 315 twips.
    click_twips "$dialog" 1520 1520
    if wait_until 5 popup_of "$pid" >/dev/null; then
        xdotool key Down Return
        sleep 0.5
    else
        fail "the pack list opened no popup"
    fi
    # Apply: 4185, 4680, 1140 x 330 twips.
    click_twips "$dialog" 4755 4845
    if wait_until 10 background_is picture-uri "'file://$program/Winter/3.bmp'"; then
        pass "Apply with Winter: its March picture is on the desktop"
    else
        fail "Apply with Winter: the picture is $(background picture-uri)"
    fi
    check "Apply with Winter: tiled" "'wallpaper'" "$(background picture-options)"
    check "Apply with Winter: the dark style's picture too" "'file://$program/Winter/3.bmp'" \
        "$(background picture-uri-dark)"
    wait_until 3 setting_is "Pack Name" Winter && pass "Apply with Winter: the pack is stored" ||
        fail "Apply with Winter: \"Pack Name\" is '$(setting "Pack Name")'"
    [[ -f $program/Winter/3.bmp && ! -e $program/Autumn/4.bmp ]] && pass "only March's bitmap is made" ||
        fail "the packs hold $(ls "$program/Autumn" "$program/Winter" | grep -F .bmp | tr '\n' ' ')"
    message_box_of "$pid" "$dialog" >/dev/null && fail "a message box appeared" || pass "no message"
else
    fail "F8 opened no settings dialog"
fi
stop_tavrin

e2e_finish "${logs[@]}"
