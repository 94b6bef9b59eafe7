#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Usage: tools/ensure-deps.sh build|test
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-svg-dev libqt6sql6-sqlite libsqlite3-dev libsm-dev qt6-tools-dev
          qt6-l10n-tools qt6-translations-l10n libxcb1-dev libcanberra-dev pkgconf
          fonts-liberation fonts-dejavu-core)
if [ "${1:-build}" = test ]; then
    packages+=(xvfb xauth xdotool openbox wmctrl imagemagick x11-utils librsvg2-bin
               dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
               dpkg-dev lintian man-db desktop-file-utils appstream libxml2-utils
               clang clang-format-14 libclang-rt-14-dev locales python3-numpy python3-scipy python3-mpmath
               acl attr dosfstools fusefat
               pulseaudio pulseaudio-utils libcanberra-pulse sound-theme-freedesktop weston qt6-wayland)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
# The German test runs the program as a German desktop does.
german_locale_missing() {
    [ "${1:-build}" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'
}
if [ ${#missing[@]} -eq 0 ] && ! german_locale_missing "${1:-build}"; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        as_root=(sudo)
    else
        [ ${#missing[@]} -eq 0 ] || {
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        }
        german_locale_missing "${1:-build}" \
            && echo "Generate the German locale with: sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8" >&2
        exit 1
    fi
else
    as_root=()
fi

if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing ${missing[*]} ..." >&2
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
if german_locale_missing "${1:-build}"; then
    echo "Generating the de_DE.UTF-8 locale ..." >&2
    "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
