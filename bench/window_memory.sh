#!/usr/bin/env bash
# Resident memory of the headless program (build/native/skinshot) on a 1920 x 1080 virtual
# screen, peak of the whole process, REPEAT runs each as min/median/max (kB):
#   dialog      the test dialog alone (the reference of this run)
#   one_window  the test dialog with one random window open
#   per_window  one_window - dialog, each run against the dialog run before it
#   cycles      10 random windows opened and closed one after the other, less one_window:
#               what closed windows neither give back nor pass on to the next
#
#   bench/window_memory.sh [SKINSHOT]      REPEAT=9 for more runs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
skinshot=${1:-$root/build/native/skinshot}
repeat=${REPEAT:-7}
screen="screen 1920 1080"
[ -x "$skinshot" ] || { echo "window_memory: $skinshot is missing (build skinshot)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\nwait 100\n' "$screen" >"$work/dialog.txt"
printf '%s\nclick 250 252\nwait 100\n' "$screen" >"$work/one.txt"
"$root/bench/random_windows_script.py" "$skinshot" 10 "$work/cycles.txt" "$screen"
printf 'dump %s\n' "$work/after.json" >>"$work/cycles.txt"

peak_kb() { /usr/bin/time -f %M -o "$work/rss" "$skinshot" "$1" >/dev/null && cat "$work/rss"; }
summary() { # min/median/max of the numbers on standard input
  sort -g | awk '{ v[NR] = $1 } END { printf "%s/%s/%s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}

for _ in $(seq "$repeat"); do
  dialog=$(peak_kb "$work/dialog.txt")
  one=$(peak_kb "$work/one.txt")
  cycles=$(peak_kb "$work/cycles.txt")
  echo "$dialog" >>"$work/dialog"
  echo "$one" >>"$work/one"
  echo $((one - dialog)) >>"$work/per_window"
  echo $((cycles - one)) >>"$work/cycles"
done
python3 -c 'import json,sys; w=json.load(open(sys.argv[1]))["windows"]; sys.exit(len(w) != 1)' \
  "$work/after.json" || { echo "window_memory: the random windows did not all close" >&2; exit 1; }

printf '%-11s %s\n' figure "min/median/max (kB)"
printf '%-11s %s\n' dialog "$(summary <"$work/dialog")"
printf '%-11s %s\n' one_window "$(summary <"$work/one")"
printf '%-11s %s\n' per_window "$(summary <"$work/per_window")"
printf '%-11s %s\n' cycles "$(summary <"$work/cycles")"
