#!/bin/sh
# The Win32 build's skindemo.exe asks Windows for GDI scaling in its manifest; a program
# built without one (a probe) reads as having none, so the reader can tell the two apart.
# Usage: manifest_test.sh PYTHON WIN64_BUILD_DIR. Skipped (77) without that build.
python=$1
dir=$2
here=$(dirname "$0")
if [ ! -f "$dir/skindemo.exe" ] || [ ! -f "$dir/wine_dialog_units.exe" ]; then
  echo "skipped: no Win32 build in $dir (cmake --preset mingw64 && cmake --build --preset mingw64)"
  exit 77
fi
"$python" "$here/pe_manifest.py" "$dir/skindemo.exe" || exit 1
"$python" "$here/pe_manifest.py" --none "$dir/wine_dialog_units.exe" || exit 1
