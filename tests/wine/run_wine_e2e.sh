#!/usr/bin/env bash
# End-to-end test of the Win32 build under Wine: skindemo.exe started as a user starts it,
# on a private Xvfb screen (1024 x 768, no window manager, so Wine's work area is the whole
# screen), driven with xdotool and checked on screenshots and on the X windows' geometry.
#
#   run_wine_e2e.sh SKINDEMO_EXE DIALOG_UNITS_EXE [PREFIX_DIR]
#
# DIALOG_UNITS_EXE prints the dialog base units of Wine's system font; every position the
# dialog template gives in dialog units is converted with them, as the dialog manager does.
# PREFIX_DIR is a Wine prefix of this test's own (made on first use, reused afterwards so a
# run does not pay for wineboot each time); without it a throw-away prefix is used.
# WINE_E2E_KEEP=DIR copies the screenshots there.
# Exits 77 (skipped) when Wine, Xvfb, xdotool or ImageMagick is not installed, 1 on any
# wrong result, 0 when every check passes.
set -uo pipefail

skindemo=${1:?usage: run_wine_e2e.sh SKINDEMO_EXE DIALOG_UNITS_EXE [PREFIX_DIR]}
units_exe=${2:?usage: run_wine_e2e.sh SKINDEMO_EXE DIALOG_UNITS_EXE [PREFIX_DIR]}
prefix_dir=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"

for exe in "$skindemo" "$units_exe"; do
  if ! [ -f "$exe" ]; then
    echo "FAIL: $exe is missing: build the Win32 program first (cmake --build --preset mingw64)" >&2
    exit 1
  fi
done
wine_session_require xdotool import convert xwininfo od || exit 77

