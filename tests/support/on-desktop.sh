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
stop_desktop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    wm_pid=
    xvfb_pid=
}
stop() {
    stop_desktop
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Desktops start one at a time, so that two of them never try the same
# display at once.
exec 9>"${TMPDIR:-/tmp}/on-desktop.lock"
flock 9

# Starts Xvfb and openbox on it; returns non-zero, with the reason on
# standard error, when either does not come up.
start_desktop() {
    # A display number that nothing else uses: no lock file, no socket. The
    # server then writes its lock file, which other programs that pick a
    # free display (xvfb-run -a) respect; -displayfd writes none. Numbers
    # from a random start keep clear of the low ones that others pick.
    local number
    for number in $(shuf -i 200-999); do
        [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] || break
    done
    # -noreset: the server would reset when its first client (the check
    # below) leaves, and turn openbox away while it does.
    Xvfb ":$number" -noreset -nolisten tcp -screen 0 "${SCREEN_SIZE:-1280x1024x24}" \
        >"$work/xvfb.log" 2>&1 9>&- &
    xvfb_pid=$!
    export DISPLAY=":$number"
    for _ in $(seq 300); do
        xdpyinfo >/dev/null 2>&1 && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    # Another server may have taken the number in the meantime: ours then
    # ended, or the lock file names another.
    if ! kill -0 "$xvfb_pid" 2>/dev/null \
        || [ "$(tr -d ' ' <"/tmp/.X$number-lock" 2>/dev/null)" != "$xvfb_pid" ]; then
        echo "on-desktop: Xvfb did not start on $DISPLAY:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi

    # openbox's own files (sessions, caches) go to the throw-away folder.
    XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" openbox --sm-disable \
        >"$work/openbox.log" 2>&1 9>&- &
    wm_pid=$!
    # Managing the screen means the window manager answers to wmctrl. A busy
    # machine can take a while; a window manager that ended will not.
    for _ in $(seq 300); do
        wmctrl -m >/dev/null 2>&1 && return 0
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    wmctrl -m >/dev/null 2>&1 && return 0
    echo "on-desktop: openbox did not take the screen $DISPLAY:" >&2
    cat "$work/openbox.log" >&2
    return 1
}

# Programs on the desktop keep their runtime files apart from the machine's.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi
# Whatever the caller's X authority file says belongs to another server.
unset XAUTHORITY

# Nor does anything run here keep data in the machine's home folder.
export XDG_DATA_HOME="$work/data"

# A desktop that does not come up is replaced by a new one, on whatever
# display is free then.
for attempt in 1 2 3; do
    start_desktop && break
    stop_desktop
    [ "$attempt" -lt 3 ] || exit 1
    echo "on-desktop: trying again" >&2
done
flock -u 9
exec 9>&-

"$@"
exit $?
