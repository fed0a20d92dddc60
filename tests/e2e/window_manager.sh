# Starts a real window manager on $DISPLAY, with a configuration of its own in a temporary
# directory, and waits until it manages the screen. Sourced by the end-to-end scripts.
#
#   wm_require NAME         returns 1 (after saying why) when the manager is not installed
#   wm_start NAME DIR       openbox | i3 | xfwm4 (with an xfce4-panel along the bottom) |
#                           xfwm4-compositor (compositing, no panel, no shadows) |
#                           mutter (GNOME's, compositing, no panel)
#   wm_stop                 ends what wm_start started
#
# Each manager keeps its defaults, so the tests see what a new user sees; only what would
# otherwise open a first-run dialog is written down.
#
#   wm_supports ATOM        the manager lists ATOM in _NET_SUPPORTED
#   wm_maximise ID on|off   the manager maximises the window, or restores it
#   wm_move_modifier        the key held to drag a window by any point (xdotool's name)

wm_require() {
  local tool
  case $1 in
  openbox) set -- openbox ;;
  i3) set -- i3 i3-msg ;;
  xfwm4) set -- xfwm4 xfce4-panel dbus-run-session ;;
  xfwm4-compositor) set -- xfwm4 dbus-run-session ;;
  mutter) set -- mutter dbus-run-session ;;
  *)
    echo "unknown window manager $1" >&2
    return 1
    ;;
  esac
  for tool in "$@" wmctrl xprop; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (Debian packages openbox, i3-wm, xfwm4," \
        "xfce4-panel, mutter, dbus-daemon, wmctrl, x11-utils)"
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

# One panel 30 pixels high along the bottom edge with a task list, so the work area is
# smaller than the screen; without a stored configuration the panel asks what to do.
_wm_xfce_panel_config() {
  local channels="$1/config/xfce4/xfconf/xfce-perchannel-xml"
  mkdir -p "$channels"
  cat >"$channels/xfce4-panel.xml" <<'EOF'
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

# The compositor draws shadows around windows as it likes, also while they are resized:
# without them, what the screen shows around a window is the desktop alone.
_wm_xfwm4_no_shadows() {
  local channels="$1/config/xfce4/xfconf/xfce-perchannel-xml"
  mkdir -p "$channels"
  cat >"$channels/xfwm4.xml" <<'EOF'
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

wm_start() {
  local name=$1 dir=$2
  _wm_name=$name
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
  esac
  _wm_pid=$! # leads a process group of its own (setsid)
  local _
  for _ in $(seq 100); do
    if _wm_root_has _NET_SUPPORTING_WM_CHECK; then
      # The panel reserves its strip a moment after the manager starts.
      if [ "$name" != xfwm4 ] || [ "$(wm_work_area | cut -d' ' -f4)" -lt 768 ]; then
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
  if [ "$_wm_name" = mutter ]; then echo super; else echo alt; fi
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