work=$(mktemp -d)
failures=0
cleanup() {
  wine_session_stop
  [ -z "${WINE_E2E_KEEP:-}" ] || { mkdir -p "$WINE_E2E_KEEP" && cp "$work"/*.png "$WINE_E2E_KEEP"; }
  if [ "$failures" = 0 ]; then rm -rf "$work"; else echo "files kept in $work" >&2; fi
}
trap cleanup EXIT
wine_session_start "$prefix_dir" || exit 1

. "$here/../e2e/screen_checks.sh"

# --- windows -------------------------------------------------------------------------------
# geometry TITLE: "x y width height" of the visible X window with that exact title.
geometry() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [ -n "$id" ] || return 1
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# expect_geometry TITLE "X Y W H" WHAT: the window stands there (waits up to 5 s).
expect_geometry() {
  local got=""
  for _ in $(seq 25); do
    got=$(geometry "$1")
    [ "$got" = "$2" ] && return 0
    sleep 0.2
  done
  fail "$3: window \"$1\" is at x y w h = ${got:-nowhere}, expected $2"
  return 1
}

# muldiv A B C: A * B / C rounded half away from zero, as Windows' MulDiv (A, B, C >= 0).
muldiv() { echo $((($1 * $2 * 2 + $3) / ($3 * 2))); }

# --- input ---------------------------------------------------------------------------------

# drag X0 Y0 X1 Y1 X2 Y2: press at the first point, move through the second to the third.
drag() {
  sleep 0.6
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mousemove "$3" "$4"
  sleep 0.1
  xdotool mousemove "$5" "$6"
  sleep 0.1
  xdotool mouseup 1
}

# --- the program ---------------------------------------------------------------------------
start_demo() {
  wine "$skindemo" </dev/null >"$work/$1.out" 2>&1 &
  demo=$!
}

# Colours (r,g,b) of the schemes the runs show.
black=0,0,0
khaki_face=143,127,96 khaki_light=176,168,143 khaki_shadow=96,80,47 khaki_dark=64,47,15
blue_face=139,139,191 blue_light=183,183,223 blue_shadow=99,99,155 blue_dark=63,67,119
red_face=175,79,79 red_light=208,127,127 red_shadow=143,39,32 red_dark=127,24,16

# --- dialog units --------------------------------------------------------------------------
wine "$units_exe" </dev/null >"$work/units.out" 2>/dev/null
read -r bx by < <(tr -d '\r' <"$work/units.out")
if ! [ "${bx:-0}" -gt 0 ] 2>/dev/null || ! [ "${by:-0}" -gt 0 ] 2>/dev/null; then
  fail "dialog units: $units_exe printed \"${bx:-} ${by:-}\", expected two positive numbers"
  exit 1
fi
echo "dialog base units under Wine: $bx x $by"
# Template units to pixels: x and width by bx/4, y and height by by/8.
ux() { muldiv "$1" "$bx" 4; }
uy() { muldiv "$1" "$by" 8; }

main_title="This is a test window"
random_title="Caption is on top"

# --- run 1: colour, move, size, maximise, restore, close -----------------------------------
start_demo run1
# The main window: template 10, 50, 300 x 150 units from the screen's corner.
x=$(ux 10) y=$(uy 50) w=$(ux 300) h=$(uy 150)
await start $((x + 470)) $((y + 250)) $khaki_face "main window's face" 40
expect_geometry "$main_title" "$x $y $w $h" "main window from its template"
expect start $x $y $khaki_light "top-left corner, raised border"
expect start $((x + w - 1)) $((y + 200)) $khaki_shadow "right column"
expect start $((x + 300)) $((y + h - 1)) $khaki_shadow "bottom row"
expect start $((x + w)) $((y + 200)) $black "right of the window"
expect start $((x + 300)) $((y + h)) $black "below the window"
expect start $((x - 1)) $y $black "left of the window"
expect start $x $((y - 1)) $black "above the window"
expect start $((x + 305)) $((y + 12)) $khaki_dark "caption bar fill"
# The seven buttons stand at fixed pixel offsets inside the dialog, in their own schemes.
expect start $((x + 12)) $((y + 42)) $blue_face "Change Dlg Color"
expect start $((x + 142)) $((y + 42)) $red_face "Disable Blue Button"
expect start $((x + 117)) $((y + 92)) 95,152,112 "Change Caption"
expect start $((x + 12)) $((y + 82)) $khaki_face "2 States"
expect start $((x + 282)) $((y + 42)) 64,167,159 "Change Btn Color"
expect start $((x + 22)) $((y + 142)) 131,151,151 "Create Random Colored Window"
expect start $((x + 22)) $((y + 172)) $blue_face "Random Colors"

# "Change Dlg Color" first draws 41: scheme 5, blue. The buttons keep their schemes.
click $((x + 70)) $((y + 55))
await dlgcolor $((x + 470)) $((y + 250)) $blue_face "dialog face after Change Dlg Color"
expect dlgcolor $x $y $blue_light "border after Change Dlg Color"
expect dlgcolor $((x + 305)) $((y + 12)) $blue_dark "caption bar after Change Dlg Color"
expect dlgcolor $((x + 142)) $((y + 42)) $red_face "Disable Blue Button keeps its scheme"

# Dragging the caption bar by (50, 50) moves the window by as much.
drag $((x + 180)) $((y + 12)) $((x + 205)) $((y + 37)) $((x + 230)) $((y + 62))
x=$((x + 50)) y=$((y + 50))
await moved $x $y $blue_light "top-left corner after the caption drag"
expect_geometry "$main_title" "$x $y $w $h" "after the caption drag"
expect moved $((x - 50)) $((y - 50)) $black "old place after the caption drag"
expect moved $((x + w - 1)) $((y + h - 1)) $blue_shadow "bottom-right corner after the drag"

# Dragging the bottom-right corner by (40, 30) grows the window by as much.
drag $((x + w - 5)) $((y + h - 3)) $((x + w + 15)) $((y + h + 12)) $((x + w + 35)) $((y + h + 27))
w=$((w + 40)) h=$((h + 30))
await sized $((x + w - 1)) $((y + h - 1)) $blue_shadow "bottom-right corner after sizing"
expect_geometry "$main_title" "$x $y $w $h" "after sizing from the corner"
expect sized $((x + w)) $((y + h - 1)) $black "right of the sized window"
expect sized $((x + w - 1)) $((y + h)) $black "below the sized window"
expect sized $x $y $blue_light "top-left corner stays"

# A double-click on the caption bar fills the work area (the whole screen here)...
double_click $((x + 300)) $((y + 14))
await maximised 1023 767 $blue_shadow "bottom-right corner of the screen when maximised"
expect_geometry "$main_title" "0 0 1024 768" "maximised"
expect maximised 0 0 $blue_light "top-left corner of the screen when maximised"

# ... and another puts it back.
double_click 300 14
await restored 0 0 $black "top-left corner of the screen after restoring"
expect_geometry "$main_title" "$x $y $w $h" "restored"
expect restored $x $y $blue_light "top-left corner after restoring"
expect restored $((x + w - 1)) $((y + h - 1)) $blue_shadow "bottom-right corner after restoring"

# The caption bar's close button ends the program.
click $((x + w - 15)) $((y + 14))
expect_exit run1

# --- run 2: the first random window --------------------------------------------------------
start_demo run2
x=$(ux 10) y=$(uy 50) w=$(ux 300) h=$(uy 150)
await start2 $((x + 470)) $((y + 250)) $khaki_face "main window's face" 20

# The first random window: bar on the bottom edge, sizable, close, maximise, minimise and
# pin buttons, scheme 0 (red), at 8, 2 template units from the main window's client
# origin, 200 x 150 units.
click $((x + 230)) $((y + 152))
rx=$((x + $(ux 8))) ry=$((y + $(uy 2))) rw=$(ux 200) rh=$(uy 150)
await random $rx $ry $red_light "random window's top-left corner"
expect_geometry "$random_title" "$rx $ry $rw $rh" "random window from its template"
expect random $((rx + rw - 1)) $((ry + rh - 1)) $red_shadow "random window's bottom-right corner"
expect random $((rx + rw)) $((ry + rh - 1)) $black "right of the random window"
expect random $((rx + rw - 1)) $((ry + rh)) $black "below the random window"
expect random $((rx + 100)) $((ry + 14)) $red_face "no caption bar at the top"
expect random $((rx + rw - 150)) $((ry + rh - 15)) $red_dark "caption bar along the bottom"
expect random $((rx + 5)) $((ry + 100)) $red_shadow "sizing frame"
expect random $((rx + rw - 10)) $((ry + rh - 9)) $red_face "close button"
expect random $((rx + rw - 58)) $((ry + rh - 9)) $red_face "fourth caption button (pin)"
expect random $((rx + rw - 74)) $((ry + rh - 9)) $red_dark "no fifth caption button"

# Its close button closes it; the main window's ends the program.
click $((rx + rw - 15)) $((ry + rh - 14))
await closed $((rx + rw - 1)) $((ry + rh - 1)) $black "random window closed"
click $((x + w - 15)) $((y + 14))
expect_exit run2

# --- run 3: the dialog keyboard ----------------------------------------------------------
# Escape ends the random window's run, Alt+F4 closes the next one through its close
# handling, Enter then ends the main window's run and the program.
start_demo run3
await start3 $((x + 470)) $((y + 250)) $khaki_face "main window's face" 20
click $((x + 230)) $((y + 152))
await random3 $rx $ry $red_light "random window's top-left corner"
key_at $((rx + 100)) $((ry + 100)) Escape
await escaped $((rx + rw - 1)) $((ry + rh - 1)) $black "random window ended by Escape"
# The second random window: template 45, 22 from the main window's client origin, blue.
click $((x + 230)) $((y + 152))
r2x=$((x + $(ux 45))) r2y=$((y + $(uy 22)))
await random3b $((r2x + 100)) $((r2y + rh - 10)) $blue_face "second random window"
key_at $((r2x + 100)) $((r2y + rh - 10)) alt+F4
await altf4 $((r2x + 100)) $((r2y + rh - 10)) $black "second random window closed by Alt+F4"
key_at $((x + 470)) $((y + 250)) Return
expect_exit run3

if [ "$failures" != 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all Wine end-to-end checks passed"
