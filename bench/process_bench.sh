#!/usr/bin/env bash
# Whole-process figures of the headless program (build/native/skinshot), REPEAT runs each,
# as min/median/max:
#   paint_ms     spawn to first paint (skinshot reports the moment through
#                SKINSHOT_FIRST_PAINT_FILE; bench/first_paint_ms.py), against spawn to exit
#                of /bin/true
#   start_ms     exec to exit of a run that paints the demo once and stops (exec to first
#                paint plus the exit), against exec of /bin/true
#   shot_ms      one `shot` of the 1024 x 768 screen: (run with 21 shots - run with 1) / 20
#   peak_kb      peak resident memory of a run that opens and closes 10 random windows
#
#   bench/process_bench.sh [SKINSHOT]      REPEAT=9 for more runs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
skinshot=${1:-$root/build/native/skinshot}
repeat=${REPEAT:-7}
[ -x "$skinshot" ] || { echo "process_bench: $skinshot is missing (build skinshot)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "process_bench: needs python3" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/none.txt"
echo "shot $work/a.png" >"$work/one.txt"
for _ in $(seq 21); do echo "shot $work/a.png"; done >"$work/many.txt"
"$root/bench/random_windows_script.py" "$skinshot" 10 "$work/random.txt"
printf 'dump %s\n' "$work/after.json" >>"$work/random.txt"

now_us() { echo $(($(date +%s%N) / 1000)); }
# elapsed_ms COMMAND...: wall time of one run, in milliseconds
elapsed_ms() {
  local t0; t0=$(now_us)
  "$@" >/dev/null
  awk -v us="$(($(now_us) - t0))" 'BEGIN { printf "%.2f\n", us / 1000 }'
}
summary() { # min/median/max of the numbers on standard input
  sort -g | awk '{ v[NR] = $1 } END { printf "%s/%s/%s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for _ in $(seq "$repeat"); do
  elapsed_ms /bin/true >>"$work/true"
  "$root/bench/first_paint_ms.py" --exit /bin/true >>"$work/spawn_true"
  "$root/bench/first_paint_ms.py" "$skinshot" "$work/none.txt" >>"$work/paint"
  elapsed_ms "$skinshot" "$work/none.txt" >>"$work/start"
  one=$(elapsed_ms "$skinshot" "$work/one.txt")
  many=$(elapsed_ms "$skinshot" "$work/many.txt")
  awk -v a="$one" -v b="$many" 'BEGIN { printf "%.2f\n", (b - a) / 20 }' >>"$work/shot"
  /usr/bin/time -f %M -o "$work/rss.one" "$skinshot" "$work/random.txt" >/dev/null
  cat "$work/rss.one" >>"$work/peak"
done
python3 -c 'import json,sys; w=json.load(open(sys.argv[1]))["windows"]; sys.exit(len(w) != 1)' \
  "$work/after.json" || { echo "process_bench: the random windows did not all close" >&2; exit 1; }

printf '%-10s %-24s %-24s %s\n' figure "min/median/max" reference ratio
ratio() { awk -v a="$(median <"$1")" -v b="$(median <"$2")" 'BEGIN { printf "%.1f", a / b }'; }
printf '%-10s %-24s %-24s %s\n' paint_ms "$(summary <"$work/paint")" \
  "true $(summary <"$work/spawn_true")" "$(ratio "$work/paint" "$work/spawn_true")"
ref=$(median <"$work/true")
printf '%-10s %-24s %-24s %s\n' start_ms "$(summary <"$work/start")" "true $(summary <"$work/true")" \
  "$(awk -v a="$(median <"$work/start")" -v b="$ref" 'BEGIN { printf "%.1f", a / b }')"
printf '%-10s %-24s\n' shot_ms "$(summary <"$work/shot")"
printf '%-10s %-24s\n' peak_kb "$(summary <"$work/peak")"
