#!/usr/bin/env bash
# Wrong frames during fast frame drags of skindemo, counted from outside the program by
# frame_watch (bench/desktop/frame_watch.cpp says what counts as wrong), in each desktop:
#
#   bare         Xvfb with no window manager and a black root
#   desktop      the same with a coloured root, so that the desktop behind shows
#   openbox      openbox (stacking, no compositor), coloured root
#   xfwm4        xfwm4 with its compositor on (and no shadows), coloured root
#   mutter       mutter (compositing), coloured root
#
#   bench/resize_frames.sh [ROUNDS] [DESKTOP...]        (default 5 rounds; bare desktop
#                                                         openbox xfwm4)
#
# Each round starts a new screen, window manager and program, then drags the bottom-right
# corner and the top-left corner. Prints a Markdown table of wrong frames against the
# frames read during the drags, summed over the rounds, and how many of them were torn
# (rows of two right pictures: the compositor's presenting, not the program's picture). SKINKIT_NATIVE_DIR names another
# build directory; FRAME_WATCH_SAVE=DIR keeps the wrong pictures there.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
native=${SKINKIT_NATIVE_DIR:-$root/build/native}
title="This is a test window"
desktop_colour=3060a0

# --one DESKTOP OUT ROUND: one round on the screen xvfb_run.sh made; a line per corner in OUT.
if [ "${1:-}" = --one ]; then
  desktop=$2 out=$3 round=$4
  . "$root/tests/e2e/window_manager.sh"
  work=$(mktemp -d)
  trap 'wm_stop; rm -rf "$work"' EXIT
  colour=(--desktop "$desktop_colour")
  case $desktop in
  bare) colour=() ;;
  desktop) ;;
  xfwm4) wm_start xfwm4-compositor "$work" || exit 1 ;;
  mutter)
    # mutter draws a desktop of its own, dithered anew at each paint: a plain one over it.
    colour+=(--desktop-window)
    wm_start mutter "$work" || exit 1
    ;;
  *) wm_start "$desktop" "$work" || exit 1 ;;
  esac
  "$native/skindemo" </dev/null >/dev/null 2>&1 &
  demo=$!
  for corner in br tl; do
    save=()
    [ -z "${FRAME_WATCH_SAVE:-}" ] || save=(--save "$FRAME_WATCH_SAVE/$desktop-$round-$corner")
    line=$("$native/tests/e2e/frame_watch" --corner $corner --seed "$round" "${colour[@]}" \
      "${save[@]}" "$title" 2>&1)
    echo "$desktop $corner $line" >>"$out"
  done
  kill "$demo" 2>/dev/null
  wait "$demo" 2>/dev/null
  exit 0
fi

rounds=${1:-5}
shift
desktops=("$@")
[ ${#desktops[@]} -gt 0 ] || desktops=(bare desktop openbox xfwm4)
for file in "$native/skindemo" "$native/tests/e2e/frame_watch"; do
  [ -x "$file" ] || {
    echo "missing $file: build the native preset first" >&2
    exit 1
  }
done
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for round in $(seq "$rounds"); do
  for desktop in "${desktops[@]}"; do
    echo "round $round: $desktop ..." >&2
    "$root/tests/e2e/xvfb_run.sh" "$0" --one "$desktop" "$out" "$round"
  done
done

echo
echo "| desktop | corner | wrong frames / frames read during the drags | of them torn | rounds with wrong frames | compositing |"
echo "|---|---|---|---|---|---|"
for desktop in "${desktops[@]}"; do
  for corner in br tl; do
    grep "^$desktop $corner " "$out" | awk -v d="$desktop" -v c="$corner" '
      /frames read during the drag/ {
        for (i = 1; i <= NF; ++i) {
          if ($(i + 1) == "frames" && $(i + 2) == "read") read += $i
          if ($(i + 1) == "wrong") { wrong += $i; if ($i > 0) bad++ }
          if ($(i + 1) ~ /^torn\)/) torn += $i
        }
        n++; comp = ($3 == "composited,") ? "yes" : "no"
      }
      END { printf "| %s | %s | %d / %d | %d | %d of %d | %s |\n", d, (c == "br" ? "bottom-right" : "top-left"),
            wrong, read, torn, bad, n, comp }'
  done
done
# Lines that are neither a summary nor a wrong picture's: the measurement failed.
problems=$(grep -v -e "frames read during the drag" -e "wrong picture" "$out")
if [ -n "$problems" ]; then
  echo
  echo "Problems:"
  echo "$problems" | sed 's/^/    /'
fi
echo
echo "Details:"
sed 's/^/    /' "$out"
