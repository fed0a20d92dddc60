#!/usr/bin/env bash
# Wrong frames during fast frame drags of skindemo, counted from outside the program by
# frame_watch (bench/desktop/frame_watch.cpp says what counts as wrong), in each desktop:
#
#   bare         Xvfb with no window manager and a black root
#   desktop      the same with a coloured root, so that the desktop behind shows
#   openbox      openbox (stacking, no compositor), coloured root
#   xfwm4        xfwm4 with its compositor on (and no shadows), coloured root
#   mutter       mutter (compositing), a plain desktop window over its own desktop
#   kwin         KDE's kwin with its compositor, coloured root (slow to start)
#   i3           i3 (tiling; the window floats as a dialog), coloured root
#   weston       weston's own desktop, read from the screen weston draws on; only the
#                bottom-right corner, as weston refuses the move a top-left drag needs
#
#   bench/resize_frames.sh [--programs LIST] [--pace-ms N] [ROUNDS] [DESKTOP...]
#                          (default skindemo; 5 rounds; bare desktop openbox xfwm4)
#
# --programs takes a comma-separated list of the programs measured, each in its own rows:
#
#   skindemo     the kit's demonstration program
#   reference    reference_resizer, the smallest correct program that resizes its own
#                window as skindemo does: what any program reaches under that desktop
#   immediate    reference_resizer --immediate, which does not wait for the window manager
#   settle-N     reference_resizer --settle-ms N, which waits N ms more after each size
#
# --pace-ms makes frame_watch wait N ms between the steps of its fast walk.
#
# Each round starts a new screen and window manager, then each program in turn, whose
# bottom-right corner and top-left corner are dragged. Prints a Markdown table of wrong
# frames against the frames read during the drags, summed over the rounds, and how many of
# them were torn (rows of two right pictures: the compositor's presenting, not the
# program's picture). SKINKIT_NATIVE_DIR names another build directory;
# FRAME_WATCH_SAVE=DIR keeps the wrong pictures there.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
native=${SKINKIT_NATIVE_DIR:-$root/build/native}
desktop_colour=3060a0
programs=skindemo
pace=()

# --one DESKTOP OUT ROUND PROGRAMS [PACE]: one round on the screen xvfb_run.sh made; a line
# per program and corner in OUT.
if [ "${1:-}" = --one ]; then
  desktop=$2 out=$3 round=$4 programs=$5
  [ -z "${6:-}" ] || pace=(--pace-ms "$6")
  . "$root/tests/e2e/window_manager.sh"
  work=$(mktemp -d)
  trap 'wm_stop; rm -rf "$work"' EXIT
  colour=(--desktop "$desktop_colour")
  case $desktop in
  bare) colour=() ;;
  desktop) ;;
  xfwm4) wm_start xfwm4-compositor "$work" || exit 1 ;;
  weston)
    # The program's X server is Xwayland: a root painted there is never shown.
    colour=()
    wm_start weston "$work" || exit 1
    ;;
  mutter)
    # mutter draws a desktop of its own, dithered anew at each paint: a plain one over it.
    colour+=(--desktop-window)
    wm_start mutter "$work" || exit 1
    ;;
  *) wm_start "$desktop" "$work" || exit 1 ;;
  esac
  for program in ${programs//,/ }; do
    case $program in
    skindemo) command=("$native/skindemo") title="This is a test window" ;;
    reference) command=("$native/tests/e2e/reference_resizer") title="Reference resizer" ;;
    immediate)
      command=("$native/tests/e2e/reference_resizer" --immediate) title="Reference resizer"
      ;;
    settle-*)
      command=("$native/tests/e2e/reference_resizer" --settle-ms "${program#settle-}")
      title="Reference resizer"
      ;;
    esac
    "${command[@]}" </dev/null >/dev/null 2>&1 &
    demo=$!
    corners="br tl"
    [ "$desktop" != weston ] || corners=br
    for corner in $corners; do
      save=()
      [ -z "${FRAME_WATCH_SAVE:-}" ] ||
        save=(--save "$FRAME_WATCH_SAVE/$desktop-$program-$round-$corner")
      line=$("$native/tests/e2e/frame_watch" --corner $corner --seed "$round" "${colour[@]}" \
        "${pace[@]}" "${save[@]}" "$title" 2>&1)
      echo "$desktop $program $corner $line" >>"$out"
    done
    kill "$demo" 2>/dev/null
    wait "$demo" 2>/dev/null
  done
  exit 0
fi

pace_ms=""
while [ $# -gt 0 ]; do
  case $1 in
  --programs)
    programs=${2:-}
    shift 2 || break
    ;;
  --pace-ms)
    pace_ms=${2:-}
    shift 2 || break
    ;;
  *) break ;;
  esac
done
for program in ${programs//,/ }; do
  [[ $program =~ ^(skindemo|reference|immediate|settle-[0-9]+)$ ]] || {
    echo "resize_frames.sh: unknown program \"$program\" (skindemo, reference, immediate," \
      "settle-N)" >&2
    exit 2
  }
done
if [ -z "${programs//,/}" ] || { [ -n "$pace_ms" ] && ! [[ $pace_ms =~ ^[0-9]+$ ]]; }; then
  echo "usage: resize_frames.sh [--programs LIST] [--pace-ms N] [ROUNDS] [DESKTOP...]" >&2
  exit 2
fi
rounds=${1:-5}
shift
desktops=("$@")
[ ${#desktops[@]} -gt 0 ] || desktops=(bare desktop openbox xfwm4)
needed=("$native/tests/e2e/frame_watch")
[[ ,$programs, != *,skindemo,* ]] || needed+=("$native/skindemo")
[ "$programs" = skindemo ] || needed+=("$native/tests/e2e/reference_resizer")
for file in "${needed[@]}"; do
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
    "$root/tests/e2e/xvfb_run.sh" "$0" --one "$desktop" "$out" "$round" "$programs" "$pace_ms"
  done
done

echo
echo "| desktop | program | corner | wrong frames / frames read during the drags | of them torn | rounds with wrong frames | compositing |"
echo "|---|---|---|---|---|---|---|"
for desktop in "${desktops[@]}"; do
  for program in ${programs//,/ }; do
    for corner in br tl; do
      grep -q "^$desktop $program $corner " "$out" || continue
      grep "^$desktop $program $corner " "$out" | awk -v d="$desktop" -v p="$program" -v c="$corner" '
        /frames read during the drag/ {
          for (i = 1; i <= NF; ++i) {
            if ($(i + 1) == "frames" && $(i + 2) == "read") read += $i
            if ($(i + 1) == "wrong") { wrong += $i; if ($i > 0) bad++ }
            if ($(i + 1) ~ /^torn\)/) torn += $i
          }
          n++; comp = ($4 == "composited,") ? "yes" : "no"
        }
        END { printf "| %s | %s | %s | %d / %d | %d | %d of %d | %s |\n", d, p,
              (c == "br" ? "bottom-right" : "top-left"), wrong, read, torn, bad, n, comp }'
    done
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
