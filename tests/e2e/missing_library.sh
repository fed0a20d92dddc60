#!/usr/bin/env bash
# skindemo on a system without the libraries it loads only when needed: it starts and
# paints, says once which library is missing and what it does without it, and goes on
# taking input. fontconfig is never needed by the demonstration's own faces, so its
# absence goes unmentioned.
#
#   missing_library.sh SKINDEMO HIDE_LIBRARY_MODULE
#
# DISPLAY must name a 1024 x 768 X server without a window manager (xvfb_run.sh makes
# one). Exits 77 (skipped) when xdotool is missing.
set -uo pipefail

skindemo=$1
hide=$2
command -v xdotool >/dev/null || { echo "skipped: xdotool is not installed"; exit 77; }

dir=$(mktemp -d)
trap 'kill "$demo" 2>/dev/null; rm -rf "$dir"' EXIT
LD_PRELOAD=$hide SKINKIT_HIDE_LIBRARIES="libxcb-cursor.so.0 libfontconfig.so.1" \
  "$skindemo" 2>"$dir/stderr" &
demo=$!
title="This is a test window"
for _ in $(seq 300); do
  xdotool search --name "$title" >/dev/null 2>&1 && break
  sleep 0.05
done
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=1
}
xdotool search --name "$title" >/dev/null 2>&1 ||
  fail "the window never came; skindemo said: $(cat "$dir/stderr")"

# The pointer over the window asks for the arrow, which needs the cursor library; a click
# on "Change Caption" must still be taken.
xdotool mousemove 300 250
sleep 0.3
xdotool mousemove 137 192 click 1
for _ in $(seq 40); do
  xdotool search --name "$title" >/dev/null 2>&1 || break
  sleep 0.05
done
xdotool search --name "$title" >/dev/null 2>&1 && fail "the click on Change Caption was not taken"
kill -0 "$demo" 2>/dev/null || fail "skindemo ended"

expected="skindemo: libxcb-cursor.so.0: cannot be loaded; the pointer keeps the desktop's default shape"
[ "$(cat "$dir/stderr")" = "$expected" ] || {
  fail "expected the one line '$expected' on standard error, got:"
  cat "$dir/stderr" >&2
}
[ "$failures" = 0 ] && echo "missing libraries: one line, input still taken"
exit "$failures"
