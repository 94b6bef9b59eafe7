#!/usr/bin/env bash
# Builds the Debian package, installs it into a temporary root, checks the
# desktop files and starts the installed program on a virtual display.
# Usage: install-and-start.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
package=$(ls "$work"/package/*.deb)
echo "package: $(basename "$package")"
dpkg-deb --info "$package" | grep -E '^ (Package|Version|Depends|Recommends):'

root=$work/root
dpkg-deb -x "$package" "$root"
for file in usr/bin/zelvano \
            usr/share/applications/org.zelvano.Zelvano.desktop \
            usr/share/metainfo/org.zelvano.Zelvano.metainfo.xml \
            usr/share/mime/packages/org.zelvano.Zelvano.xml \
            usr/share/icons/hicolor/16x16/apps/org.zelvano.Zelvano.png \
            usr/share/icons/hicolor/32x32/apps/org.zelvano.Zelvano.png; do
    [ -e "$root/$file" ] || { echo "missing from the package: $file"; exit 1; }
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/org.zelvano.Zelvano.desktop"
    echo "desktop entry valid"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.zelvano.Zelvano.metainfo.xml"
fi
if command -v xmllint >/dev/null; then
    xmllint --noout "$root/usr/share/mime/packages/org.zelvano.Zelvano.xml"
fi

# The installed program starts and shows its window.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" & pid=$!
    for _ in $(seq 50); do
        if xdotool search --all --onlyvisible --pid "$pid" --name "My Statistics1 - Zelvano" >/dev/null; then
            echo "installed program shows its window"
            kill "$pid"; exit 0
        fi
        sleep 0.2
    done
    kill "$pid"; echo "the installed program showed no window"; exit 1
' _ "$root/usr/bin/zelvano"
