#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wallpaper themes in the real calendar, on an X server of its own with
# openbox, under a GNOME session whose settings live in a key file inside the
# test's own config folder (GSETTINGS_BACKEND=keyfile), read back with
# gsettings in the same environment. Four starts, one after the other:
#   1. a first run with themes off: the Default pack is drawn once the
#      calendar shows, and the desktop's settings are not touched;
#   2. themes on with a small pack made here, from 23:59:40 on 31 March 2002:
#      March's picture is converted and set tiled, the window stands where
#      the pack puts it; after midnight April's picture, layout, box style
#      and place take over and March's bitmap is cleaned away;
#   3. the chosen pack has gone: the message, themes switched off and
#      stored, the wallpaper removed;
#   4. the next start says nothing and leaves the wallpaper alone.
#   run_themes_e2e.sh PATH_TO_TAVRIN
# Exit status: 0 all checks passed, 1 a check failed, 77 a tool is missing.
set -uo pipefail

tavrin=${1:?usage: run_themes_e2e.sh PATH_TO_TAVRIN}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin gsettings xclip od
[[ -x $tavrin ]] || { echo "FAIL: $tavrin is not an executable"; exit 1; }
GSETTINGS_BACKEND=memory gsettings list-keys org.gnome.desktop.background 2>/dev/null | grep -qx picture-uri ||
    skip "the GNOME desktop schemas are not installed"
start_session
make_tavrin_env

program=$work/program
keyfile=$work/config/glib-2.0/settings/keyfile
gnome_env=(XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile)
logs=()

# background KEY: the key as gsettings reads it from the test's key file.
background() {
    env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_DIRS=/usr/local/share:/usr/share \
        GSETTINGS_BACKEND=keyfile gsettings get org.gnome.desktop.background "$1" 2>&1
}
background_is() { [[ $(background "$1") == "$2" ]]; }

# write_settings LINE...: the calendar's settings file, as it writes it.
write_settings() {
    mkdir -p "$work/config/Tavrin"
    printf '%s\r\n' '[Settings]' "$@" >"$work/config/Tavrin/Tavrin.conf"
}

# start_tavrin NAME [FAKETIME]: starts the calendar; sets pid.
start_tavrin() {
    local log=$work/$1.log
    logs+=("$log")
    env -i "${tavrin_env[@]}" "${gnome_env[@]}" FAKETIME="${2:-@2002-03-05 09:41:00}" "$tavrin" >"$log" 2>&1 &
    pid=$!
    started+=("$pid")
}

