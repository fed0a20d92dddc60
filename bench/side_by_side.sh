#!/usr/bin/env bash
# The drag and resize steps side by side: bench/side_by_side/resize_driver.cpp built
# natively (headless emulation) and as a Win32 program run under Wine (on a private Xvfb),
# REPEAT runs of each, one after the other. Prints min/median/max of each figure over the
# runs and the ratio of the medians, Wine over native.
#
#   bench/side_by_side.sh            # after building resize_driver in presets native and mingw64
#   REPEAT=9 bench/side_by_side.sh
# No `set -e`: the Wine session's helpers let some commands fail on purpose.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${NATIVE_DRIVER:-$root/build/native/bench/resize_driver}
win32=${WIN32_DRIVER:-$root/build/mingw64/resize_driver.exe}
repeat=${REPEAT:-5}
prefix=${WINE_BENCH_PREFIX:-$root/build/wine-bench-prefix}

for f in "$native" "$win32"; do
  [ -x "$f" ] || [ -f "$f" ] || { echo "side_by_side: $f is missing (build resize_driver)" >&2; exit 2; }
done
. "$root/tests/wine/wine_session.sh"
wine_session_require || exit 77

out=$(mktemp -d)
trap 'wine_session_stop; rm -rf "$out"' EXIT
for _ in $(seq "$repeat"); do
  "$native" >>"$out/native" || { echo "side_by_side: the native driver failed" >&2; exit 1; }
done
wine_session_start "$prefix" || exit 1
for _ in $(seq "$repeat"); do
  wine "$win32" </dev/null >>"$out/wine" 2>"$out/wine.err" ||
    { echo "side_by_side: the Win32 driver failed: $(tail -3 "$out/wine.err")" >&2; exit 1; }
done

if grep -h "worked=0" "$out/native" "$out/wine"; then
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

printf '%-20s %-8s %-28s %-28s %s\n' scenario figure "native us (min/med/max)" \
  "wine us (min/med/max)" "wine/native"
for name in $(cut -d' ' -f1 "$out/native" | sort -u); do
  for key in p50_us p99_us; do
    n=$(field "$out/native" "$name" "$key")
    w=$(field "$out/wine" "$name" "$key")
    [ -n "$w" ] || { echo "side_by_side: no Wine figure for $name" >&2; exit 1; }
    ratio=$(awk -v w="$(median "$w")" -v n="$(median "$n")" 'BEGIN { printf "%.1f", w / n }')
    printf '%-20s %-8s %-28s %-28s %s\n' "$name" "$key" "$(summary "$n")" "$(summary "$w")" "$ratio"
  done
done
