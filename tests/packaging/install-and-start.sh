#!/usr/bin/env bash
# Builds the Debian package as the README does, checks it as a distribution
# would (lintian, AppStream, desktop entry, manual page, icons, licence),
# unpacks it into a temporary root and starts the installed program.
# Usage: install-and-start.sh BUILD_DIR [SANITIZED]
set -euo pipefail
on_desktop=$(cd "$(dirname "$0")/../support" && pwd)/on-desktop.sh
build=$1
sanitized=${2:-OFF}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
package=$(ls "$work"/package/*.deb)
echo "package: $(basename "$package")"
dpkg-deb --info "$package" | grep -E '^ (Package|Version|Section|Maintainer|Depends|Recommends):'
# A hit sounds through the sound server, with the theme's bell.
dpkg-deb --field "$package" Depends | grep -q 'libcanberra0' || fail "the package does not depend on libcanberra0"
for recommended in libcanberra-pulse sound-theme-freedesktop; do
    dpkg-deb --field "$package" Recommends | grep -qw "$recommended" \
        || fail "the package does not recommend $recommended"
done

# Errors and warnings fail; informational tags are listed in the README. A
# sanitizer build is for testing, not for shipping: lintian only reports.
if [ "$sanitized" = ON ]; then
    lintian "$package" 2>&1 | grep -v 'running with root privileges' || true
else
    tags=$(lintian --fail-on error,warning "$package" 2>&1) \
        || { echo "$tags"; fail "lintian reports errors or warnings"; }
    grep -v 'running with root privileges' <<<"$tags" || true
    echo "lintian: no errors or warnings"
fi

root=$work/root
dpkg-deb -x "$package" "$root"
id=org.zelvano.zelvano
icons=usr/share/icons/hicolor
sizes=(16 22 24 32 48 64 128 256)
for file in usr/games/zelvano \
            usr/share/man/man6/zelvano.6.gz \
            usr/share/doc/zelvano/copyright \
            usr/share/doc/zelvano/changelog.Debian.gz \
            usr/share/applications/$id.desktop \
            usr/share/metainfo/$id.metainfo.xml \
            usr/share/mime/packages/$id.xml \
            $icons/scalable/apps/$id.svg; do
    [ -e "$root/$file" ] || fail "missing from the package: $file"
done

# The licence: GPL-3.0-or-later in the copyright file and the metainfo.
copyright=$root/usr/share/doc/zelvano/copyright
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" \
    || fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3+$' "$copyright" || fail "the copyright file names no GPL-3+ licence"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not point to the GPL"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo does not name GPL-3.0-or-later"
echo "licence: GPL-3.0-or-later"

# Every icon size, each at its size, and the scalable one the same drawing.
for size in "${sizes[@]}"; do
    icon=$root/$icons/${size}x${size}/apps/$id.png
    [ -e "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%wx%h %m' "$icon")" = "${size}x${size} PNG" ] \
        || fail "the ${size}x${size} icon is $(identify -format '%wx%h %m' "$icon")"
done
rsvg-convert -w 256 -h 256 "$root/$icons/scalable/apps/$id.svg" -o "$work/scalable.png"
difference=$(compare -metric RMSE "$root/$icons/256x256/apps/$id.png" "$work/scalable.png" null: 2>&1 \
             | sed 's/.*(\(.*\))/\1/' || true)
awk -v d="$difference" 'BEGIN { exit !(d < 0.05) }' \
    || fail "the scalable icon differs from the 256 pixel one (RMSE $difference)"
echo "icons: ${sizes[*]} and scalable"

# The manual page formats without a warning.
warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$root/usr/share/man/man6/zelvano.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man reports: $warnings"
echo "manual page: no warnings"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop entry invalid"
echo "desktop entry valid"
report=$(appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) \
    || fail "metainfo invalid: $report"
if grep -E '^[EWIP]: ' <<<"$report"; then fail "appstreamcli has remarks"; fi
echo "metainfo valid, no remarks"
xmllint --noout "$root/usr/share/mime/packages/$id.xml"
grep -q '^Comment\[de\]=' "$desktop" && grep -q '<summary xml:lang="de">' "$root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the desktop entry or the metainfo has no German summary"

# --help and --version answer without any display.
version=$(dpkg-deb --field "$package" Version)
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 "$root/usr/games/zelvano" --version)
[ "$answer" = "Zelvano ${version%-*}" ] || fail "zelvano --version printed: $answer"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 "$root/usr/games/zelvano" --help \
    | grep -q '^Usage: zelvano' || fail "zelvano --help printed no usage"
echo "--help and --version answer without a display"

# The installed program starts and shows its window, whose class is the one
# the desktop entry names.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
"$on_desktop" bash -c '
    "$1" & pid=$!
    for _ in $(seq 50); do
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name "My Statistics1 - Zelvano" | head -1)
        if [ -n "$window" ]; then
            echo "installed program shows its window"
            class=$(xprop -id "$window" WM_CLASS)
            kill "$pid"
            case $class in
                *"\"$2\"") echo "window class $2 as in the desktop entry"; exit 0 ;;
                *) echo "FAIL: window class $class, desktop entry $2"; exit 1 ;;
            esac
        fi
        sleep 0.2
    done
    kill "$pid"; echo "FAIL: the installed program showed no window"; exit 1
' _ "$root/usr/games/zelvano" "$wm_class"