stop_tavrin() {
    kill -TERM "$pid" 2>/dev/null
    wait_until 5 is_dead "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# calendar_is X Y W H: the calendar window of the running copy has that geometry.
calendar_is() {
    local w
    w=$(desktop_window_of "$pid") || return 1
    [[ $(geometry_of "$w") == "$*" ]]
}
calendar_geometry() {
    local w
    w=$(desktop_window_of "$pid") && geometry_of "$w"
}

# file_number TYPE OFFSET SIZE FILE: a little-endian number in a file.
file_number() { od -An -t"$1" -j"$2" -N"$3" "$4" | tr -d ' '; }
# bmp_header FILE: "BM bits-per-pixel compression width height".
bmp_header() {
    echo "$(head -c2 "$1") $(file_number u2 28 2 "$1") $(file_number u4 30 4 "$1")" \
        "$(file_number d4 18 4 "$1") $(file_number d4 22 4 "$1")"
}

# dialog_text WINDOW: the text of a message box. Its label takes the focus on
# a click and then selects and copies its text like any selectable label.
dialog_text() {
    local x y w h dy text
    read -r x y w h < <(geometry_of "$1")
    for dy in 16 22 28; do # the first line of text, well above the buttons
        xdotool mousemove --sync $((x + w / 2)) $((y + dy)) click 1
        sleep 0.2
        xdotool key ctrl+a ctrl+c
        sleep 0.2
        text=$(timeout 3 xclip -o -selection clipboard 2>/dev/null)
        [[ -n $text ]] && { echo "$text"; return 0; }
    done
    return 1
}

# --- 1. the first run, themes off -----------------------------------------

start_tavrin first
if wait_until 15 desktop_window_of "$pid" >/dev/null; then
    pass "first run: the calendar window appeared"
else
    fail "first run: no calendar window appeared"
fi
if wait_until 10 test -f "$program/Default/settings.ini"; then
    pass "first run: the Default pack is drawn"
    check "first run: the Default pack holds twelve pictures" 12 "$(ls "$program/Default"/*.jpg | wc -l)"
    check "first run: every month of the Default pack is square, bottom right, stretched" \
        "$(for m in $(seq 12); do printf '%s=1-0-2\r\n' "$m"; done | md5sum)" "$(md5sum <"$program/Default/settings.ini")"
else
    fail "first run: no Default pack was drawn"
fi
sleep 1
[[ ! -e $keyfile ]] && pass "themes off: the desktop's settings are not touched" ||
    fail "themes off: the desktop's settings were written: $(cat "$keyfile")"
[[ -z $(ls "$program/Default" | grep -F .bmp) ]] && pass "themes off: no picture is converted" ||
    fail "themes off: $(ls "$program/Default" | grep -F .bmp) was written"
dialog_of "$pid" >/dev/null && fail "first run: a message box appeared" || pass "first run: no message"
stop_tavrin

# --- 2. a pack of our own, across the end of March --------------------------

# March: square boxes in the centre of the screen, tiled. April: thin boxes
# at the top right, stretched. The Default pack's own months are all square,
# bottom right and stretched, so every difference shows.
mkdir -p "$program/Spring"
cp "$program/Default/3.jpg" "$program/Default/4.jpg" "$program/Spring/"
printf '3=1-3-1\r\n4=0-4-2\r\n' >"$program/Spring/settings.ini"
write_settings "Use Themes=1" "Pack Name=Spring" "Use Theme Pos=1" "Use Theme Style=1"
start_tavrin spring "@2002-03-31 23:59:40"
launched=$SECONDS
if wait_until 15 desktop_window_of "$pid" >/dev/null; then
    pass "themes on: the calendar window appeared"
else
    fail "themes on: no calendar window appeared"
fi
# The work area is the whole 1280 x 800 screen; the square window is
# 6450 x 6810 twips (430 x 454 pixels), centred at 6375, 2595 twips.
wait_until 3 calendar_is 425 173 430 454 && pass "March: the window stands where the pack puts it" ||
    fail "March: the window is at $(calendar_geometry)"
march_uri="'file://$program/Spring/3.bmp'"
check "March: the picture" "$march_uri" "$(background picture-uri)"
check "March: the picture in the dark style" "$march_uri" "$(background picture-uri-dark)"
check "March: tiled" "'wallpaper'" "$(background picture-options)"
if [[ -f $program/Spring/3.bmp ]]; then
    check "March: the JPEG became an uncompressed 24-bit bitmap" "BM 24 0 1280 800" "$(bmp_header "$program/Spring/3.bmp")"
else
    fail "March: no 3.bmp in the pack"
fi
((SECONDS - launched < 18)) || fail "the checks of March came too late to be sure midnight had not passed"

april_uri="'file://$program/Spring/4.bmp'"
if wait_until 40 background_is picture-uri "$april_uri"; then
    pass "April: the picture follows the change of day"
    check "April: stretched" "'stretched'" "$(background picture-options)"
    check "April: the picture in the dark style" "$april_uri" "$(background picture-uri-dark)"
else
    fail "April: the picture is still $(background picture-uri)"
fi
# Thin boxes: 10050 twips (670 pixels) wide, the right edge on the screen's.
wait_until 3 calendar_is 610 0 670 "$(calendar_geometry | cut -d' ' -f4)" &&
    pass "April: thin boxes at the top right" || fail "April: the window is at $(calendar_geometry)"
[[ ! -e $program/Spring/3.bmp && -f $program/Spring/4.bmp ]] && pass "April: March's bitmap is cleaned away" ||
    fail "April: the pack holds $(ls "$program/Spring" | tr '\n' ' ')"
stop_tavrin

# --- 3. the chosen pack has gone --------------------------------------------

write_settings "Use Themes=1" "Pack Name=Gone" "Use Theme Pos=1" "Use Theme Style=1"
start_tavrin missing
if wait_until 15 dialog_of "$pid" >/dev/null; then
    box=$(dialog_of "$pid")
    pass "missing pack: a message box appears"
    check "missing pack: its title" '"Tavrin"' "$(xprop -id "$box" WM_NAME | sed 's/.*= //')"
    check "missing pack: its text" "Missing Theme Gone. Themes will now be disabled." "$(dialog_text "$box")"
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Return # OK
    wait_until 5 setting_is "Use Themes" 0 && pass "missing pack: themes are switched off and stored" ||
        fail "missing pack: \"Use Themes\" is '$(setting "Use Themes")'"
    wait_until 5 background_is picture-options "'none'" && pass "missing pack: the wallpaper is removed" ||
        fail "missing pack: picture-options is $(background picture-options)"
    check "missing pack: no picture is named" "''" "$(background picture-uri)"
else
    fail "missing pack: no message box appeared"
fi
# Themes off: the user's own position, 0 (bottom right), in the 800-pixel
# high work area.
wait_until 10 calendar_is 850 416 430 454 && pass "missing pack: the calendar then stands at its own position" ||
    fail "missing pack: the window is at $(calendar_geometry)"
stop_tavrin

# --- 4. the next start --------------------------------------------------------

before=$(md5sum <"$keyfile")
start_tavrin again
wait_until 15 desktop_window_of "$pid" >/dev/null && pass "next start: the calendar window appeared" ||
    fail "next start: no calendar window appeared"
sleep 1
dialog_of "$pid" >/dev/null && fail "next start: a message box appeared" || pass "next start: no message"
check "next start: the wallpaper is left alone" "$before" "$(md5sum <"$keyfile")"
stop_tavrin

e2e_finish "${logs[@]}"
