#!/usr/bin/env bash
# skindemo when its X server goes away: one line that says so, exit status 1.
#
#   display_lost.sh SKINDEMO
#
# Starts its own Xvfb (the one to be stopped). Exits 77 (skipped) when Xvfb or xdotool
# is missing.
set -uo pipefail

skindemo=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

dir=$(mktemp -d)
trap 'kill "$xvfb" "$demo" 2>/dev/null; rm -rf "$dir"' EXIT
# -noreset: without it the server resets whenever its last client leaves, and drops a
# client that connects meanwhile; the searches below come and go while skindemo starts.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$dir/display")"

"$skindemo" 2>"$dir/stderr" &
demo=$!
for _ in $(seq 300); do
  xdotool search --name "This is a test window" >/dev/null 2>&1 && break
  kill -0 "$demo" 2>/dev/null || break
  sleep 0.05
done
if ! xdotool search --name "This is a test window" >/dev/null 2>&1; then
  echo "FAIL: the window never came; skindemo said: $(cat "$dir/stderr")" >&2
  exit 1
fi

kill "$xvfb"
wait "$xvfb" 2>/dev/null
for _ in $(seq 100); do
  kill -0 "$demo" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$demo" 2>/dev/null; then
  echo "FAIL: skindemo still runs 5 s after its X server went away" >&2
  exit 1
fi
wait "$demo"
status=$?
failures=0
[ "$status" = 1 ] || { echo "FAIL: exit status $status, expected 1" >&2; failures=1; }
if [ "$(wc -l <"$dir/stderr")" != 1 ] || ! grep -q '^skindemo: .*went away' "$dir/stderr"; then
  echo "FAIL: expected one 'skindemo:' line saying the server went away, got:" >&2
  cat "$dir/stderr" >&2
  failures=1
fi
[ "$failures" = 0 ] && echo "display lost: one line, exit 1"
exit "$failures"
