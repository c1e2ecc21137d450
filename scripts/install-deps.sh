#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need, only when some are missing.
# Works as root without a terminal; uses sudo otherwise.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libx11-dev libcairo2-dev libfreetype-dev libharfbuzz-dev
  libturbojpeg0-dev libpng-dev libgif-dev zlib1g-dev libvorbis-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
  ffmpeg fonts-dejavu-core xvfb xauth x11-utils xdotool clang-16 libclang-rt-16-dev
  clang-format-16 ccache lld
  xfonts-base  # X core fonts: SDL's message box ("cannot start") draws its text with them on X11
  llvm-16  # llvm-symbolizer-16: function names in the fuzzers' crash reports
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
