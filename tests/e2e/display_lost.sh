#!/usr/bin/env bash
# skindemo when it loses its X server: one line that says what happened, exit status 1.
# Two ways: xkill closes its connection (the server stays, and the line says so), then
# the server itself goes away.
#
#   display_lost.sh SKINDEMO
#
# Starts its own Xvfb (the one to be stopped). Exits 77 (skipped) when Xvfb, xdotool or
# xkill is missing.
set -uo pipefail

skindemo=$1
for tool in Xvfb xdotool xkill; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
failures=0
demo=""
trap 'kill "$xvfb" $demo 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/screen_checks.sh"
# -noreset: without it the server resets whenever its last client leaves, and drops a
# client that connects meanwhile; the searches below come and go while skindemo starts.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"

# start_demo NAME: starts skindemo, its standard error into $work/NAME.stderr, and waits
# for its main window; the window's id is left in $window.
start_demo() {
  "$skindemo" 2>"$work/$1.stderr" &
  demo=$!
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --name "This is a test window" 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$demo" 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$window" ]; then
    echo "FAIL: the window never came; skindemo said: $(cat "$work/$1.stderr")" >&2
    exit 1
  fi
}

# expect_lost NAME PATTERN: skindemo ends with status 1 and says one line matching PATTERN.
expect_lost() {
  expect_exit "$1" 1
  if [ "$(wc -l <"$work/$1.stderr")" != 1 ] || ! grep -q "^skindemo: .*$2" "$work/$1.stderr"; then
    fail "$1: expected one 'skindemo:' line with '$2', got: $(cat "$work/$1.stderr")"
  fi
  demo=""
}

start_demo xkill
xkill -id "$window" >/dev/null 2>&1
expect_lost xkill "closed the program's connection"

start_demo server-stopped
kill "$xvfb"
wait "$xvfb" 2>/dev/null
expect_lost server-stopped "went away"

[ "$failures" = 0 ] && echo "display lost: one line each, exit 1"
exit "$failures"
