#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Tavrin needs and that are missing.
#   install-deps.sh run    what building and running the calendar needs
#   install-deps.sh test   that, plus the test, fuzz and benchmark tools
set -euo pipefail

run_packages=(build-essential cmake ninja-build qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev
    libglib2.0-dev pkg-config fonts-liberation2 fonts-dejavu-core xdg-utils libical-dev libjpeg-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
test_packages=(xvfb xdotool x11-utils x11-xserver-utils x11-apps hsetroot wmctrl openbox libfaketime
    gsettings-desktop-schemas libglib2.0-bin dbus libbenchmark-dev clang libclang-rt-14-dev clang-format-14
    procps cinnamon-desktop-data mate-desktop-common xfconf xclip fontconfig
    libxcb-damage0-dev libxcb-xtest0-dev python3-icalendar python3-pyatspi at-spi2-core dbus-x11
    fonts-wqy-microhei pcmanfm xfdesktop4 xfwm4 caja marco nemo muffin
    mate-settings-daemon-common cinnamon-settings-daemon
    desktop-file-utils appstream dpkg-dev bash-completion zsh fish
    i3-wm xserver-xorg-core xserver-xorg-video-dummy)

wanted=("${run_packages[@]}")
if [[ "${1:-run}" == test ]]; then
    wanted+=("${test_packages[@]}")
fi

missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
