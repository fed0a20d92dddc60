#!/usr/bin/env bash
# skindemo on a high-DPI desktop: at scale 2 (set through SKINKIT_SCALE, and through
# Xft.dpi 192 in the resource database) its real window is twice its program size, its
# picture is the scale-1 picture with every pixel doubled outside text, it is exactly what
# skinshot --scale 2 draws, and a click at device coordinates reaches the button drawn
# there.
#
#   scale_e2e.sh SKINDEMO SKINSHOT
#
# DISPLAY must name a 2048 x 1536 X server without a window manager (XVFB_SCREEN for
# xvfb_run.sh). Exits 77 (skipped) when xdotool, xrdb or ImageMagick is missing.
set -uo pipefail

skindemo=$1
skinshot=$2
here=$(dirname "$0")
for tool in xdotool xrdb import convert python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (Debian packages xdotool, x11-xserver-utils, imagemagick)"
    exit 77
  fi
done
unset SKINKIT_SCALE GDK_SCALE QT_SCALE_FACTOR

work=$(mktemp -d)
failures=0
demo=
trap '[ -n "$demo" ] && kill "$demo" 2>/dev/null; xrdb -remove 2>/dev/null
      if [ "$failures" = 0 ]; then rm -rf "$work"; else echo "files kept in $work" >&2; fi' EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

title="This is a test window"
# The window's place and size in device pixels: "X Y WIDTH HEIGHT".
geometry=

# start NAME [VARIABLE=VALUE...]: skindemo with that environment, until its window has
# been shown and painted; then its geometry.
start() {
  xdotool mousemove 2000 1500 # off the window at either scale
  env "${@:2}" "$skindemo" 2>"$work/$1.stderr" &
  demo=$!
  local id=
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -z "$id" ]; then
    fail "$1: no window; it said: $(cat "$work/$1.stderr")"
    return 1
  fi
  sleep 1 # painted and presented
  eval "$(xdotool getwindowgeometry --shell "$id")"
  geometry="$X $Y $WIDTH $HEIGHT"
}

stop() {
  kill "$demo" 2>/dev/null
  wait "$demo" 2>/dev/null
  demo=
}

# shot NAME X Y W H: that part of the screen as raw RGB in $work/NAME.rgb.
shot() {
  import -window root "$work/$1.png" &&
    convert "$work/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 "rgb:$work/$1.rgb"
}

# reference NAME SCALE SCRIPT: skinshot's picture of the window after SCRIPT, raw RGB.
reference() {
  local size=600x300+20+100
  [ "$2" = 2 ] && size=1200x600+40+200
  printf '%s\nshot %s\n' "$3" "$work/$1.png" |
    "$skinshot" --screen "$((2048 / $2))x$((1536 / $2))" --workarea "0,0,$((2048 / $2)),$((1536 / $2))" \
      --scale "$2" - 2>"$work/$1.stderr" || fail "$1: skinshot: $(cat "$work/$1.stderr")"
  convert "$work/$1.png" -crop "$size" +repage -depth 8 "rgb:$work/$1.rgb"
}

pictures() {
  python3 "$here/scaled_pictures.py" "$@" || fail "pictures: $*"
}

# --- scale 1: the picture every scaled one is held to --------------------------------------
start plain || exit 1
[ "$geometry" = "20 100 600 300" ] || fail "scale 1: window at $geometry, expected 20 100 600 300"
shot plain 20 100 600 300
stop
reference ref1 1 "wait 1"
pictures equal "$work/plain.rgb" "$work/ref1.rgb" 600 300

# --- SKINKIT_SCALE=2 ---------------------------------------------------------------------------
start ours SKINKIT_SCALE=2 || exit 1
[ "$geometry" = "40 200 1200 600" ] || fail "SKINKIT_SCALE=2: window at $geometry, expected 40 200 1200 600"
shot ours 40 200 1200 600
stop
reference ref2 2 "wait 1"
pictures equal "$work/ours.rgb" "$work/ref2.rgb" 1200 600
# Outside text the scaled picture is the plain one doubled; the text is where skinshot's
# own two pictures differ (its test holds that to the text the GDI drew).
pictures doubled "$work/plain.rgb" "$work/ours.rgb" 600 300 2 "$work/ref1.rgb" "$work/ref2.rgb"

# --- Xft.dpi: 192 in the resource database -------------------------------------------------
echo "Xft.dpi: 192" | xrdb -nocpp -merge
start dpi || exit 1
[ "$geometry" = "40 200 1200 600" ] || fail "Xft.dpi 192: window at $geometry, expected 40 200 1200 600"
shot dpi 40 200 1200 600
pictures equal "$work/dpi.rgb" "$work/ours.rgb" 1200 600
# Change Dlg Color stands at (30, 140)-(150, 170) in program pixels: device (180, 310) is
# inside it. The dialog takes the button's next colour, as skinshot's click at (90, 155).
sleep 0.6
xdotool mousemove 180 310 click 1
sleep 1
shot clicked 40 200 1200 600
stop
reference ref2click 2 "click 90 155
wait 100"
pictures equal "$work/clicked.rgb" "$work/ref2click.rgb" 1200 600
pictures differ "$work/clicked.rgb" "$work/dpi.rgb" 1200 600

# Our variable over the desktop's.
start ours_over_dpi SKINKIT_SCALE=1 || exit 1
[ "$geometry" = "20 100 600 300" ] || fail "SKINKIT_SCALE=1 over Xft.dpi 192: window at $geometry"
stop

[ "$failures" = 0 ] && echo "all scale checks passed"
[ "$failures" = 0 ]
