# Checks on screenshots of the real screen and on a program started in the background, and
# clicks, shared by the end-to-end scripts. Source it after setting `work` (a directory for the
# shots) and `failures=0`; the screen is 1024 x 768.

# on_screen COMMAND...: runs the command on the display a user looks at and holds the pointer
# and keyboard of: the X server itself, unless a compositor draws the desktop on another one
# (SCREEN_DISPLAY; see window_manager.sh).
on_screen() {
  DISPLAY=${SCREEN_DISPLAY:-$DISPLAY} "$@"
}

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# shot NAME: the whole screen into $work/NAME.png, and as raw RGB for pixel reads.
shot() {
  on_screen import -window root "$work/$1.png" && convert "$work/$1.png" -depth 8 "rgb:$work/$1.rgb"
}

# pixel NAME X Y: "r,g,b" of the last shot NAME (black outside the screen).
pixel() {
  if [ "$2" -lt 0 ] || [ "$3" -lt 0 ] || [ "$2" -ge 1024 ] || [ "$3" -ge 768 ]; then
    echo 0,0,0
    return
  fi
  od -An -tu1 -j $((($3 * 1024 + $2) * 3)) -N3 "$work/$1.rgb" | awk '{print $1 "," $2 "," $3}'
}

# expect NAME X Y R,G,B WHAT
expect() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1: $5: pixel ($2,$3) is $got, expected $4"
}

# await NAME X Y R,G,B WHAT [SECONDS]: shoots until the pixel shows the colour (at most
# SECONDS, default 10), then once more after the program has had time to finish painting.
await() {
  local tries=$((${6:-10} * 5))
  for _ in $(seq "$tries"); do
    shot "$1"
    if [ "$(pixel "$1" "$2" "$3")" = "$4" ]; then
      sleep 0.3
      shot "$1"
      return 0
    fi
    sleep 0.2
  done
  fail "$1: $5: pixel ($2,$3) is $(pixel "$1" "$2" "$3") after ${6:-10} s, expected $4"
  return 1
}

# expect_exit WHAT [STATUS]: waits for the program started as $demo to end by itself (at
# most 10 s); its exit status must be STATUS (default 0).
expect_exit() {
  local expected=${2:-0}
  for _ in $(seq 100); do
    kill -0 "$demo" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$demo" 2>/dev/null; then
    fail "$1: still running 10 s after its main window was closed"
    kill "$demo"
  fi
  wait "$demo"
  local status=$?
  [ "$status" = "$expected" ] || fail "$1: exit status $status, expected $expected; it said: $(cat "$work/$1.stderr" "$work/$1.out" 2>/dev/null)"
}

# --- input -----------------------------------------------------------------------------------
# Actions are 0.6 s apart, beyond the double-click time of 500 ms.
click() {
  sleep 0.6
  on_screen xdotool mousemove "$1" "$2" click 1
}

double_click() {
  sleep 0.6
  on_screen xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1
}

# key_at X Y CHORD: the pointer to (X, Y), the keyboard focus to the window there, the
# keys (xdotool's names).
key_at() {
  sleep 0.6
  on_screen xdotool mousemove "$1" "$2"
  local id
  id=$(on_screen xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  on_screen xdotool windowfocus --sync "$id" 2>/dev/null
  on_screen xdotool key "$3"
}
