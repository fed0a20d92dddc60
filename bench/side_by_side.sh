#!/usr/bin/env bash
# The drag and resize steps side by side: bench/side_by_side/resize_driver.cpp built three
# ways and run REPEAT times each: natively on the real-window host (resize_driver_x11) and
# as a Win32 program under Wine, in turn on the same private Xvfb, and natively on the
# headless host (no X server at all). Prints min/median/max of each figure over the runs
# and the ratios of the medians: Wine over the native program on the same X server (the
# figure the host is judged by), and Wine over the headless run.
#
#   bench/side_by_side.sh            # after building resize_driver{,_x11} (native) and
#                                    # resize_driver (mingw64)
#   REPEAT=9 bench/side_by_side.sh
# No `set -e`: the Wine session's helpers let some commands fail on purpose.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
headless=${NATIVE_DRIVER:-$root/build/native/bench/resize_driver}
x11=${X11_DRIVER:-$root/build/native/bench/resize_driver_x11}
win32=${WIN32_DRIVER:-$root/build/mingw64/resize_driver.exe}
repeat=${REPEAT:-5}
prefix=${WINE_BENCH_PREFIX:-$root/build/wine-bench-prefix}

for f in "$headless" "$x11" "$win32"; do
  [ -x "$f" ] || [ -f "$f" ] || { echo "side_by_side: $f is missing (build resize_driver)" >&2; exit 2; }
done
. "$root/tests/wine/wine_session.sh"
wine_session_require || exit 77

out=$(mktemp -d)
trap 'wine_session_stop; rm -rf "$out"' EXIT
for _ in $(seq "$repeat"); do
  "$headless" >>"$out/headless" || { echo "side_by_side: the headless driver failed" >&2; exit 1; }
done
wine_session_start "$prefix" || exit 1
for _ in $(seq "$repeat"); do
  "$x11" </dev/null >>"$out/x11" 2>"$out/x11.err" ||
    { echo "side_by_side: the real-window driver failed: $(tail -3 "$out/x11.err")" >&2; exit 1; }
  wine "$win32" </dev/null >>"$out/wine" 2>"$out/wine.err" ||
    { echo "side_by_side: the Win32 driver failed: $(tail -3 "$out/wine.err")" >&2; exit 1; }
done

if grep -h "worked=0" "$out/headless" "$out/x11" "$out/wine"; then
  echo "side_by_side: a gesture had no effect (above)" >&2
  exit 1
fi

# field FILE NAME KEY: the values of KEY on NAME's lines, sorted.
field() { sed -n "s/^$2 .*$3=\([0-9.]*\).*/\1/p" "$1" | sort -g; }
# summary VALUES: min/median/max
summary() {
  local n; n=$(echo "$1" | wc -l)
  echo "$(echo "$1" | head -n1)/$(echo "$1" | sed -n "$(((n + 1) / 2))p")/$(echo "$1" | tail -n1)"
}
median() { local n; n=$(echo "$1" | wc -l); echo "$1" | sed -n "$(((n + 1) / 2))p"; }
ratio() { awk -v w="$(median "$1")" -v n="$(median "$2")" 'BEGIN { printf "%.1f", w / n }'; }

printf '%-20s %-7s %-24s %-24s %-26s %-10s %s\n' scenario figure "x11 us (min/med/max)" \
  "wine us (min/med/max)" "headless us (min/med/max)" "wine/x11" "wine/headless"
for name in $(cut -d' ' -f1 "$out/x11" | sort -u); do
  for key in p50_us p99_us; do
    x=$(field "$out/x11" "$name" "$key")
    w=$(field "$out/wine" "$name" "$key")
    h=$(field "$out/headless" "$name" "$key")
    [ -n "$w" ] || { echo "side_by_side: no Wine figure for $name" >&2; exit 1; }
    printf '%-20s %-7s %-24s %-24s %-26s %-10s %s\n' "$name" "$key" "$(summary "$x")" \
      "$(summary "$w")" "$(summary "$h")" "$(ratio "$w" "$x")" "$(ratio "$w" "$h")"
  done
done
