#!/usr/bin/env bash
# Runs a Win32 test program under Wine on a private Xvfb screen and exits with its status.
#
#   run_wine_tests.sh TEST_EXE PREFIX_DIR [ARGS...]
#
# PREFIX_DIR is this test's own Wine prefix (made on first use, kept for the next run).
# Exits 77 (skipped) when Wine or Xvfb is not installed, 1 when TEST_EXE is missing.
set -uo pipefail

exe=${1:?usage: run_wine_tests.sh TEST_EXE PREFIX_DIR [ARGS...]}
prefix_dir=${2:?usage: run_wine_tests.sh TEST_EXE PREFIX_DIR [ARGS...]}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"

if ! [ -f "$exe" ]; then
  echo "FAIL: $exe is missing: build the Win32 programs first (cmake --build --preset mingw64)" >&2
  exit 1
fi
wine_session_require || exit 77
trap wine_session_stop EXIT
wine_session_start "$prefix_dir" || exit 1

# Through a file: programs Wine starts on the side would hold a pipe open.
run() {
  wine "$exe" "$@" >"$_ws_dir/output" 2>&1
  status=$?
}
run "$@"
# A test program writes a line before its first test. Once, in a freshly made prefix, Wine
# ended with a failure before the program wrote anything; that is Wine failing to start
# it, not a test result, so it gets one more start.
if [ "$status" != 0 ] && ! [ -s "$_ws_dir/output" ]; then
  echo "note: wine ended with status $status before $(basename "$exe") wrote anything;" \
    "starting it once more" >&2
  run "$@"
fi
tr -d '\r' <"$_ws_dir/output"
[ "$status" = 0 ] || echo "FAIL: wine $(basename "$exe") ended with status $status" >&2
exit "$status"
