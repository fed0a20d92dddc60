#!/usr/bin/env bash
# Installs everything the project needs on a fresh Debian machine (run as root, or with
# sudo available). Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang libclang-rt-14-dev
  libfreetype-dev libfontconfig-dev libpng-dev libx11-dev libxcb1-dev libxcb-shm0-dev libxcb-sync-dev libxcb-cursor-dev
  libxcb-randr0-dev desktop-file-utils libxkbcommon-dev libxkbcommon-x11-dev libxcb-xkb-dev xclip
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev libsdl2-dev
  fonts-dejavu-core fonts-liberation
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest
  xvfb xdotool imagemagick x11-utils x11-xserver-utils wmctrl libxtst-dev
  openbox i3-wm xfwm4 xfce4-panel dbus-daemon mutter weston xwayland
  wine64 wine
  python3 python3-pil
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "bootstrap: installing ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
