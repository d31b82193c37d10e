#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree, installs it into a root of
# its own with dpkg, runs what it installed, validates its desktop file and
# metainfo where they were installed, and removes it again.
#   check_deb_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6core6* && $depends == *libqt6widgets6* ]] || fail "Depends without Qt: $depends"

admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
touch "$admin/status" "$admin/available"
dpkg_root=(dpkg --root="$root" --admindir="$admin" --force-not-root --force-depends --force-bad-path
    --log=/dev/null)
"${dpkg_root[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i"; }

usr=$root/usr
app_id=$(basename "$usr"/share/applications/*.desktop .desktop)
[[ $app_id == *.*.* ]] || fail "desktop file not named by a reverse-DNS id: $app_id"
for file in bin/tavrin share/icons/hicolor/scalable/apps/$app_id.svg share/metainfo/$app_id.metainfo.xml \
    share/man/man1/tavrin.1 share/bash-completion/completions/tavrin share/zsh/vendor-completions/_tavrin \
    share/fish/vendor_completions.d/tavrin.fish; do
    [[ -f $usr/$file ]] || fail "not installed: /usr/$file"
done
[[ -d $usr/share/tavrin/packs ]] || fail "no /usr/share/tavrin/packs"
# The program's own libraries, in a folder of their own: each finds the
# others there through a run path relative to itself, never the build tree.
libraries=$(dirname "$(find "$usr/lib" -name libtavrin-core.so)")
[[ $libraries == "$usr"/lib*/tavrin ]] || fail "no libtavrin-core.so in a tavrin folder under /usr/lib"
for name in libtavrin-core.so tavrin-calendar.so tavrin-settings.so tavrin-command-line.so tavrin-notify.so; do
    [[ -f $libraries/$name ]] || fail "not installed: $libraries/$name"
done
for elf in "$usr/bin/tavrin" "$libraries"/*.so; do
    runpath=$(readelf -d "$elf" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
    [[ -z $runpath || $runpath == '$ORIGIN'* ]] || fail "$elf has a run path outside its own place: $runpath"
    missing=$(ldd "$elf" | grep 'not found' || true)
    [[ -z $missing ]] || fail "$elf cannot be loaded: $missing"
done
[[ $(readelf -d "$usr/bin/tavrin" | grep -c 'NEEDED.*ical') == 0 ]] || fail "the program itself needs libical"

desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -qx "Icon=$app_id" "$usr/share/applications/$app_id.desktop" || fail "the desktop file's icon is not $app_id"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" 2>&1 \
    || { cat "$work/as.log" >&2; fail "appstreamcli validate"; }

export TAVRIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data LC_ALL=C.UTF-8
version=$("$usr/bin/tavrin" --version)
[[ $version == "tavrin $(dpkg-deb -f "$deb" Version)" ]] || fail "--version said: $version"
"$usr/bin/tavrin" add 2027-03-05 "Dentist"
[[ $("$usr/bin/tavrin" list 2027-03-01 2027-03-31) == "2027-03-05  Dentist" ]] || fail "list"
# The notification module loads and finds no service on a bus that is not there.
"$usr/bin/tavrin" add "$(date +%F)" "Today's event"
message=$(DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus "$usr/bin/tavrin" today --notify 2>&1 >/dev/null)
[[ $message == "tavrin: no desktop notification service answered" ]] || fail "today --notify said: $message"
# A wrong option reaches the command line's parser: its module loaded.
set +e
message=$("$usr/bin/tavrin" --no-such-option 2>&1)
set -e
[[ $message == *"no-such-option"* && $message != *"cannot be loaded"* ]] || fail "the command line said: $message"
# Without a display the calendar says so: the calendar and its libraries loaded.
set +e
message=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work "$usr/bin/tavrin" 2>&1)
set -e
[[ $message == *"no display could be opened"* ]] || fail "the calendar said: $message"

"${dpkg_root[@]}" --purge tavrin >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg --purge"; }
left=$(find "$root" -mindepth 1 -path "$admin" -prune -o -print | grep -Ev "^$root/(var/lib|var|usr|usr/share|usr/lib)$" || true)
# Only the folders the package shares with every other may stay.
left=$(for path in $left; do [[ -d $path && -z $(ls -A "$path") ]] || echo "$path"; done)
[[ -z $left ]] || fail "left behind after removal: $left"
echo "ok: $(basename "$deb"), Depends: $depends"
