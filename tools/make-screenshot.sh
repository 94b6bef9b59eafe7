#!/usr/bin/env bash
# Makes docs/screenshot.png: the game after a few guesses, on a virtual
# desktop with a window manager, as a user sees it.
# Usage: tools/make-screenshot.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build}/src/app/zelvano
[ -x "$binary" ] || { echo "build the program first (./run or tools/build.sh)"; exit 1; }

SCREEN_SIZE=1024x768x24 "$root/tests/support/on-desktop.sh" bash -c '
    set -e
    "$1" & pid=$!
    trap "kill $pid 2>/dev/null" EXIT
    window=
    for _ in $(seq 50); do
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name " - Zelvano" | head -1 || true)
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || { echo "the program showed no window"; exit 1; }
    xdotool windowfocus --sync "$window"
    sleep 0.5
    # Three cards and a few guesses by their number keys.
    xdotool key alt+o; sleep 0.3; xdotool key n; sleep 0.5
    xdotool key Down Return; sleep 0.5
    for card in 1 3 2 2 1 3 3 2 1 2; do xdotool key "$card"; sleep 0.1; done
    sleep 1
    import -window "$window" "$2"
' _ "$binary" "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
