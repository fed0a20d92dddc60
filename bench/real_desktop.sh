#!/usr/bin/env bash
# The real-desktop benchmarks, measured from outside the programs on private Xvfb screens
# with no window manager, each figure as a ratio against a reference measured in the same
# run, repeated ROUNDS times (min / median / max over the rounds):
#
# - exec to first paint: from the exec of build/native/skindemo to the first painted pixel
#   of its window on the server, against the smallest Xlib and SDL2 programs that paint a
#   window (bench/desktop/first_paint_*.cpp);
# - the drag step's floor: the native program's drag step against the smallest Xlib program
#   whose window follows the pointer (bench/desktop/drag_floor_xlib.cpp): moving a window
#   costs the X server a copy of its pixels, whoever asks;
# - drag and resize steps: p50 and p99 of the time from an injected pointer motion (XTest) to
#   the new pixels on the server, for a caption drag and for a frame drag of the
#   bottom-right corner at 600 x 300 and at 1920 x 1080; the native program against the
#   Win32 build (build/mingw64/skindemo.exe) under Wine on the same kind of screen, with
#   the same input.
#
#   bench/real_desktop.sh [ROUNDS]          (default 5)
#
# With SKINKIT_BEFORE_DIR naming another build directory, its skindemo is launched too, in
# turn with the others in every round, and measured against the same references: a change
# compared with the tree before it in one run.
#
# Needs the native build's skindemo and bench/{launch,step}_probe, first_paint_xlib,
# drag_floor_xlib and first_paint_sdl (left out where SDL2 is not installed), and the
# mingw64 build's skindemo.exe. SKINKIT_NATIVE_DIR and SKINKIT_WIN64_DIR name other build
# directories. Prints a Markdown table.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
native=${SKINKIT_NATIVE_DIR:-$root/build/native}
win64=${SKINKIT_WIN64_DIR:-$root/build/mingw64}
rounds=${1:-5}
title="This is a test window"
drag_steps=200 resize_steps=200 full_hd_steps=100

# --- phases, each run on a screen of its own --------------------------------------------------
# launch OUT: one launch of each program per round, in turn, after one launch not counted.
if [ "${1:-}" = --launch ]; then
  out=$2 rounds=$3
  programs=(xlib sdl skindemo)
  [ -z "${SKINKIT_BEFORE_DIR:-}" ] || programs+=(before)
  for round in $(seq 0 "$rounds"); do
    for program in "${programs[@]}"; do
      touch "$out/launch-$program"
      case $program in
      xlib) command=("$native/bench/first_paint_xlib") ;;
      sdl) command=("$native/bench/first_paint_sdl") ;;
      skindemo) command=("$native/skindemo") ;;
      before) command=("$SKINKIT_BEFORE_DIR/skindemo") ;;
      esac
      [ -x "${command[0]}" ] || continue # no SDL2 to build the SDL2 program with
      ms=$("$native/bench/launch_probe" "${command[@]}" 2>>"$out/errors") || ms=failed
      [ "$round" = 0 ] || echo "$ms" >>"$out/launch-$program"
    done
  done
  exit 0
fi

# steps OUT FIGURES PROGRAM...: step figures of one program, each line "p50 p99 max";
# FIGURES is "all" (drag, resize at 600 x 300 and 1920 x 1080) or "drag" (the floor
# program cannot be resized).
if [ "${1:-}" = --steps ]; then
  out=$2 figures=$3
  shift 3
  "$@" </dev/null >/dev/null 2>&1 &
  program=$!
  # probe FIGURE ARG...: one step_probe run, its line appended to OUT.FIGURE.
  probe() {
    local figure=$1
    shift
    "$native/bench/step_probe" "$@" >>"$out.$figure" 2>>"$out.errors" || echo failed >>"$out.$figure"
  }
  probe drag drag "$title" $drag_steps
  if [ "$figures" = all ]; then
    probe resize resize "$title" 600x300 $resize_steps
    probe fullhd resize "$title" 1920x1080 $full_hd_steps
  fi
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  # Wine's programs end with the prefix's server.
  [ "$1" != wine ] || { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; }
  exit 0
fi

