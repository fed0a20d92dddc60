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

dir=$(mktemp -d)
demo=""
trap 'kill "$xvfb" $demo 2>/dev/null; rm -rf "$dir"' EXIT
# -noreset: without it the server resets whenever its last client leaves, and drops a
# client that connects meanwhile; the searches below come and go while skindemo starts.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$dir/display")"
failures=0

# Starts skindemo and waits for its main window; its id is left in $window.
start_demo() {
  "$skindemo" 2>"$dir/stderr" &
  demo=$!
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --name "This is a test window" 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$demo" 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$window" ]; then
    echo "FAIL: the window never came; skindemo said: $(cat "$dir/stderr")" >&2
    exit 1
  fi
}

# Expects skindemo to end within 5 s with status 1 and one line matching $2 ($1 names
# the case).
expect_end() {
  for _ in $(seq 100); do
    kill -0 "$demo" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$demo" 2>/dev/null; then
    echo "FAIL: $1: skindemo still runs 5 s later" >&2
    exit 1
  fi
  wait "$demo"
  local status=$?
  [ "$status" = 1 ] || { echo "FAIL: $1: exit status $status, expected 1" >&2; failures=1; }
  if [ "$(wc -l <"$dir/stderr")" != 1 ] || ! grep -q "^skindemo: .*$2" "$dir/stderr"; then
    echo "FAIL: $1: expected one 'skindemo:' line with '$2', got:" >&2
    cat "$dir/stderr" >&2
    failures=1
  fi
  demo=""
}

start_demo
xkill -id "$window" >/dev/null 2>&1
expect_end "xkill" "closed the program's connection"

start_demo
kill "$xvfb"
wait "$xvfb" 2>/dev/null
expect_end "server stopped" "went away"

[ "$failures" = 0 ] && echo "display lost: one line each, exit 1"
exit "$failures"
