#!/usr/bin/env bash
# No wrong frames while skindemo is resized fast by its frame: frame_watch drags the
# bottom-right corner and then the top-left one through 32 sizes, hundreds of steps a few
# milliseconds apart, and reads the screen over and over meanwhile; every frame must show
# a picture the program drew at one of those sizes. The desktop is coloured, so that the
# desktop behind a window shows as wrong too.
#
#   resize_frames_e2e.sh WM SKINDEMO FRAME_WATCH         WM: none | openbox | ...
#
# DISPLAY must name an empty X server (xvfb_run.sh makes one). Each drag reads at least
# 500 frames (it goes on until it has), else the check says nothing and fails. Exits 77
# (skipped) when the window manager is not installed, 1 on a wrong frame or a failed
# measurement.
set -uo pipefail

wm=$1
skindemo=$2
frame_watch=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/window_manager.sh"
title="This is a test window"

work=$(mktemp -d)
trap 'kill "${demo:-}" 2>/dev/null; wm_stop; rm -rf "$work"' EXIT
if [ "$wm" != none ]; then
  wm_require "$wm" || exit 77
  wm_start "$wm" "$work" || exit 1
fi
"$skindemo" </dev/null >/dev/null 2>&1 &
demo=$!

failures=0
for corner in br tl; do
  if ! "$frame_watch" --corner $corner --desktop 3060a0 --min-frames 500 "$title"; then
    echo "FAIL: wrong frames (or too few read) dragging the $corner corner under $wm" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ] && echo "PASS"
exit $((failures > 0))