# --- the run -----------------------------------------------------------------------------------
for file in "$native/skindemo" "$native/bench/launch_probe" "$native/bench/step_probe" \
  "$native/bench/first_paint_xlib" "$native/bench/drag_floor_xlib" "$win64/skindemo.exe"; do
  [ -e "$file" ] || {
    echo "missing $file: build the native and mingw64 presets first" >&2
    exit 1
  }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "exec to first paint, $rounds rounds ..." >&2
"$root/tests/e2e/xvfb_run.sh" "$0" --launch "$out" "$rounds"

echo "drag and resize steps, $rounds rounds of the native program and of Wine ..." >&2
. "$root/tests/wine/wine_session.sh"
wine_session_require || exit 1
# Room for a 1920 x 1080 window and the pointer beyond its corner.
WINE_SESSION_SCREEN=2560x1600x24 wine_session_start "$native/bench/wine-prefix" || exit 1
for _ in $(seq "$rounds"); do
  "$0" --steps "$out/native" all "$native/skindemo"
  "$0" --steps "$out/wine" all wine "$win64/skindemo.exe"
  "$0" --steps "$out/floor" drag "$native/bench/drag_floor_xlib" "$title"
done
wine_session_stop

# --- figures -------------------------------------------------------------------------------------
# spread: "min / median / max" of the numbers on standard input, "-" when there are none.
spread() {
  sort -g | awk -v digits="${1:-1}" '/^[0-9.]+$/ {v[++n] = $1}
    END {if (!n) {print "-"; exit} f = "%." digits "f"
         printf f " / " f " / " f "\n", v[1], v[int((n + 1) / 2)], v[n]}'
}
# ratios A B: line by line A / B of two files of numbers (rounds that failed left out).
ratios() {
  paste -d' ' "$1" "$2" | awk '$1 ~ /^[0-9.]+$/ && $2 ~ /^[0-9.]+$/ && $2 > 0 {print $1 / $2}'
}
# column FILE N: the Nth number of each line.
column() { awk -v n="$2" '{print $n}' "$1"; }

echo
echo "| figure | measured (ms, min / median / max) | reference (ms) | ratio (min / median / max) |"
echo "|---|---|---|---|"
for reference in xlib sdl; do
  name=$([ $reference = xlib ] && echo "minimal Xlib program" || echo "minimal SDL2 program")
  echo "| exec to first paint, skindemo vs $name | $(spread <"$out/launch-skindemo") |" \
    "$(spread <"$out/launch-$reference") | $(ratios "$out/launch-skindemo" "$out/launch-$reference" | spread 2) |"
  [ -s "$out/launch-before" ] || continue
  echo "| exec to first paint, skindemo of SKINKIT_BEFORE_DIR vs $name | $(spread <"$out/launch-before") |" \
    "$(spread <"$out/launch-$reference") | $(ratios "$out/launch-before" "$out/launch-$reference" | spread 2) |"
done
for figure in drag resize fullhd; do
  case $figure in
  drag) name="drag step, 600 x 300" ;;
  resize) name="resize step, 600 x 300" ;;
  fullhd) name="resize step, 1920 x 1080" ;;
  esac
  for p in 1 2; do
    label=$([ $p = 1 ] && echo p50 || echo p99)
    column "$out/native.$figure" $p >"$out/n"
    column "$out/wine.$figure" $p >"$out/w"
    echo "| $name $label, Wine vs native (Wine / native) | $(spread 2 <"$out/n") |" \
      "$(spread 2 <"$out/w") | $(ratios "$out/w" "$out/n" | spread 1) |"
  done
done
for p in 1 2; do
  label=$([ $p = 1 ] && echo p50 || echo p99)
  column "$out/native.drag" $p >"$out/n"
  column "$out/floor.drag" $p >"$out/f"
  echo "| drag step, 600 x 300 $label, native vs smallest Xlib mover (native / Xlib) |" \
    "$(spread 2 <"$out/n") | $(spread 2 <"$out/f") | $(ratios "$out/n" "$out/f" | spread 2) |"
done
echo
echo "Rounds: $rounds; steps per round: drag $drag_steps, resize $resize_steps, 1920 x 1080 $full_hd_steps."
for f in "$out"/errors "$out"/*.errors; do
  [ -s "$f" ] && {
    echo "Problems ($(basename "$f")):"
    sort "$f" | uniq -c | sed 's/^/    /'
  }
done
exit 0
