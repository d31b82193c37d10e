#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real calendar through the accessibility bus, on an X server of its own
# (Xvfb and openbox) with a session bus and an accessibility bus of its own:
# the calendar window and its labels have names (never fixed ones), a day
# is driven from the keyboard alone, every control a user can
# reach on every tab of the settings dialog has a name, and the dialog works
# from the keyboard alone. The walk itself is a11y_walk.py (pyatspi).
#   run_a11y_e2e.sh PATH_TO_TAVRIN
# Exit status: 0 all checks passed, 1 a check failed, 77 a tool is missing.
set -uo pipefail

tavrin=${1:?usage: run_a11y_e2e.sh PATH_TO_TAVRIN}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
# Debian's pyatspi lives in the system's python, whatever python3 the PATH finds first.
python=/usr/bin/python3
launcher=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2>/dev/null | head -1)
registryd=$(ls /usr/libexec/at-spi2-registryd /usr/lib/at-spi2-core/at-spi2-registryd 2>/dev/null | head -1)
e2e_begin dbus-daemon dbus-send xwd
[[ -x $python ]] && "$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
[[ -n $launcher && -n $registryd ]] || skip "at-spi2-core is not installed"
[[ -x $tavrin ]] || { echo "FAIL: $tavrin is not an executable"; exit 1; }
start_session

# A session bus of its own.
make_desk_env "$work/session"
start_bus || { echo "FAIL: the session bus did not start"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS="unix:path=$desk_bus"

# The accessibility bus (the launcher runs its own bus daemon) and the
# registry on it; the launcher announces itself as org.a11y.Bus.
"$launcher" --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &
started+=("$!")
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        grep -q 'string "unix:'
}
wait_until 10 a11y_bus_up || { echo "FAIL: the accessibility bus did not start"; cat "$work/launcher.log"; exit 1; }
"$registryd" >"$work/registryd.log" 2>&1 &
started+=("$!")

make_tavrin_env
tavrin_env+=(DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_ACCESSIBILITY=1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
env -i "${tavrin_env[@]}" "$tavrin" >"$work/tavrin.log" 2>&1 &
pid=$!
started+=("$pid")
wait_until 15 desktop_window_of "$pid" >/dev/null || { fail "no calendar window appeared"; cat "$work/tavrin.log"; exit 1; }

# walk ARGS...: the walk prints its own ok/FAIL lines; its exit status
# counts the failures.
walk() {
    "$python" "$here/a11y_walk.py" --pid "$pid" "$@"
    local status=$?
    ((status == 0)) || failures=$((failures + (status > 0 ? status : 1)))
}
walk --settings "$work/config/Tavrin/Tavrin.conf" --data "$work/program/calendar.dat"
kill -0 "$pid" 2>/dev/null && pass "the calendar still runs" || fail "the calendar ended"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

# A dark KDE colour scheme: Qt takes the palette from kdeglobals, and the
# day numbers (button text by default) must stand out from the white boxes.
for group in Button Window View Selection Tooltip; do
    case $group in
    View) back=35,38,41 ;;
    Selection) back=61,174,233 ;;
    *) back=49,54,59 ;;
    esac
    printf '[Colors:%s]\nBackgroundNormal=%s\nForegroundNormal=252,252,252\n' "$group" "$back"
done >"$work/config/kdeglobals"
env -i "${tavrin_env[@]}" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 "$tavrin" >"$work/dark.log" 2>&1 &
pid=$!
started+=("$pid")
if wait_until 15 desktop_window_of "$pid" >/dev/null; then
    walk --dark
else
    fail "no calendar window appeared on the dark palette"
fi

e2e_finish "$work/tavrin.log" "$work/dark.log" "$work/launcher.log" "$work/registryd.log"
