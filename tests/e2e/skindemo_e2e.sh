#!/usr/bin/env bash
# End-to-end test of skindemo: started as a user starts it, driven with xdotool, checked on
# screenshots of the real screen, and compared pixel for pixel with what skinshot draws for
# the same input.
#
#   skindemo_e2e.sh SKINDEMO SKINSHOT
#
# DISPLAY must name a 1024 x 768 X server without a window manager (xvfb_run.sh makes one):
# the work area is then the whole screen, and windows stand exactly where they are put.
# Exits 77 (skipped) when xdotool or ImageMagick is missing, 1 on any wrong result.
set -uo pipefail

skindemo=$1
skinshot=$2
for tool in xdotool import convert compare od; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (Debian packages xdotool, imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
failures=0
trap 'if [ "$failures" = 0 ]; then rm -rf "$work"; else echo "files kept in $work" >&2; fi' EXIT

. "$(dirname "$0")/screen_checks.sh"

# --- input, done for real and written down for skinshot ---------------------------------
# Actions are 0.6 s apart in both runs, beyond the double-click time of 500 ms.
script=""
note() { script+="$1"$'\n'; }

click() {
  sleep 0.6
  xdotool mousemove "$1" "$2" click 1
  note "wait 600"
  note "click $1 $2"
}

double_click() {
  sleep 0.6
  xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1
  note "wait 600"
  note "dblclick $1 $2"
}

# key X Y CHORD: key_at, noted for the replay (skinshot's key command shares xdotool's
# names).
key() {
  key_at "$@"
  note "wait 600"
  note "move $1 $2"
  note "key $3"
}

# drag X0 Y0 X1 Y1 X2 Y2: press at the first point, move through the second to the third.
drag() {
  sleep 0.6
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.05
  xdotool mousemove "$3" "$4"
  sleep 0.05
  xdotool mousemove "$5" "$6"
  sleep 0.05
  xdotool mouseup 1
  note "wait 600"
  note "move $1 $2"
  note "down"
  note "move $3 $4"
  note "move $5 $6"
  note "up"
}

# stage NAME RECT...: the last shot NAME is to be compared with skinshot's picture at this
# point of the input, inside each window rectangle LEFT,TOP,WIDTH,HEIGHT (the desktop
# around the windows differs: black here, teal in skinshot).
stages=()
stage() {
  note "shot $work/ref-$1.png"
  stages+=("$*")
}

# --- the program -------------------------------------------------------------------------
# start_demo NAME [VARIABLE=VALUE...]: the program in the background, with that environment.
start_demo() {
  script=""
  stages=()
  env "${@:2}" "$skindemo" 2>"$work/$1.stderr" &
  demo=$!
}

# Replays the run's input in skinshot and compares every stage's rectangle.
compare_with_skinshot() {
  if ! printf '%s' "$script" |
    "$skinshot" --screen 1024x768 --workarea 0,0,1024,768 - 2>"$work/$1-skinshot.stderr"; then
    fail "$1: skinshot did not replay the input: $(cat "$work/$1-skinshot.stderr")"
    return
  fi
  local entry name rects rect left top width height crop differ
  for entry in "${stages[@]}"; do
    read -r name rects <<<"$entry"
    for rect in $rects; do
      IFS=, read -r left top width height <<<"$rect"
      crop="${width}x${height}+${left}+${top}"
      convert "$work/$name.png" -crop "$crop" +repage "$work/$name-$rect-real.png"
      convert "$work/ref-$name.png" -crop "$crop" +repage "$work/$name-$rect-skinshot.png"
      differ=$(compare -metric AE "$work/$name-$rect-real.png" "$work/$name-$rect-skinshot.png" \
        "$work/$name-$rect-diff.png" 2>&1)
      [ "$differ" = 0 ] ||
        fail "$name: $differ pixels of the window at $rect differ from skinshot's (see $work/$name-$rect-diff.png)"
    done
  done
}

# Colours (r,g,b) of the schemes the runs show.
black=0,0,0
khaki_face=143,127,96 khaki_light=176,168,143 khaki_shadow=96,80,47
blue_face=139,139,191 blue_light=183,183,223 blue_shadow=99,99,155 blue_dark=63,67,119
red_face=175,79,79 red_light=208,127,127 red_shadow=143,39,32 red_dark=127,24,16

# --- command line and display ----------------------------------------------------------------
"$skindemo" --help >/dev/null 2>&1
status=$?
[ "$status" = 2 ] || fail "skindemo --help: exit status $status, expected 2"

env -u DISPLAY -u WAYLAND_DISPLAY "$skindemo" >"$work/nodisplay.out" 2>&1
status=$?
[ "$status" = 1 ] || fail "without a display: exit status $status, expected 1"
[ "$(wc -l <"$work/nodisplay.out")" = 1 ] && grep -q "needs a graphical display" "$work/nodisplay.out" &&
  grep -q skinshot "$work/nodisplay.out" ||
  fail "without a display: expected one line naming skinshot, got: $(cat "$work/nodisplay.out")"

# --- run 1: colour, move, size, maximise, restore, close --------------------------------------
start_demo run1
# The main window: 600 x 300 at (20, 100), khaki, its seven buttons in their own schemes.
await start 520 300 $khaki_face "main window's face"
expect start 20 100 $khaki_light "top-left corner, raised border"
expect start 619 300 $khaki_shadow "right column"
expect start 320 399 $khaki_shadow "bottom row"
expect start 620 300 $black "right of the window"

# What the desktop reads of the window (ICCCM, EWMH), as GTK programs publish it: the
# machine, the icon name, the focus protocol, the client leader and window group.
if command -v xprop >/dev/null; then
  main_window=$(xdotool search --name "^This is a test window$" | head -1)
  props=$(xprop -id "$main_window" 2>&1)
  leader=$(sed -n 's/^WM_CLIENT_LEADER(WINDOW): window id # //p' <<<"$props")
  for want in "WM_CLIENT_MACHINE(STRING) = \"$(uname -n)\"" \
    'WM_ICON_NAME(STRING) = "This is a test window"' \
    '_NET_WM_ICON_NAME(UTF8_STRING) = "This is a test window"' \
    "window id # of group leader: $leader"; do
    grep -qF "$want" <<<"$props" || fail "window properties: no '$want' in: $props"
  done
  [ -n "$leader" ] || fail "window properties: no WM_CLIENT_LEADER in: $props"
  for size in 16 32 48; do
    grep -qF "Icon ($size x $size):" <<<"$props" || fail "window properties: no $size x $size _NET_WM_ICON"
  done
  grep -q '^WM_PROTOCOLS(ATOM):.*WM_TAKE_FOCUS' <<<"$props" ||
    fail "window properties: WM_TAKE_FOCUS not among the protocols: $props"
fi
expect start 320 400 $black "below the window"
expect start 19 100 $black "left of the window"
expect start 20 99 $black "above the window"
expect start 325 112 64,47,15 "caption bar fill"
expect start 32 142 $blue_face "Change Dlg Color"
expect start 162 142 $red_face "Disable Blue Button"
expect start 137 192 95,152,112 "Change Caption"
expect start 32 182 $khaki_face "2 States"
expect start 302 142 64,167,159 "Change Btn Color"
expect start 42 242 131,151,151 "Create Random Colored Window"
expect start 42 272 $blue_face "Random Colors"
stage start 20,100,600,300

# "Change Dlg Color" first draws 41: scheme 5, blue. Its own button stays blue.
click 90 155
await dlgcolor 520 300 $blue_face "dialog face after Change Dlg Color"
expect dlgcolor 20 100 $blue_light "border after Change Dlg Color"
expect dlgcolor 325 112 $blue_dark "caption bar after Change Dlg Color"
expect dlgcolor 162 142 $red_face "Disable Blue Button keeps its scheme"
stage dlgcolor 20,100,600,300

# Dragging the caption bar by (50, 50) moves the window to (70, 150).
drag 200 112 225 137 250 162
await moved 70 150 $blue_light "top-left corner after the caption drag"
expect moved 20 100 $black "old place after the caption drag"
expect moved 669 449 $blue_shadow "bottom-right corner after the caption drag"
expect moved 670 449 $black "right of the moved window"
stage moved 70,150,600,300

# Dragging the bottom-right corner by (40, 30): 640 x 330.
drag 665 447 685 462 705 477
await sized 709 479 $blue_shadow "bottom-right corner after sizing"
expect sized 710 479 $black "right of the sized window"
expect sized 709 480 $black "below the sized window"
expect sized 70 150 $blue_light "top-left corner stays"
stage sized 70,150,640,330

# A double-click on the caption bar fills the work area (the whole screen here)...
double_click 370 164
await maximised 1023 767 $blue_shadow "bottom-right corner of the screen when maximised"
expect maximised 0 0 $blue_light "top-left corner of the screen when maximised"
stage maximised 0,0,1024,768

# ... and another puts it back.
double_click 370 14
await restored 0 0 $black "top-left corner of the screen after restoring"
expect restored 70 150 $blue_light "top-left corner after restoring"
expect restored 709 479 $blue_shadow "bottom-right corner after restoring"
stage restored 70,150,640,330

# The caption bar's close button ends the program.
click 695 164
expect_exit run1
compare_with_skinshot run1

# --- run 2: the first random window -----------------------------------------------------------
# Also as a Wayland session with XWayland: the program says so and runs on X11.
start_demo run2 WAYLAND_DISPLAY=wayland-e2e
await start2 520 300 $khaki_face "main window's face"
grep -q XWayland "$work/run2.stderr" || fail "run2: no word of XWayland: $(cat "$work/run2.stderr")"

# The first random window: bar on the bottom edge, sizable, close, maximise, minimise and
# pin buttons, scheme 0 (red), at 8, 2 dialog units (16, 4 pixels) from the main window's
# client origin, 200 x 150 units (400 x 300 pixels).
click 250 252
await random 36 104 $red_light "random window's top-left corner"
expect random 435 403 $red_shadow "random window's bottom-right corner"
expect random 436 403 $black "right of the random window"
expect random 435 404 $black "below the random window"
expect random 136 118 $red_face "no caption bar at the top"
expect random 286 389 $red_dark "caption bar along the bottom"
expect random 41 204 $red_shadow "sizing frame"
expect random 426 395 $red_face "close button"
expect random 378 395 $red_face "fourth caption button (pin)"
expect random 362 395 $red_dark "no fifth caption button"
stage random 20,100,600,300 36,104,400,300

# Its close button closes it; the main window's ends the program.
click 421 390
await closed 435 403 $black "random window closed"
stage closed 20,100,600,300
click 605 114
expect_exit run2
compare_with_skinshot run2

# --- run 3: a random window opened from the top-most main window --------------------------
# It is top-most as its owner is, and above it: otherwise the disabled main window would
# cover the only window that takes clicks.
start_demo run3
await start3 520 300 $khaki_face "main window's face"
click 541 114
click 250 252
await over_topmost 36 104 $red_light "random window's top-left corner, above its top-most owner"
expect over_topmost 426 395 $red_face "random window's close button"
stage over_topmost 20,100,600,300 36,104,400,300
click 421 390
await closed3 435 403 $black "random window closed by its close button"
click 605 114
expect_exit run3
compare_with_skinshot run3

# --- run 4: the dialog keyboard --------------------------------------------------------------
# Escape ends the random window's run, Alt+F4 closes the next one through its close
# handling, Enter then ends the main window's run and the program.
start_demo run4
await start4 520 300 $khaki_face "main window's face"
click 250 252
await random4 36 104 $red_light "random window's top-left corner"
key 200 200 Escape
await escaped 435 403 $black "random window ended by Escape"
stage escaped 20,100,600,300
# The second random window: 400 x 300 at (110, 144), blue.
click 250 252
await random4b 500 380 $blue_face "second random window"
key 300 300 alt+F4
await altf4 500 380 $khaki_face "second random window closed by Alt+F4"
stage altf4 20,100,600,300
key 520 300 Return
expect_exit run4
compare_with_skinshot run4

if [ "$failures" != 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all end-to-end checks passed"
