#!/bin/bash
# Installs the Debian packages that building, running and testing PX10 need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libpng-dev console-data
  libcups2-dev cups-daemon cups-client cups-filters ghostscript poppler-utils
  libfreetype-dev fontconfig fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  xvfb xdotool imagemagick openbox x11-utils libx11-dev
  dpkg-dev file desktop-file-utils
  debhelper lintian devscripts appstream mmdebstrap
  emscripten chromium firefox-esr librsvg2-bin
  clang-16 libclang-rt-16-dev
  g++-mingw-w64-x86-64-posix wine64 libstb-dev googletest wixl msitools icoutils
)
# The web page's tests run on the machine's node and npm, Debian's where there are none.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
