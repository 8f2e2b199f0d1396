#!/usr/bin/env bash
# Installs everything needed to build, run and test Zelo Viewer on Debian 12.
# Safe to run again: apt-get skips what is already there.
#   bash scripts/install-deps.sh              update the package lists, install
#   bash scripts/install-deps.sh --if-missing do nothing when every package is
#                                             already installed
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git
  clang libclang-rt-14-dev
  # Qt 5
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
  qtmultimedia5-dev qtwebengine5-dev
  # zlib (bounded decompression of stored values)
  zlib1g-dev
  # FFmpeg (decoder) and the ffmpeg tool (test clips)
  libavcodec-dev libavutil-dev libswscale-dev ffmpeg
  # runtime bits for headless tests
  xvfb xauth
  # a font with Chinese characters (the Chinese interface and its screenshot)
  # and Qt's own catalogues (qt_<lang>.qm: standard buttons and dialogs)
  fonts-wqy-microhei qttranslations5-l10n
  # the RTSP camera of the IP camera tests (tests/rtsp/rtsp-server.py)
  python3-gi gir1.2-gst-rtsp-server-1.0 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-tools
)

if [ "${1:-}" = "--if-missing" ]; then
  missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && exit 0
  echo "installing missing packages: ${missing[*]}"
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${PACKAGES[@]}"
