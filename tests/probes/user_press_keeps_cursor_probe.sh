#!/usr/bin/env bash
# Runs user_press_keeps_cursor_probe.exe under Wine on a private Xvfb screen, the pointer
# driven by xdotool, and prints the shape the X server shows after each step.
#   user_press_keeps_cursor_probe.sh PROBE.exe PREFIX_DIR
set -uo pipefail
exe=${1:?usage}; prefix=${2:?usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/wine_session.sh"
wine_session_require xdotool || exit 77
wine_session_start "$prefix" >/dev/null || exit 1
trap wine_session_stop EXIT
shape() {
  /usr/bin/python3 - "$1" <<'PY'
import ctypes, sys
class Image(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("serial", ctypes.c_ulong), ("pixels", ctypes.c_void_p), ("atom", ctypes.c_ulong),
                ("name", ctypes.c_char_p)]
x = ctypes.CDLL("libX11.so.6"); xfixes = ctypes.CDLL("libXfixes.so.3")
x.XOpenDisplay.restype = ctypes.c_void_p
xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(Image)
xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
print("X shows %s: %s" % (sys.argv[1], xfixes.XFixesGetCursorImage(x.XOpenDisplay(None)).contents.name))
PY
}
out=$(mktemp)
wine "$exe" 2>/dev/null >"$out" &
probe=$!
for _ in $(seq 200); do grep -q ready "$out" && break; sleep 0.05; done
xdotool mousemove 100 20; sleep 0.7
xdotool mousemove 20 395; sleep 0.6; shape "resting"
xdotool mousedown 1; sleep 0.5; shape "after the press"
xdotool mousemove 310 210; sleep 0.5; shape "during the drag"
xdotool mouseup 1; sleep 0.5
wait $probe
tr -d '\r' <"$out" | grep -v '^ready$'
rm -f "$out"
