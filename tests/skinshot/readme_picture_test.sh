#!/bin/sh
# The README's picture is what skinshot draws now. When the look changes on purpose,
# draw it again: cmake --build --preset native --target readme_picture
# Usage: readme_picture_test.sh SKINSHOT PYTHON COMMITTED.png SKINSHOT-ARGS... (absolute paths)
set -eu
skinshot=$1 python=$2 committed=$3
shift 3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$skinshot" "$@")
"$python" - "$dir/readme.png" "$committed" <<'PY'
import sys
from PIL import Image, ImageChops
drawn, committed = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
if drawn.size != committed.size or ImageChops.difference(drawn, committed).getbbox():
    sys.exit(f"{sys.argv[2]} differs from what skinshot draws now "
             f"({drawn.size} against {committed.size}): draw it again with the "
             "readme_picture target")
print("the README's picture is current")
PY
