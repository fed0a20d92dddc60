#!/usr/bin/env bash
# End-to-end test of skindemo under a real window manager: the program started as a user
# starts it, driven with xdotool, and checked against what the X server shows (window
# geometry and properties, and screenshots), never against what the program believes.
#
#   wm_e2e.sh WM SKINDEMO [CHECK=REASON...]   WM: openbox | i3 | xfwm4 | mutter | kwin |
#                                              kwin-nocompositor | weston
#
# DISPLAY must name an empty 1024 x 768 X server (xvfb_run.sh makes one); the script starts
# the window manager itself (weston draws on it and serves the program through Xwayland).
# Where a desktop forbids a thing (weston: a program moving its own window), the check
# asks instead that the program stays where the desktop keeps it and takes clicks there. Each CHECK=REASON marks a check known to fail, REASON naming
# the behaviour still missing: its failure is reported as XFAIL and does not fail the test,
# but a marked check that passes does (XPASS), so the marks cannot go stale.
# Exits 77 (skipped) when a tool is missing, 1 on any unexpected result.
set -uo pipefail

wm=$1
skindemo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/window_manager.sh"
wm_require "$wm" || exit 77
for tool in xdotool xwininfo import convert od; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (Debian packages xdotool, x11-utils, imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
failures=0
trap 'wm_stop; if [ "$failures" = 0 ]; then rm -rf "$work"; else echo "files kept in $work" >&2; fi' EXIT
. "$here/screen_checks.sh"

# --- checks that may be marked as known failures -------------------------------------------
declare -A xfail_reason=() failed_in=()
for mark in "${@:3}"; do
  xfail_reason[${mark%%=*}]=${mark#*=}
done
all_checks=(placement maximise-first caption-drag frame-resize top-left-resize maximise minimise topmost
  random-window random-placement show-desktop-modal random-destroyed wm-move wm-maximise close)
checks=()
current=""
# check NAME: the failures that follow belong to check NAME.
check() {
  current=$1
  checks+=("$1")
  echo "--- $1"
}

# gate COUNT: every later check clicks where the screen shows the window; when its picture
# is not where the X server has the window, or a click there is lost (any failure beyond the
# first COUNT, which were of the position alone), they are reported failed without being run.
gate() {
  [ "$fail_count" = "$1" ] && return 0
  local name
  for name in "${all_checks[@]:1}"; do
    checks+=("$name")
    failed_in[$name]=1
    echo "FAIL: [$name] not run: the main window does not show or take input where it stands" >&2
  done
  kill "$demo" 2>/dev/null
  verdict
}
fail_count=0
fail() {
  echo "FAIL: [$current] $*" >&2
  failed_in[$current]=1
  fail_count=$((fail_count + 1))
}

# --- what the X server says ----------------------------------------------------------------
# geometry ID: "x y width height" of the window, its content's place on the screen.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {if (w) print x, y, w, h}'
}

# viewable ID: the window is mapped and all its ancestors too.
viewable() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# await_geometry ID "X Y W H" WHAT: waits up to 5 s for the window to stand there.
await_geometry() {
  local got=""
  for _ in $(seq 25); do
    got=$(geometry "$1")
    [ "$got" = "$2" ] && return 0
    sleep 0.2
  done
  fail "$3: the window is at x y w h = ${got:-nowhere}, expected $2"
  return 1
}

# find_window TITLE: the id of the visible window with that title, waiting up to 10 s.
find_window() {
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && echo "$id" && return 0
    sleep 0.2
  done
  return 1
}

# net_state ID: the window's _NET_WM_STATE atoms.
net_state() {
  xprop -id "$1" -notype _NET_WM_STATE 2>/dev/null
}

# title ID: the window's title as the desktop shows it.
title() {
  xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# --- input ---------------------------------------------------------------------------------
# drag X0 Y0 X1 Y1 [KEY]: press at the first point, move in five steps to the second,
# release; with KEY held down throughout (the window manager's move modifier). A point
# left of or above the screen is taken as the screen's edge, where the pointer stops:
# xdotool would read "-25" as an option, and ignores a negative place after "--".
clamp_to_screen() { local v=$1; echo $((v < 0 ? 0 : v)); }
drag() {
  sleep 0.6
  [ -z "${5:-}" ] || on_screen xdotool keydown "$5"
  on_screen xdotool mousemove "$(clamp_to_screen "$1")" "$(clamp_to_screen "$2")" mousedown 1
  local i
  for i in 1 2 3 4 5; do
    sleep 0.05
    on_screen xdotool mousemove "$(clamp_to_screen $(($1 + ($3 - $1) * i / 5)))" \
      "$(clamp_to_screen $(($2 + ($4 - $2) * i / 5)))"
  done
  sleep 0.1
  on_screen xdotool mouseup 1
  [ -z "${5:-}" ] || on_screen xdotool keyup "$5"
}

# --- the main window as the screen shows it ------------------------------------------------
black=0,0,0
khaki_face=143,127,96 khaki_light=176,168,143 khaki_shadow=96,80,47 khaki_dark=64,47,15
red_light=208,127,127 red_shadow=143,39,32
main_title="This is a test window"
random_title="Caption is on top"

# expect_main_drawn SHOT "X Y W H" WHAT: the main window's picture fills that rectangle.
expect_main_drawn() {
  local x y w h
  read -r x y w h <<<"$2"
  await "$1" $((x + w - 1)) $((y + h - 1)) $khaki_shadow "$3: bottom-right corner" 3 || return 1
  expect "$1" "$x" "$y" $khaki_light "$3: top-left corner"
  expect "$1" $((x + w - 1)) $((y + 150)) $khaki_shadow "$3: right column"
  expect "$1" $((x + w / 2)) $((y + 12)) $khaki_dark "$3: caption bar"
  expect "$1" $((x + w - 120)) $((y + 12)) $khaki_dark "$3: caption bar near its buttons"
}

# The "2 States" button at (10, 80) of the main window flips between raised and sunken on
# every click that reaches it: a probe that input lands where the screen shows the button,
# and one that draws no random number.
probe_input() {
  local x y w h before want
  read -r x y w h <<<"$(geometry "$main")"
  on_screen xdotool mousemove $((x + w / 2)) $((y + 250))
  sleep 0.2
  shot "$1-before"
  before=$(pixel "$1-before" $((x + 10)) $((y + 80)))
  case $before in
  "$khaki_light") want=$khaki_shadow ;;
  "$khaki_shadow") want=$khaki_light ;;
  *)
    fail "$2: \"2 States\" is not on the screen at ($((x + 10)), $((y + 80))): $before"
    return 1
    ;;
  esac
  click $((x + 55)) $((y + 95))
  on_screen xdotool mousemove $((x + w / 2)) $((y + 250))
  await "$1" $((x + 10)) $((y + 80)) "$want" "$2: \"2 States\" did not flip" 2
}

