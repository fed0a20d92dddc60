#!/usr/bin/env bash
# skinkit used from outside its tree, as a user's project uses it: the example program
# examples/hello built once against an installed copy (find_package, and pkg-config
# natively) and once with skinkit's sources alongside (add_subdirectory), natively and for
# Win32 (mingw64); the native program run in real windows under Xvfb and the .exe under
# Wine, each closed by its caption bar's close button and expected to end with status 0.
#
#   consumer_test.sh SOURCE_DIR NATIVE_BUILD_DIR MINGW64_BUILD_DIR [PREFIX_DIR]
#
# PREFIX_DIR is a Wine prefix of this test's own, kept for the next run.
# Exits 77 (skipped) when Xvfb, xdotool or Wine is missing, 1 on any failure.
set -uo pipefail

src=$(cd "${1:?usage: consumer_test.sh SOURCE_DIR NATIVE_BUILD_DIR MINGW64_BUILD_DIR}" && pwd)
native_build=${2:?}
mingw_build=${3:?}
prefix_dir=${4:-}
. "$src/tests/wine/wine_session.sh"
wine_session_require xdotool || exit 77

work=$(mktemp -d)
failures=0
cleanup() {
  wine_session_stop
  if [ "$failures" = 0 ]; then rm -rf "$work"; else echo "files kept in $work" >&2; fi
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# step NAME COMMAND...: runs a build step, its output kept in a log shown on failure.
step() {
  local name=$1
  shift
  if ! "$@" >"$work/$name.log" 2>&1; then
    fail "$name: $*"
    tail -n 40 "$work/$name.log" >&2
    return 1
  fi
}

# The same flags as the presets, so the compiler cache serves the copies built alongside.
common=(-G Ninja -DSKINKIT_WARNINGS_AS_ERRORS=ON)
native=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
mingw=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-x86_64.cmake")

# --- builds ----------------------------------------------------------------------------
step install-native cmake --install "$native_build" --prefix "$work/native"
step install-mingw64 cmake --install "$mingw_build" --prefix "$work/mingw64"

step native-find-package cmake -S "$src/examples/hello" -B "$work/b-native-fp" "${common[@]}" "${native[@]}" \
  -DCMAKE_PREFIX_PATH="$work/native" &&
  step native-find-package-build cmake --build "$work/b-native-fp" -j2
step native-subdir cmake -S "$src/examples/hello" -B "$work/b-native-sub" "${common[@]}" "${native[@]}" \
  -DSKINKIT_SOURCE_TREE="$src" &&
  step native-subdir-build cmake --build "$work/b-native-sub" -j2
# Against the installed copy with the toolchain file installed with it.
step mingw64-find-package cmake -S "$src/examples/hello" -B "$work/b-mingw-fp" "${common[@]}" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$work/mingw64/lib/cmake/skinkit/mingw-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$work/mingw64" &&
  step mingw64-find-package-build cmake --build "$work/b-mingw-fp" -j2
step mingw64-subdir cmake -S "$src/examples/hello" -B "$work/b-mingw-sub" "${common[@]}" \
  "${mingw[@]}" -DSKINKIT_SOURCE_TREE="$src" &&
  step mingw64-subdir-build cmake --build "$work/b-mingw-sub" -j2
# pkg-config: one compiler line, nothing else.
PKG_CONFIG_PATH="$work/native/lib/pkgconfig" step native-pkg-config sh -c \
  "c++ -o '$work/hello-pc' '$src/examples/hello/hello.cpp' \$(pkg-config --cflags --libs skinkit)"

# For Windows too, which makes a GUI program (no console window comes with it).
PKG_CONFIG_PATH="$work/mingw64/lib/pkgconfig" PKG_CONFIG_LIBDIR="$work/mingw64/lib/pkgconfig" \
  step mingw64-pkg-config sh -c \
  "x86_64-w64-mingw32-g++-posix -o '$work/hello-pc.exe' '$src/examples/hello/hello.cpp' \$(pkg-config --cflags --libs skinkit)" &&
  subsystem=$(x86_64-w64-mingw32-objdump -p "$work/hello-pc.exe" | grep '^Subsystem') &&
  case "$subsystem" in
    *"(Windows GUI)"*) ;;
    *) fail "hello-pc.exe is not a GUI program: $subsystem" ;;
  esac

# The example's own headless test, and the headless program through pkg-config.
step native-find-package-headless ctest --test-dir "$work/b-native-fp" --output-on-failure
step native-subdir-headless ctest --test-dir "$work/b-native-sub" -R hello_headless --output-on-failure
PKG_CONFIG_PATH="$work/native/lib/pkgconfig" step native-pkg-config-headless sh -c \
  "c++ -o '$work/hello-headless-pc' '$src/examples/hello/hello.cpp' \$(pkg-config --cflags --libs skinkit-headless)" &&
  step native-pkg-config-headless-run sh -c "cd '$work' && ./hello-headless-pc '$src/examples/hello/hello_test.txt'"

# Nothing the demonstration or the tests are made of reaches an installed copy.
for f in "$work/native/lib/libskinkit_kit.a"; do
  if nm -C "$f" 2>/dev/null | grep -q "CTestDialog\|CSkinApp"; then
    fail "$f carries the demonstration"
  fi
done
# Every installed header compiles on its own: none reaches for one that was left out.
inc="$work/native/include/skinkit"
for header in $(cd "$inc" && find . -name '*.h' | sed 's#^\./##' | sort); do
  echo "#include \"$header\"" | c++ -std=c++17 -fsyntax-only -I"$inc" -x c++ - 2>"$work/header.log" ||
    { fail "installed header $header does not compile alone"; head -n 5 "$work/header.log" >&2; }
done
for internal in skin/FrameZones.h skin/SkinMetrics.h afx/afx_internal.h emu/host.h \
  host/headless/headless_host.h; do
  [ -e "$work/native/include/skinkit/$internal" ] && fail "an internal header was installed: $internal"
done

# --- runs --------------------------------------------------------------------------------
wine_session_start "$prefix_dir" || exit 1

# close_and_wait PID TITLE: clicks the close button of the caption bar (the first cell of
# a left bar inside a sizable dialog's frame) on the window titled TITLE, then expects the
# program PID to end with status 0 within 10 s.
close_and_wait() {
  local pid=$1 title=$2 id="" x y
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -z "$id" ]; then
    fail "$title: no window appeared"
    kill "$pid" 2>/dev/null
    return
  fi
  eval "$(xdotool getwindowgeometry --shell "$id")"
  sleep 0.3
  xdotool mousemove $((X + 14)) $((Y + 14)) click 1
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$title: still running 10 s after its close button was clicked"
    kill "$pid" 2>/dev/null
  fi
  wait "$pid"
  local status=$?
  [ "$status" = 0 ] || fail "$title: exit status $status, expected 0"
}

for program in "$work/b-native-fp/hello" "$work/b-native-sub/hello" "$work/hello-pc"; do
  [ -x "$program" ] || continue
  "$program" &
  close_and_wait $! Hello
done
for exe in "$work/b-mingw-fp/hello.exe" "$work/b-mingw-sub/hello.exe" "$work/hello-pc.exe"; do
  [ -f "$exe" ] || continue
  wine "$exe" &
  close_and_wait $! Hello
done

[ "$failures" = 0 ] && echo "consumer builds and runs: all passed"
[ "$failures" = 0 ]
