#!/usr/bin/env bash
# Differential run: random input scripts played by the native program (skinshot) and by
# skindemo.exe under Wine on a private Xvfb screen, compared after every line.
#
#   run_diffrun.sh SKINSHOT SKINDEMO_EXE TREE_READER_EXE DIALOG_UNITS_EXE PREFIX_DIR [OPTIONS]
#
# OPTIONS go to diffrun.py: --seeds 1-200, --actions N, --keys, --keep-going, --out DIR.
# Exits 77 (skipped) when Wine, Xvfb, xdotool or Python's imaging library is missing.
set -uo pipefail

usage="usage: run_diffrun.sh SKINSHOT SKINDEMO_EXE TREE_READER_EXE DIALOG_UNITS_EXE PREFIX_DIR [OPTIONS]"
skinshot=${1:?$usage} skindemo=${2:?$usage} tree_reader=${3:?$usage} units_exe=${4:?$usage}
prefix_dir=${5:?$usage}
shift 5
# The runner works in folders of its own: every path it is given must not depend on where
# it was started.
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
skinshot=$(absolute "$skinshot") skindemo=$(absolute "$skindemo")
tree_reader=$(absolute "$tree_reader") units_exe=$(absolute "$units_exe")
prefix_dir=$(absolute "$prefix_dir")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/wine_session.sh"

for file in "$skinshot" "$skindemo" "$tree_reader" "$units_exe"; do
  if ! [ -f "$file" ]; then
    echo "FAIL: $file is missing: build the native and mingw64 presets first" >&2
    exit 1
  fi
done
wine_session_require xdotool || exit 77
# Debian's Python, where python3-pil installs.
python=/usr/bin/python3
if ! "$python" -c 'import PIL' 2>/dev/null; then
  echo "skipped: Python's imaging library is not installed (Debian package python3-pil)"
  exit 77
fi

trap wine_session_stop EXIT
wine_session_start "$prefix_dir" || exit 1
if ! [ -f "$WINEPREFIX/.diffrun-ready" ]; then
  # Presses of different actions come this far apart at least (wine_side.py).
  # The session's server keeps it and saves it when the session ends.
  wine reg add 'HKCU\Control Panel\Mouse' /v DoubleClickSpeed /d 250 /f </dev/null >/dev/null 2>&1
  touch "$WINEPREFIX/.diffrun-ready"
fi

read -r bx by < <(wine "$units_exe" </dev/null 2>/dev/null | tr -d '\r')
if ! [ "${bx:-0}" -gt 0 ] 2>/dev/null || ! [ "${by:-0}" -gt 0 ] 2>/dev/null; then
  echo "FAIL: $units_exe printed \"${bx:-} ${by:-}\", expected two positive numbers" >&2
  exit 1
fi

"$python" "$here/diffrun.py" --skinshot "$skinshot" --skindemo "$skindemo" \
  --tree-reader "$tree_reader" --base-units "${bx}x${by}" "$@"
