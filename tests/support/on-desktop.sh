#!/usr/bin/env bash
# Runs a command on a virtual X desktop with a real window manager, as users
# have one: Xvfb on a free display, openbox managing it. Returns the command's
# exit code. Usage: tests/support/on-desktop.sh COMMAND [ARGUMENT...]
# SCREEN_SIZE (default 1280x1024x24) sets the screen.
set -uo pipefail

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
wm_pid=
stop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number to the pipe. Two
# servers starting at the same moment can pick the same one, so desktops
# start one at a time.
exec 9>"${TMPDIR:-/tmp}/on-desktop.lock"
flock 9
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${SCREEN_SIZE:-1280x1024x24}" \
    3>"$work/display" 2>"$work/xvfb.log" 9>&- &
xvfb_pid=$!
if ! read -r -t 20 number <"$work/display"; then
    echo "on-desktop: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
# Programs on the desktop keep their runtime files apart from the machine's.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi

# Nor does anything run here keep data in the machine's home folder.
export XDG_DATA_HOME="$work/data"

# openbox's own files (sessions, caches) go to the throw-away folder.
XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 9>&- &
wm_pid=$!
# Managing the screen means the window manager answers to wmctrl.
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
done
if ! wmctrl -m >/dev/null 2>&1; then
    echo "on-desktop: openbox did not take the screen:" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi
flock -u 9
exec 9>&-

"$@"
exit $?
