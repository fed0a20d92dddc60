#!/usr/bin/env bash
# Start-up of skindemo against the smallest XCB program that shows a picture
# (bench/startup/minimal_xcb.c, built here), run alternately on a private Xvfb, ROUNDS times
# each (default 9, after one round that is not kept). Per program, min / median / max of:
#   first_cpu_ms    processor time (user and system) from exec to the first picture sent
#   first_faults    minor page faults by then
#   objects         distinct shared objects mapped by then (/proc/self/maps)
#   exit_cpu_ms     processor time from exec to exit, Escape sent after the first picture
#   exit_faults     minor page faults of the whole run
#   loader_kcycles  the dynamic loader's start-up, thousands of cycles (LD_DEBUG=statistics,
#                   a run of its own)
# and the ratio of each median to the reference's, from the same run. The programs write
# their own figures at the first picture (SKINKIT_FIRST_PICTURE_FILE).
#
#   bench/startup_bench.sh [SKINDEMO [ROUNDS]]    SKINKIT_BEFORE=OLD_SKINDEMO adds another
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
skindemo=$(realpath "${1:-$root/build/native/skindemo}")
rounds=${2:-9}
[ -x "$skindemo" ] || { echo "startup_bench: $skindemo is missing (build skindemo)" >&2; exit 2; }
for tool in cc pkg-config xdotool python3 Xvfb; do
  command -v "$tool" >/dev/null || { echo "startup_bench: needs $tool" >&2; exit 2; }
done
if [ -z "${STARTUP_BENCH_ON_XVFB:-}" ]; then
  STARTUP_BENCH_ON_XVFB=1 exec "$root/tests/e2e/xvfb_run.sh" "$0" "$skindemo" "$rounds"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046 # pkg-config's flags are words
cc -O2 -o "$work/minimal_xcb" "$root/bench/startup/minimal_xcb.c" $(pkg-config --cflags --libs xcb)
programs=("reference=$work/minimal_xcb" "skindemo=$skindemo")
[ -n "${SKINKIT_BEFORE:-}" ] && programs+=("before=$(realpath "$SKINKIT_BEFORE")")
mkdir "$work/out"
"$root/bench/startup/startup_runs.py" "$rounds" "$work/out" "${programs[@]}"

python3 - "$work/out" "${programs[@]}" <<'PY'
import statistics, sys
out, names = sys.argv[1], [p.split("=", 1)[0] for p in sys.argv[2:]]
figures = ["first_cpu_ms", "first_faults", "objects", "exit_cpu_ms", "exit_faults",
           "loader_kcycles"]
scale = [1e-3, 1, 1, 1e-3, 1, 1e-3]
runs = {}
for name in names:
    rows = [[float(v) for v in line.split()] for line in open(f"{out}/{name}")]
    runs[name] = [[row[i] * scale[i] for row in rows] for i in range(len(figures))]
def fmt(v):
    return f"{v:.0f}" if abs(v) >= 100 or v == int(v) else f"{v:.2f}"
print(f"{len(runs[names[0]][0])} rounds, ratios of medians against the reference")
print("| figure | " + " | ".join(f"{n} (min / median / max)" for n in names) + " | " +
      " | ".join(f"{n} / reference" for n in names[1:]) + " |")
print("|---" * (2 * len(names)) + "|")
for i, figure in enumerate(figures):
    cells = [" / ".join(fmt(f(runs[n][i])) for f in (min, statistics.median, max))
             for n in names]
    ref = statistics.median(runs[names[0]][i])
    ratios = [f"{statistics.median(runs[n][i]) / ref:.2f}" for n in names[1:]]
    print(f"| {figure} | " + " | ".join(cells) + " | " + " | ".join(ratios) + " |")
PY
