#!/usr/bin/env bash
# Runs a command on a private Xvfb display (black root, no window manager; 1024 x 768 x 24
# unless XVFB_SCREEN says otherwise) and exits with its status. Exits 77 (the tests'
# "skipped") when Xvfb is not installed.
set -uo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed (Debian package xvfb)"
  exit 77
fi

dir=$(mktemp -d)
# -displayfd lets the server pick a free display number, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -br -nolisten tcp -noreset 3>"$dir/display" \
  2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT

for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.05
done
if ! [ -s "$dir/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$(head -n1 "$dir/display")"
unset WAYLAND_DISPLAY
"$@"
