# Starts a real window manager on $DISPLAY, with a configuration of its own in a temporary
# directory, and waits until it manages the screen. Sourced by the end-to-end scripts.
#
#   wm_require NAME         returns 1 (after saying why) when the manager is not installed
#   wm_start NAME DIR       openbox | i3 | xfwm4 (with an xfce4-panel along the bottom) |
#                           xfwm4-compositor (compositing, no panel, no shadows) |
#                           mutter (GNOME's, compositing, no panel) |
#                           kwin (KDE's kwin_x11, with its compositor, no panel) |
#                           kwin-nocompositor (the same with compositing turned off) |
#                           weston (a Wayland compositor, its panel along the top, its X
#                           clients served by Xwayland)
#   wm_stop                 ends what wm_start started
#
# Each manager keeps its defaults, so the tests see what a new user sees; only what would
# otherwise open a first-run dialog is written down.
#
# Under weston two X servers are in play: DISPLAY then names Xwayland, where the program and
# every tool that reads windows and properties go, and SCREEN_DISPLAY the Xvfb that weston
# draws the whole desktop on and takes its input from: screenshots and xdotool's pointer
# and keys go there, so they see and do what a user's eyes and hands would. Elsewhere
# SCREEN_DISPLAY is DISPLAY.
#
#   wm_supports ATOM        the manager lists ATOM in _NET_SUPPORTED
#   wm_maximise ID on|off   the manager maximises the window, or restores it
#   wm_maximised_area       "x y width height" the manager's own maximise gives a window
#   wm_move_modifier        the key held to drag a window by any point (xdotool's name)
#   wm_places_windows       the manager lets a program move its own window once shown
#   wm_minimises            the manager can minimise the program's windows

wm_require() {
  local tool
  case $1 in
  openbox) set -- openbox ;;
  i3) set -- i3 i3-msg ;;
  xfwm4) set -- xfwm4 xfce4-panel dbus-run-session ;;
  xfwm4-compositor) set -- xfwm4 dbus-run-session ;;
  mutter) set -- mutter dbus-run-session ;;
  kwin | kwin-nocompositor) set -- kwin_x11 dbus-run-session python3 ;;
  weston) set -- weston Xwayland ;;
  *)
    echo "unknown window manager $1" >&2
    return 1
    ;;
  esac
  for tool in "$@" wmctrl xprop; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (Debian packages openbox, i3-wm, xfwm4," \
        "xfce4-panel, mutter, kwin-x11, dbus-daemon, weston, xwayland, wmctrl, x11-utils," \
        "python3)"
      return 1
    fi
  done
}

# i3 asks for a configuration on its first start; this one is its default behaviour with
# Alt as the modifier that drags floating windows, and no bar.
_wm_i3_config() {
  # Without its first line i3 takes the file for an old format and converts it, adding a bar.
  cat >"$1/i3.config" <<'EOF'
# i3 config file (v4)
floating_modifier Mod1
font pango:DejaVu Sans 8
EOF
}

# _wm_xfconf_channel DIR NAME: standard input becomes the stored settings of xfconf's
# channel NAME, which the Xfce programs started with XDG_CONFIG_HOME=DIR/config read.
_wm_xfconf_channel() {
  local channels="$1/config/xfce4/xfconf/xfce-perchannel-xml"
  mkdir -p "$channels"
  cat >"$channels/$2.xml"
}

# One panel 30 pixels high along the bottom edge with a task list, so the work area is
# smaller than the screen; without a stored configuration the panel asks what to do.
_wm_xfce_panel_config() {
  _wm_xfconf_channel "$1" xfce4-panel <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=512;y=753"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="length" type="uint" value="100"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist"/>
  </property>
</channel>
EOF
}

# _wm_selection_owned NAME: some client owns the selection (a compositor owns _NET_WM_CM_Sn).
# Asked through Xlib from python3: no command-line tool of x11-utils shows selections.
_wm_selection_owned() {
  python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
display = x.XOpenDisplay(None)
if not display:
    sys.exit(2)
sys.exit(0 if x.XGetSelectionOwner(display, x.XInternAtom(display, sys.argv[1].encode(), 0)) else 1)
EOF
}

# The compositor draws shadows around windows as it likes, also while they are resized:
# without them, what the screen shows around a window is the desktop alone.
_wm_xfwm4_no_shadows() {
  _wm_xfconf_channel "$1" xfwm4 <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="show_frame_shadow" type="bool" value="false"/>
    <property name="show_popup_shadow" type="bool" value="false"/>
    <property name="show_dock_shadow" type="bool" value="false"/>
  </property>
</channel>
EOF
}

# _wm_root_has PROPERTY: the root window carries the property.
_wm_root_has() {
  xprop -root "$1" 2>/dev/null | grep -qv 'not found'
}

# Weston on the X server of DISPLAY (its X11 back end: a seat whose pointer and keyboard
# xdotool drives, which the headless back end lacks), with its own runtime directory and
# socket; its Xwayland starts at the first X client. Points DISPLAY at Xwayland.
_wm_start_weston() {
  local dir=$1 _
  mkdir -m 700 "$dir/runtime"
  XDG_RUNTIME_DIR="$dir/runtime" setsid weston --backend=x11-backend.so --use-pixman \
    --width=1024 --height=768 --xwayland --socket=skinkit-weston --no-config \
    --log="$dir/wm.log" >"$dir/wm.out" 2>&1 &
  _wm_pid=$!
  local xwayland=""
  for _ in $(seq 100); do
    xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$dir/wm.log" 2>/dev/null)
    [ -n "$xwayland" ] && break
    sleep 0.1
  done
  if [ -z "$xwayland" ]; then
    echo "weston offered no X display within 10 s: $(cat "$dir/wm.log" "$dir/wm.out")" >&2
    return 1
  fi
  export SCREEN_DISPLAY=$DISPLAY DISPLAY=$xwayland
  export WAYLAND_DISPLAY=skinkit-weston XDG_RUNTIME_DIR="$dir/runtime"
}

