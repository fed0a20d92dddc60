#!/usr/bin/env bash
# Runs the fuzzers of the sanitize build (cmake --preset sanitize, then build).
#
#   fuzz/run.sh replay              every fuzzer once over its seed corpus and regressions
#   fuzz/run.sh SECONDS [NAME...]   each fuzzer (or those named) for SECONDS, one after the
#                                   other, on one core
#
# New inputs go to build/sanitize/fuzz-work/NAME/corpus (the seed corpus in the repository
# stays as it is); a crash stops that fuzzer, leaves its input in
# build/sanitize/fuzz-work/NAME/ and makes the script exit 1 after the others have run.
# Copy such an input into fuzz/NAME/regressions/ once it is fixed, so CI replays it.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/sanitize/fuzz"
all=(script_parser mouse_input key_mouse)

if [ $# -lt 1 ]; then
  sed -n '2,12p' "$0" >&2
  exit 2
fi
mode=$1
shift
names=("$@")
[ ${#names[@]} -eq 0 ] && names=("${all[@]}")

status=0
for name in "${names[@]}"; do
  fuzzer="$bin/fuzz_$name"
  src="$root/fuzz/$name"
  if [ ! -x "$fuzzer" ]; then
    echo "run.sh: $fuzzer is not built (cmake --preset sanitize && cmake --build --preset sanitize)" >&2
    exit 2
  fi
  dict=()
  for d in "$src"/*.dict; do [ -f "$d" ] && dict=("-dict=$d"); done
  # A fuzzer that has broken nothing yet has no regressions folder.
  inputs=("$src/corpus")
  [ -d "$src/regressions" ] && inputs+=("$src/regressions")
  if [ "$mode" = replay ]; then
    "$fuzzer" -runs=0 "${inputs[@]}" || status=1
    continue
  fi
  if ! [[ "$mode" =~ ^[0-9]+$ ]]; then
    echo "run.sh: '$mode' is neither 'replay' nor a number of seconds" >&2
    exit 2
  fi
  work="$root/build/sanitize/fuzz-work/$name"
  mkdir -p "$work/corpus"
  echo "== $name for $mode s" >&2
  (cd "$work" && "$fuzzer" "${dict[@]}" -max_total_time="$mode" -timeout=20 \
    -print_final_stats=1 -artifact_prefix="$work/" corpus "${inputs[@]}") ||
    status=1
done
exit $status