# Closes random windows that a misdirected click opened, so that a failed check does not
# spoil the next ones.
close_stray_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$random_title\$" 2>/dev/null); do
    echo "note: closing a random window left open"
    wmctrl -i -c "$id"
    sleep 1
  done
}

# The caption buttons of the main window, from the right: close, maximise, minimise, pin,
# top-most; centres 15, 31, 47, 63 and 79 pixels left of the right edge, 14 below the top.
caption_button() {
  local x y w h
  read -r x y w h <<<"$(geometry "$main")"
  click $((x + w - $1)) $((y + 14))
}

# --- verdict ---------------------------------------------------------------------------------
verdict() {
  local name reason unexpected=0
  for name in "${checks[@]}"; do
    reason=${xfail_reason[$name]:-}
    if [ -n "${failed_in[$name]:-}" ]; then
      if [ -n "$reason" ]; then echo "XFAIL $name: $reason"; else
        echo "FAILED $name" >&2
        unexpected=$((unexpected + 1))
      fi
    elif [ -n "$reason" ]; then
      echo "XPASS $name: it passes now; remove its mark (\"$reason\")" >&2
      unexpected=$((unexpected + 1))
    fi
  done
  failures=$unexpected
  [ "$failures" = 0 ] || exit 1
  echo "all checks under $wm passed, but for the XFAIL ones listed"
  exit 0
}

# =============================================================================================
wm_start "$wm" "$work" || exit 1
read -r ax ay aw ah <<<"$(wm_work_area)"
echo "$wm: work area $ax $ay $aw $ah"

skindemo_log=$work/skindemo.stderr
"$skindemo" 2>"$skindemo_log" &
demo=$!

