#!/usr/bin/env bash
# Runs user_capture_loss_probe.exe under Wine on a private Xvfb screen with the pointer
# driven by xdotool (the X server's own input, as the differential runner gives it).
#   user_capture_loss_probe.sh PROBE.exe PREFIX_DIR HOLDER END OWNER DISABLE PRESS [inside]
set -uo pipefail
exe=${1:?usage}; prefix=${2:?usage}; shift 2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/wine_session.sh"
wine_session_require xdotool || exit 77
wine_session_start "$prefix" >/dev/null || exit 1
trap wine_session_stop EXIT
if [ "$1" = dchild ]; then px=130 py=70; else px=300 py=150; fi
out=$(mktemp)
PROBE_X=1 wine "$exe" "$@" 2>/dev/null >"$out" &
probe=$!
for _ in $(seq 200); do grep -q ready "$out" && break; sleep 0.05; done
xdotool mousemove $px $py
sleep 0.4
[ "$5" = 0 ] || xdotool mousedown 1
sleep 0.4
[ "${6:-}" = inside ] || xdotool mousemove 100 320
for _ in $(seq 200); do grep -q -- "-- capture" "$out" && break; sleep 0.05; done
sleep 0.8
[ "$5" = 0 ] || xdotool mouseup 1
wait $probe
tr -d '\r' <"$out" | grep -v '^ready$'
rm -f "$out"
