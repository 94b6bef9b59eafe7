#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Usage: tools/ensure-deps.sh build|test
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          libxcb1-dev fonts-liberation fonts-dejavu-core)
if [ "${1:-build}" = test ]; then
    packages+=(xvfb xauth xdotool openbox wmctrl imagemagick x11-utils
               dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
               dpkg-dev lintian man-db desktop-file-utils appstream libxml2-utils
               clang libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        as_root=(sudo)
    else
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
else
    as_root=()
fi

echo "Installing ${missing[*]} ..." >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