check placement
if ! main=$(find_window "$main_title"); then
  fail "no visible window \"$main_title\" within 10 s; named windows:" \
    "$(xwininfo -root -tree | grep -o '"[^"]*": (.*' | sort -u | tr '\n' ' ')"
  kill "$demo"
  failures=1
  exit 1
fi
# Template position (10, 50) and size (300, 150) in dialog units: 20, 100, 600 x 300.
await_geometry "$main" "20 100 600 300" "main window where the program put it"
position_failures=$fail_count
expect_main_drawn placed "$(geometry "$main")" "main window"
probe_input placed-probe "a click on the placed window"
gate "$position_failures"

# The kit's maximise as the first thing a user does: where the desktop refuses the
# program's move (weston), the window must still end inside the work area.
check maximise-first
read -r x y w h <<<"$(geometry "$main")"
placed="$x $y $w $h"
double_click $((x + 300)) $((y + 14))
if wm_places_windows; then
  await_geometry "$main" "$ax $ay $aw $ah" "maximised first, to _NET_WORKAREA"
else
  await_geometry "$main" "$x $y $((ax + aw - x)) $((ay + ah - y))" \
    "maximised first, from its place to the work area's corner"
fi
expect_main_drawn maximised-first "$(geometry "$main")" "maximised first"
read -r x y w h <<<"$(geometry "$main")"
double_click $((x + 300)) $((y + 14))
await_geometry "$main" "$placed" "restored after the first maximise"
probe_input maximised-first-probe "a click after the first maximise and restore"

check caption-drag
read -r x y w h <<<"$(geometry "$main")"
drag $((x + 180)) $((y + 12)) $((x + 230)) $((y + 62))
if wm_places_windows; then
  await_geometry "$main" "$((x + 50)) $((y + 50)) $w $h" "after dragging the caption bar by (50, 50)"
else
  sleep 0.5
  await_geometry "$main" "$x $y $w $h" "kept in place by the desktop after a caption drag"
fi
expect_main_drawn dragged "$(geometry "$main")" "after the caption drag"
probe_input dragged-probe "a click after the caption drag"

check frame-resize
read -r x y w h <<<"$(geometry "$main")"
drag $((x + w - 5)) $((y + h - 3)) $((x + w + 35)) $((y + h + 27))
# A compositor draws the pointer into the screen: away from the corner that is looked at.
on_screen xdotool mousemove $((x + w / 2)) $((y + 250))
await_geometry "$main" "$x $y $((w + 40)) $((h + 30))" "after dragging the bottom-right corner by (40, 30)"
expect_main_drawn sized "$(geometry "$main")" "after the frame resize"
probe_input sized-probe "a click after the frame resize"

# The top-left corner moves the window as well as sizing it: where the desktop refuses the
# move (weston), the window must still show and take clicks where it stands.
check top-left-resize
read -r x y w h <<<"$(geometry "$main")"
drag $((x + 5)) $((y + 3)) $((x - 25)) $((y - 17))
on_screen xdotool mousemove $((x + w / 2)) $((y + 250))
if wm_places_windows; then
  await_geometry "$main" "$((x - 30)) $((y - 20)) $((w + 30)) $((h + 20))" \
    "after dragging the top-left corner by (-30, -20)"
else
  sleep 0.5
fi
expect_main_drawn sized-top-left "$(geometry "$main")" "after the top-left resize"
probe_input sized-top-left-probe "a click after the top-left resize"

check maximise
read -r x y w h <<<"$(geometry "$main")"
restored="$x $y $w $h"
double_click $((x + 300)) $((y + 14))
if wm_places_windows; then
  await_geometry "$main" "$ax $ay $aw $ah" "maximised to _NET_WORKAREA by a double-click on the caption"
else
  # Kept where it stands, it fills the work area from there, and no further.
  await_geometry "$main" "$x $y $((ax + aw - x)) $((ay + ah - y))" \
    "maximised from its place to the work area's corner by a double-click on the caption"
fi
expect_main_drawn maximised "$(geometry "$main")" "maximised"
probe_input maximised-probe "a click on the maximised window"
read -r x y w h <<<"$(geometry "$main")"
double_click $((x + 300)) $((y + 14))
await_geometry "$main" "$restored" "restored by a second double-click"
expect_main_drawn restored "$(geometry "$main")" "restored"

check minimise
caption_button 47
sleep 1.5
if viewable "$main"; then
  # A manager that cannot minimise (a tiling one, weston) leaves the window on the screen;
  # it must still take input.
  ! wm_minimises || fail "still on the screen 1.5 s after the minimise button"
else
  wm_minimises || echo "note: $wm hid the window"
  net_state "$main" | grep -q _NET_WM_STATE_HIDDEN || fail "minimised, but not _NET_WM_STATE_HIDDEN"
  wmctrl -i -a "$main"
  for _ in $(seq 25); do viewable "$main" && break; sleep 0.2; done
  viewable "$main" || fail "not shown again after wmctrl -a"
fi
await_geometry "$main" "$restored" "back from the minimise in its place"
expect_main_drawn unminimised "$(geometry "$main")" "back from the minimise"
probe_input unminimised-probe "a click after the minimise"

check topmost
# A manager that does not keep windows above others (i3) is asked nothing; the toggle must
# leave the window usable.
caption_button 79
if wm_supports _NET_WM_STATE_ABOVE; then
  for _ in $(seq 25); do net_state "$main" | grep -q _NET_WM_STATE_ABOVE && break; sleep 0.2; done
  net_state "$main" | grep -q _NET_WM_STATE_ABOVE || fail "top-most toggle on: no _NET_WM_STATE_ABOVE: $(net_state "$main")"
fi
caption_button 79
if wm_supports _NET_WM_STATE_ABOVE; then
  for _ in $(seq 25); do net_state "$main" | grep -q _NET_WM_STATE_ABOVE || break; sleep 0.2; done
  ! net_state "$main" | grep -q _NET_WM_STATE_ABOVE || fail "top-most toggle off: still _NET_WM_STATE_ABOVE"
fi
probe_input topmost-probe "a click after the top-most toggle"

# The first random window of a run: caption bar at the bottom, red, 400 x 300, at (16, 4)
# from the main window's client origin, owned by the main window, which it disables.
check random-window
read -r x y w h <<<"$(geometry "$main")"
click $((x + 230)) $((y + 152))
if random=$(find_window "$random_title"); then
  xprop -id "$random" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
    fail "random window is not transient for the main window: $(xprop -id "$random" WM_TRANSIENT_FOR)"
  read -r rx ry rw rh <<<"$(geometry "$random")"
  [ "$rw $rh" = "400 300" ] || fail "random window is $rw x $rh, expected 400 x 300"
  await random $((rx + rw - 1)) $((ry + rh - 1)) $red_shadow "random window's bottom-right corner" 5
  expect random "$rx" "$ry" $red_light "random window's top-left corner"
  # The owner takes no input during the modal run: "2 States" stays as it was.
  shot owner-before
  click $((x + 55)) $((y + 95))
  sleep 0.5
  shot owner-disabled
  expect owner-disabled $((x + 10)) $((y + 80)) "$(pixel owner-before $((x + 10)) $((y + 80)))" \
    "main window took a click during the modal run"
  click $((rx + rw - 15)) $((ry + rh - 14))
  for _ in $(seq 25); do viewable "$random" || break; sleep 0.2; done
  ! viewable "$random" 2>/dev/null || fail "random window still shown after its close button"
  probe_input random-closed "the main window takes input again after the random window"
else
  fail "no random window within 10 s"
fi

check random-placement
if [ -n "${random:-}" ] && ! wm_places_windows; then
  # Its own place, at random: the checks above found the window and its close button there.
  echo "note: $wm put the random window at ($rx, $ry), asked for ($((x + 16)), $((y + 4)))"
elif [ -n "${random:-}" ]; then
  [ "$rx $ry" = "$((x + 16)) $((y + 4))" ] ||
    fail "random window at ($rx, $ry), expected ($((x + 16)), $((y + 4))) from the main window's origin"
else
  fail "no random window"
fi

# open_random: clicks "Create Random Colored Window" and echoes the new window's id.
open_random() {
  local x y w h
  read -r x y w h <<<"$(geometry "$main")"
  click $((x + 230)) $((y + 152))
  find_window "$random_title"
}

# "Show desktop" on and off with a modal window up: whichever window the desktop gives the
# focus back to, the keys go to the modal window, never to its disabled owner (Escape
# there would end the main dialog and the program).
check show-desktop-modal
close_stray_windows
if ! wm_supports _NET_SHOWING_DESKTOP; then
  echo "note: $wm has no \"show desktop\""
elif random=$(open_random); then
  wmctrl -k on
  sleep 1
  wmctrl -k off
  for _ in $(seq 25); do viewable "$random" && viewable "$main" && break; sleep 0.2; done
  sleep 0.5
  on_screen xdotool key Escape
  for _ in $(seq 25); do viewable "$random" || break; sleep 0.2; done
  kill -0 "$demo" 2>/dev/null || fail "Escape after \"show desktop\" ended the program"
  viewable "$main" || fail "main window not shown after \"show desktop\" and Escape"
  ! viewable "$random" 2>/dev/null || fail "Escape did not reach the modal window after \"show desktop\" (X focus: $(xdotool getwindowfocus 2>&1))"
  close_stray_windows
  probe_input show-desktop-probe "a click after \"show desktop\" and Escape"
else
  fail "no random window within 10 s"
fi

# Another client destroys the modal window (xdotool windowclose): its modal run ends as by
# its close button, and the main window takes input again.
check random-destroyed
close_stray_windows
if random=$(open_random); then
  xdotool windowclose "$random"
  sleep 1
  ! xdotool search --onlyvisible --name "^$random_title\$" >/dev/null 2>&1 ||
    fail "a random window is shown again after its X window was destroyed"
  kill -0 "$demo" 2>/dev/null || fail "the program ended when its modal window was destroyed"
  probe_input random-destroyed-probe "the main window takes input after its modal window was destroyed"
else
  fail "no random window within 10 s"
fi

check wm-move
# Alt+drag (Super+drag under mutter) on the face of the main window: the window manager
# moves it by (80, 50).
read -r x y w h <<<"$(geometry "$main")"
drag $((x + 500)) $((y + 250)) $((x + 580)) $((y + 300)) "$(wm_move_modifier)"
await_geometry "$main" "$((x + 80)) $((y + 50)) $w $h" "after the window manager's move by (80, 50)"
expect_main_drawn wm-moved "$(geometry "$main")" "after the window manager's move"
probe_input wm-moved-probe "a click after the window manager's move"

check wm-maximise
close_stray_windows
read -r x y w h <<<"$(geometry "$main")"
before="$x $y $w $h"
wm_maximise "$main" on
if [ "$wm" = i3 ]; then sleep 1; else
  await_geometry "$main" "$(wm_maximised_area)" "maximised by the window manager"
fi
read -r x y w h <<<"$(geometry "$main")"
[ "$w" -gt 640 ] && [ "$h" -gt 330 ] || fail "the window manager's maximise left the window $w x $h"
expect_main_drawn wm-maximised "$x $y $w $h" "after the window manager's maximise"
# Nothing of the smaller picture is left: where its right border was, the face shows.
read -r _ _ old_w _ <<<"$before"
expect wm-maximised $((x + old_w - 1)) $((y + 150)) $khaki_face "old right border inside the maximised window"
probe_input wm-maximised-probe "a click after the window manager's maximise"
# "Change Caption" reaches the desktop at once, not at the window's next move (none comes;
# the wait only allows for a loaded machine).
click $((x + 187)) $((y + 110))
for _ in $(seq 30); do [ "$(title "$main")" != "$main_title" ] && break; sleep 0.1; done
[ "$(title "$main")" != "$main_title" ] || fail "\"Change Caption\": the title is still \"$(title "$main")\" after 3 s"
! xdotool search --onlyvisible --name "^$random_title\$" >/dev/null 2>&1 ||
  fail "the click on \"Change Caption\" opened a random window"
wm_maximise "$main" off
if [ "$wm" = i3 ]; then sleep 1; else
  await_geometry "$main" "$before" "restored by the window manager"
fi
expect_main_drawn wm-restored "$(geometry "$main")" "after the window manager's restore"
probe_input wm-restored-probe "a click after the window manager's restore"

check close
close_stray_windows
read -r x y w h <<<"$(geometry "$main")"
caption_button 15
cp "$skindemo_log" "$work/close.stderr"
expect_exit close

verdict