# Weston's X11 back end moves its pointer by the steps the X pointer takes, from where it
# believes it is: from a start it had wrong (seen once in six runs, when the machine was
# busy), the first clicks land elsewhere. Against the screen's corners both stop alike.
_wm_weston_pointer_in_step() {
  local corner
  for corner in "0 0" "1023 767"; do
    DISPLAY=$SCREEN_DISPLAY xdotool mousemove $corner
    sleep 0.2
  done
}

wm_start() {
  local name=$1 dir=$2
  _wm_name=$name
  export SCREEN_DISPLAY=$DISPLAY
  case $name in
  openbox)
    setsid openbox --sm-disable >"$dir/wm.log" 2>&1 &
    ;;
  i3)
    _wm_i3_config "$dir"
    setsid i3 -c "$dir/i3.config" >"$dir/wm.log" 2>&1 &
    ;;
  xfwm4)
    _wm_xfce_panel_config "$dir"
    # The panel and the manager read their settings over a private D-Bus session.
    XDG_CONFIG_HOME="$dir/config" setsid dbus-run-session -- sh -c \
      'xfwm4 --compositor=off & xfce4-panel & wait' >"$dir/wm.log" 2>&1 &
    ;;
  xfwm4-compositor)
    _wm_xfwm4_no_shadows "$dir"
    XDG_CONFIG_HOME="$dir/config" setsid dbus-run-session -- \
      xfwm4 --compositor=on >"$dir/wm.log" 2>&1 &
    ;;
  mutter)
    # As an X11 window and compositing manager; its settings come over its own bus.
    XDG_CONFIG_HOME="$dir/config" setsid dbus-run-session -- \
      mutter --x11 --replace --sm-disable >"$dir/wm.log" 2>&1 &
    ;;
  kwin | kwin-nocompositor)
    # Its settings and shortcuts come over its own bus; KWIN_COMPOSE=N turns compositing
    # off. A private runtime directory keeps its sockets out of the shared one.
    mkdir -m 700 "$dir/runtime"
    local compose=()
    [ "$name" = kwin ] || compose=(KWIN_COMPOSE=N)
    XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" setsid dbus-run-session -- \
      env "${compose[@]}" kwin_x11 --replace >"$dir/wm.log" 2>&1 &
    ;;
  weston)
    _wm_start_weston "$dir" || return 1
    ;;
  esac
  [ "$name" = weston ] || _wm_pid=$! # leads a process group of its own (setsid)
  local _
  for _ in $(seq 100); do
    if _wm_root_has _NET_SUPPORTING_WM_CHECK; then
      # The panel reserves its strip a moment after the manager starts.
      # kwin's compositor takes over about a second after the manager.
      if { [ "$name" != xfwm4 ] || [ "$(wm_work_area | cut -d' ' -f4)" -lt 768 ]; } &&
        { [ "$name" != kwin ] || _wm_selection_owned _NET_WM_CM_S0; }; then
        [ "$name" != weston ] || _wm_weston_pointer_in_step
        # A manager announces itself before it has taken over the windows already there;
        # a program is started as a user would, on a desktop that has settled.
        sleep 1
        return 0
      fi
    fi
    sleep 0.1
  done
  echo "$name did not take the screen within 10 s: $(cat "$dir/wm.log")" >&2
  return 1
}

wm_stop() {
  [ -n "${_wm_pid:-}" ] || return 0
  # The manager, and with xfwm4 the panel and the session bus, are one process group.
  kill -- -"$_wm_pid" 2>/dev/null
  wait "$_wm_pid" 2>/dev/null
  _wm_pid=""
}

# wm_work_area: "x y width height" of the first desktop's _NET_WORKAREA, or the whole
# screen when the manager publishes none (i3).
wm_work_area() {
  local values
  values=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA = //p')
  if [ -z "$values" ]; then
    echo "0 0 1024 768"
    return
  fi
  echo "$values" | tr -d ',' | awk '{print $1, $2, $3, $4}'
}

wm_supports() {
  xprop -root -notype _NET_SUPPORTED 2>/dev/null | grep -qw "$1"
}

wm_move_modifier() {
  case $_wm_name in
  mutter | kwin* | weston) echo super ;;
  *) echo alt ;;
  esac
}

# Weston keeps an X window where it put it: a move asked by the program is refused, and a
# transient window goes to a place of its own choosing.
wm_places_windows() {
  [ "$_wm_name" != weston ]
}

# i3 has no minimised state; weston offers none to X windows.
wm_minimises() {
  [ "$_wm_name" != i3 ] && [ "$_wm_name" != weston ]
}

# Weston publishes no _NET_WORKAREA, but its maximise leaves its panel, 32 pixels along the
# top, uncovered.
wm_maximised_area() {
  if [ "$_wm_name" = weston ]; then echo "0 32 1024 736"; else wm_work_area; fi
}

# i3 has no maximised state: tiling a floating window gives it the whole screen, and
# floating it again gives it the place and size i3 chooses.
wm_maximise() {
  if [ "$_wm_name" = i3 ]; then
    i3-msg "[id=$1] floating $([ "$2" = on ] && echo disable || echo enable)" >/dev/null
  else
    wmctrl -i -r "$1" -b "$([ "$2" = on ] && echo add || echo remove),maximized_vert,maximized_horz"
  fi
}
