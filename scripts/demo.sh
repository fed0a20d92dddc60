#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the demonstration and opens it on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/bootstrap.sh
cmake --preset native >/dev/null
cmake --build --preset native --target skindemo
exec build/native/skindemo
