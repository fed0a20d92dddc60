#!/usr/bin/env bash
# Runs user_press_keeps_cursor_probe.exe under Wine on a private Xvfb screen, the pointer
# driven by xdotool, and prints the shape the X server shows after each step. With
# "fullscreen" the probe's window first covers the screen and shrinks on a double-click;
# with "owner" the drag ends over the dialog's disabled owner.
#   user_press_keeps_cursor_probe.sh PROBE.exe PREFIX_DIR [fullscreen|owner]
set -uo pipefail
exe=${1:?usage}; prefix=${2:?usage}; mode=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/wine_session.sh"
wine_session_require xdotool || exit 77
wine_session_start "$prefix" >/dev/null || exit 1
trap wine_session_stop EXIT
shape() { /usr/bin/python3 "$here/x_cursor_name.py" "$1"; }
out=$(mktemp)
wine "$exe" $mode 2>/dev/null >"$out" &
probe=$!
for _ in $(seq 200); do grep -q ready "$out" && break; sleep 0.05; done
if [ "$mode" = fullscreen ]; then
  xdotool mousemove 700 300 click --repeat 2 --delay 80 1; sleep 0.7
fi
xdotool mousemove 100 20; sleep 0.7
xdotool mousemove 20 395; sleep 0.6; shape "resting"
xdotool mousedown 1; sleep 0.5; shape "after the press"
if [ "$mode" = owner ]; then to=(800 600) back=(810 610); else to=(310 210) back=(300 205); fi
xdotool mousemove "${to[@]}"; sleep 0.5; shape "during the drag"
xdotool mouseup 1; sleep 0.5; shape "after the release"
xdotool mousemove "${back[@]}"; sleep 0.5; shape "moved after the release"
wait $probe
tr -d '\r' <"$out" | grep -v '^ready$'
rm -f "$out"
