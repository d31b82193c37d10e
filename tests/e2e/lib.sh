# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end runners (sourced, not run): a scratch folder, an X
# server of its own with openbox, checks that count failures, a desktop's
# environment and session bus, helpers that read windows with xprop, xwininfo
# and xdotool, and the environment that starts the real calendar with its own
# folders and libfaketime preloaded.
# Everything started here is stopped by process id when the runner exits.
#
#   source lib.sh
#   e2e_begin TOOL...        skip (exit 77) when a tool is missing; make $work
#   start_session            Xvfb on a free display and openbox; exports DISPLAY
#   ...checks...
#   e2e_finish LOG...        the summary; shows the logs when a check failed

faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
started=() # every process started here, in order
failures=0
work=

skip() { echo "SKIP: $*"; exit 77; }

# stop_since N: stops what was started after the first N processes, newest
# first, and forgets it.
stop_since() {
    local i pid
    for ((i = ${#started[@]} - 1; i >= $1; i--)); do
        pid=${started[i]}
        if kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null
            for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
            kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
        fi
        wait "$pid" 2>/dev/null
    done
    started=("${started[@]:0:$1}")
}

stop_all() {
    stop_since 0
    [[ -n $work ]] && rm -rf "$work"
}

# e2e_begin TOOL...: every runner needs Xvfb, openbox, the X tools and
# libfaketime; more tools may be named.
e2e_begin() {
    local tool
    for tool in Xvfb openbox xprop xwininfo xdotool "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    [[ -n $faketime_lib && -r $faketime_lib ]] || skip "libfaketime is not installed"
    work=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-e2e.XXXXXX")
    trap stop_all EXIT
}

pass() { echo "ok   - $*"; }
fail() { echo "FAIL - $*"; failures=$((failures + 1)); }
check() { # check DESCRIPTION EXPECTED ACTUAL
    if [[ $2 == "$3" ]]; then pass "$1"; else fail "$1: expected '$2', got '$3'"; fi
}

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, false at the end.
wait_until() {
    local tenths=$(($1 * 10)) i
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# --- the X server and the window manager -----------------------------------

server_answers() { xprop -display "$1" -root _NET_SUPPORTED >/dev/null 2>&1; }

# The server picks a free display itself and writes its number to a file
# (-displayfd): runs started at the same moment never share one. A server
# that does not come up is tried again, a few times.
start_server() {
    local try pid file n
    for try in 1 2 3; do
        file=$(mktemp "$work/display.XXXXXX")
        Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$file" >/dev/null 2>&1 &
        pid=$!
        started+=("$pid")
        if wait_until 10 grep -q '[0-9]' "$file"; then
            n=$(tr -dc '0-9' <"$file")
            if wait_until 10 server_answers ":$n" && kill -0 "$pid" 2>/dev/null; then
                export DISPLAY=":$n"
                return 0
            fi
        fi
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    return 1
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Xvfb and openbox; a window manager that does not take the display is
# started again, a few times.
start_session() {
    local try pid
    start_server || { echo "FAIL: Xvfb did not start"; exit 1; }
    mkdir -p "$work/wm"
    for try in 1 2 3; do
        HOME=$work/wm XDG_CONFIG_HOME=$work/wm/config XDG_CACHE_HOME=$work/wm/cache XDG_DATA_HOME=$work/wm/data \
            openbox --sm-disable >/dev/null 2>&1 &
        pid=$!
        started+=("$pid")
        wait_until 10 wm_running && kill -0 "$pid" 2>/dev/null && break
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        ((try == 3)) && { echo "FAIL: openbox did not start"; exit 1; }
    done
    root_id=$(($(xwininfo -root | awk '/Window id:/ {print $4}')))
    echo "# display $DISPLAY"
}

# --- a desktop's session ----------------------------------------------------

# make_desk_env DIR: fills desk_env, the whole environment of a desktop's
# programs (started with env -i): folders of their own under DIR, made here,
# and a session bus of their own at DIR/bus. Runners append what their
# desktop needs; a later entry wins. Call it once DISPLAY is the session's.
make_desk_env() {
    mkdir -p "$1/home" "$1/runtime"
    chmod 700 "$1/runtime"
    desk_bus=$1/bus
    desk_env=(PATH="$PATH" DISPLAY="$DISPLAY" HOME="$1/home" XDG_CONFIG_HOME="$1/home/config"
        XDG_CACHE_HOME="$1/home/cache" XDG_DATA_HOME="$1/home/data" XDG_RUNTIME_DIR="$1/runtime"
        XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share LANG=C.UTF-8
        DBUS_SESSION_BUS_ADDRESS="unix:path=$desk_bus" NO_AT_BRIDGE=1)
}
desk_run() { env -i "${desk_env[@]}" "$@"; }
# desk_start LOG COMMAND...: in the background with desk_env alone, as a
# process of its own, whose id is $! and is recorded to be stopped.
desk_start() {
    local log=$1
    shift
    (exec env -i "${desk_env[@]}" "$@") >>"$log" 2>&1 &
    started+=("$!")
}
# start_bus: the session bus of desk_env. The bus starts the services it
# activates (xfconfd, dconf, gvfs) with its own environment: the session's,
# never the runner's HOME. False when it does not come up.
start_bus() {
    desk_start /dev/null dbus-daemon --session --nofork --nopidfile --address="unix:path=$desk_bus"
    wait_until 5 test -S "$desk_bus"
}

# --- helpers on windows ----------------------------------------------------

geometry_of() { # x y width height of a window, absolute
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
map_state() { xwininfo -id "$1" 2>/dev/null | awk '/Map State/ {print $3}'; }
shape_extents() { xwininfo -shape -id "$1" | awk '/Window shape extents/ {print $4}'; }
first_type() { xprop -id "$1" _NET_WM_WINDOW_TYPE | sed -n 's/.*= \([A-Z_]*\).*/\1/p'; }
# The root's child holding the window: the window manager's frame.
frame_of() {
    local w=$1 parent
    while :; do
        parent=$(($(xwininfo -tree -id "$w" | awk '/Parent window id:/ {print $4}')))
        [[ $parent -eq $root_id || $parent -eq 0 ]] && { echo $(($w)); return; }
        w=$parent
    done
}
# The top-level window under the pointer where it stands now.
pointer_window() { xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'; }
pointer_over() { [[ $(pointer_window) == "$1" ]]; }
# The top-level window (root's child) under a point; input follows the shape.
window_at() {
    xdotool mousemove --sync "$1" "$2" 2>/dev/null || xdotool mousemove "$1" "$2"
    pointer_window
}
stacking_index() { # position of a window in the bottom-to-top stacking list
    local i=0 id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' ' '); do
        i=$((i + 1))
        [[ $((id)) -eq $(($1)) ]] && { echo "$i"; return; }
    done
    echo 0
}
windows_of_pid() { xdotool search --pid "$1" 2>/dev/null; }
viewable_window_named() { # pid name: a viewable window of that process with that title
    local w
    for w in $(windows_of_pid "$1"); do
        [[ $(map_state "$w") == IsViewable ]] || continue
        xprop -id "$w" WM_NAME | grep -q "\"$2\"" && { echo "$w"; return 0; }
    done
    return 1
}
desktop_window_of() {
    local w
    for w in $(windows_of_pid "$1"); do
        [[ $(map_state "$w") == IsViewable && $(first_type "$w") == _NET_WM_WINDOW_TYPE_DESKTOP ]] &&
            { echo "$w"; return 0; }
    done
    return 1
}
other_window_named() { # pid name exclude
    local w
    for w in $(windows_of_pid "$1"); do
        [[ $w == "$3" || $(map_state "$w") != IsViewable ]] && continue
        xprop -id "$w" WM_NAME | grep -q "\"$2\"" && { echo "$w"; return 0; }
    done
    return 1
}
dialog_of() { # pid: a viewable dialog window of that process
    local w
    for w in $(windows_of_pid "$1"); do
        [[ $(map_state "$w") == IsViewable && $(first_type "$w") == _NET_WM_WINDOW_TYPE_DIALOG ]] &&
            { echo "$w"; return 0; }
    done
    return 1
}
is_at() { [[ $(geometry_of "$1" | cut -d' ' -f1,2) == "$2 $3" ]]; }
has_extents() { [[ $(shape_extents "$1") == "$2" ]]; }
is_viewable() { [[ $(map_state "$1") == IsViewable ]]; }
is_unmapped() { [[ $(map_state "$1") == IsUnMapped ]]; }
workarea_is() { xprop -root _NET_WORKAREA | grep -q "= $1"; }
is_dead() { ! kill -0 "$1" 2>/dev/null; }

managed_named() { # the window manager's client of that title
    local w
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        xprop -root _NET_CLIENT_LIST | tr ',#' '  ' | tr ' ' '\n' | grep -qx "$(printf '0x%x' "$w")" &&
            { echo "$w"; return 0; }
    done
    return 1
}
# openbox drops a window mapped while it is still starting: map it again.
wait_managed() {
    local try w
    for try in 1 2 3 4 5; do
        wait_until 2 managed_named "$1" >/dev/null && return 0
        for w in $(xdotool search --name "^$1\$" 2>/dev/null); do xdotool windowmap "$w" 2>/dev/null; done
    done
    return 1
}

# --- the calendar --------------------------------------------------------

# The calendar's own folders under $work: home, config, data, runtime and the
# program folder; its settings file is $work/config/Tavrin/Tavrin.conf.
setting() { sed -n "s/^$1=//p" "$work/config/Tavrin/Tavrin.conf" 2>/dev/null | tr -d '\r' | head -1; }
setting_is() { [[ $(setting "$1") == "$2" ]]; }

# make_tavrin_env [FAKETIME]: fills tavrin_env, the whole environment of the
# calendar (started with env -i); the date is 5 March 2002, 9:41 unless
# given. Runners append what their case needs; a later entry wins.
# NO_FAKE_STAT keeps file times real: fontconfig would otherwise see its font
# folders dated at the fake time and rewrite the machine's shared font cache.
make_tavrin_env() {
    mkdir -p "$work/home" "$work/config" "$work/data" "$work/runtime" "$work/program"
    chmod 700 "$work/runtime"
    tavrin_env=(PATH="$PATH" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb HOME="$work/home"
        XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
        XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share TAVRIN_HOME="$work/program"
        LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC GSETTINGS_BACKEND=memory
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
        LD_PRELOAD="$faketime_lib" FAKETIME="${1:-@2002-03-05 09:41:00}" NO_FAKE_STAT=1)
}

# e2e_finish LOG...: the exit status of the runner.
e2e_finish() {
    local log
    if ((failures > 0)); then
        echo "# $failures check(s) failed; the program said:"
        for log in "$@"; do [[ -r $log ]] && sed 's/^/#   /' "$log"; done
        exit 1
    fi
    echo "# all checks passed"
    exit 0
}
