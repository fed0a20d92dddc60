# Sourced by the Wine test scripts: a private Xvfb screen and a private Wine prefix.
#
#   wine_session_require TOOL...   returns 1 (after saying why) when a tool is missing
#   wine_session_start [PREFIX]    Xvfb + prefix; exports DISPLAY and WINEPREFIX; the screen
#                                  is 1024 x 768 x 24 unless WINE_SESSION_SCREEN says otherwise
#   wine_session_stop              ends the prefix's programs, Xvfb, a throw-away prefix
#
# A prefix is never shared with anyone else: `wineserver -k` ends every program of it.
# A given PREFIX directory is kept for the next run (creating one takes several seconds);
# each test has its own, and ctest never runs one test twice at once.

wine_session_require() {
  local tool
  for tool in wine wineserver Xvfb "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (Debian packages wine64 wine, xvfb, xdotool," \
        "imagemagick, x11-utils)"
      return 1
    fi
  done
}

wine_session_start() {
  _ws_dir=$(mktemp -d)
  if [ -n "${1:-}" ]; then
    mkdir -p "$1"
    export WINEPREFIX=$(cd "$1" && pwd)
  else
    export WINEPREFIX=$_ws_dir/prefix
  fi
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="

  # -displayfd lets the server pick a free display number, so parallel runs do not collide.
  Xvfb -displayfd 3 -screen 0 "${WINE_SESSION_SCREEN:-1024x768x24}" -br -nolisten tcp -noreset 3>"$_ws_dir/display" \
    2>"$_ws_dir/xvfb.log" &
  _ws_xvfb=$!
  local _
  for _ in $(seq 100); do
    [ -s "$_ws_dir/display" ] && break
    sleep 0.05
  done
  if ! [ -s "$_ws_dir/display" ]; then
    echo "Xvfb did not start: $(cat "$_ws_dir/xvfb.log")" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$_ws_dir/display")"
  unset WAYLAND_DISPLAY

  # A server left over by an interrupted run may still talk to a display that is gone.
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  if ! [ -f "$WINEPREFIX/.skinkit-ready" ]; then
    if ! wineboot -i </dev/null >"$_ws_dir/wineboot.log" 2>&1 || ! wineserver -w; then
      echo "wineboot failed: $(cat "$_ws_dir/wineboot.log")" >&2
      return 1
    fi
    # With no window manager on the screen, Wine must not wait for one: a managed window
    # that hides waits up to 2 s for the manager to withdraw it.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.skinkit-ready"
  fi
  # One server for the whole session, so each program after the first starts quickly.
  wineserver -p 60 </dev/null >/dev/null 2>&1 || true
}

wine_session_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
  fi
  if [ -n "${_ws_xvfb:-}" ]; then
    kill "$_ws_xvfb" 2>/dev/null
    wait "$_ws_xvfb" 2>/dev/null
  fi
  [ -z "${_ws_dir:-}" ] || rm -rf "$_ws_dir"
}
