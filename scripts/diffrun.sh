#!/usr/bin/env bash
# A long differential run, started by hand: random input scripts played by the native
# program (skinshot) and by the Win32 program under Wine, compared after every line.
# Builds what it needs first. Options go to tests/diffrun/diffrun.py, for example
#
#   scripts/diffrun.sh --seeds 1-300 --actions 8 --keep-going --out /tmp/diffrun
#
# A difference prints the seed, the script up to the line and what differs, and keeps
# the script, both screens and Wine's window tree in the --out folder (default
# ./diffrun-out) for a replay with skinshot.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset native >/dev/null
cmake --build --preset native --target skinshot
cmake --preset mingw64 >/dev/null
cmake --build --preset mingw64 --target skindemo diffrun_tree_reader wine_dialog_units
exec tests/diffrun/run_diffrun.sh build/native/skinshot build/mingw64/skindemo.exe \
  build/mingw64/diffrun_tree_reader.exe build/mingw64/wine_dialog_units.exe \
  build/native/diffrun-prefix "$@"
