#!/usr/bin/env bash
# Runs a command as a native Wayland client of a headless weston, the way
# Qt programs run on a Wayland desktop with qt6-wayland: the compositor
# starts in a throw-away runtime folder, the command gets WAYLAND_DISPLAY
# and QT_QPA_PLATFORM=wayland and no X display. Returns the command's exit
# code. Usage: tests/support/on-wayland.sh COMMAND [ARGUMENT...]
set -uo pipefail

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }

work=$(mktemp -d)
chmod 700 "$work"
weston_pid=
stop() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

export XDG_RUNTIME_DIR=$work
XDG_CONFIG_HOME="$work" weston --backend=headless-backend.so --socket=wayland-test \
    --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 300); do
    [ -S "$work/wayland-test" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$work/wayland-test" ]; then
    echo "on-wayland: weston did not start:" >&2
    cat "$work/weston.log" >&2
    exit 1
fi

unset DISPLAY
WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$@"
exit $?
