#!/usr/bin/env bash
# A key typed into a 64 KB multi-line edit (bench/edit_typing/typing_driver.cpp), natively
# on the headless host and as a Win32 program under Wine, REPEAT runs each; prints each
# run's min/median/max per key and the median of the runs' medians for both.
#
#   bench/edit_typing.sh        # after building typing_driver (native and mingw64)
#   REPEAT=9 bench/edit_typing.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${NATIVE_DRIVER:-$root/build/native/bench/typing_driver}
win32=${WIN32_DRIVER:-$root/build/mingw64/typing_driver.exe}
repeat=${REPEAT:-5}
prefix=${WINE_BENCH_PREFIX:-$root/build/wine-bench-prefix}
for f in "$native" "$win32"; do
  [ -f "$f" ] || { echo "edit_typing: $f is missing (build typing_driver)" >&2; exit 2; }
done
. "$root/tests/wine/wine_session.sh"
wine_session_require || exit 77
out=$(mktemp -d)
trap 'wine_session_stop; rm -rf "$out"' EXIT
wine_session_start "$prefix" || exit 1
for _ in $(seq "$repeat"); do
  "$native" >>"$out/native" || { echo "edit_typing: the native driver failed" >&2; exit 1; }
  wine "$win32" </dev/null >>"$out/wine" 2>/dev/null || { echo "edit_typing: the Win32 driver failed" >&2; exit 1; }
done
for side in native wine; do
  echo "== $side"
  cat "$out/$side"
  sed -n 's/.*median_us=\([0-9.]*\).*/\1/p' "$out/$side" | sort -n |
    awk -v s="$side" '{ v[NR] = $1 } END { printf "%s median of medians: %s us per key\n", s, v[int((NR + 1) / 2)] }'
done
