#!/usr/bin/env bash
# Installs everything needed to build, run and test Zelo Viewer on Debian 12
# (bookworm) or Debian 13 (trixie); the release is read from /etc/os-release.
# Safe to run again: apt-get skips what is already there.
#   bash scripts/install-deps.sh              update the package lists, install
#   bash scripts/install-deps.sh --if-missing do nothing when every package is
#                                             already installed
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Debian release: 12 or 13. The codename counts as well as the number, since
# a release under test carries a codename but no VERSION_ID yet.
os_id=$(. /etc/os-release && echo "${ID:-}")
os_version=$(. /etc/os-release && echo "${VERSION_ID:-}")
os_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
os_name=$(. /etc/os-release && echo "${PRETTY_NAME:-${NAME:-unknown}}")
release=""
if [ "$os_id" = debian ]; then
  case "$os_version:$os_codename" in
    12:* | *:bookworm) release=12 ;;
    13:* | *:trixie) release=13 ;;
  esac
fi
if [ -z "$release" ]; then
  echo "install-deps.sh: this system is \"$os_name\" (ID=$os_id VERSION_ID=$os_version VERSION_CODENAME=$os_codename);" >&2
  echo "install-deps.sh: known releases are Debian 12 (bookworm) and Debian 13 (trixie). Nothing was installed." >&2
  exit 2
fi

# Qt, per release: the libraries, their tools (moc, uic, rcc, lupdate,
# lrelease), the browser engine and Qt's own catalogues (qt_<lang>.qm:
# standard buttons and dialogs).
case $release in
  12)
    QT_PACKAGES=(
      qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
      qtmultimedia5-dev qtwebengine5-dev qttranslations5-l10n
    ) ;;
  13)
    QT_PACKAGES=(
      qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
      qtmultimedia5-dev qtwebengine5-dev qttranslations5-l10n
    ) ;;
esac

# clang's runtime (libFuzzer, the sanitizers) is packaged per clang version:
# the one of the release's default clang.
case $release in
  12) CLANG_PACKAGES=(clang libclang-rt-14-dev) ;;
  13) CLANG_PACKAGES=(clang libclang-rt-19-dev) ;;
esac

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git
  "${CLANG_PACKAGES[@]}"
  "${QT_PACKAGES[@]}"
  # zlib (bounded decompression of stored values)
  zlib1g-dev
  # FFmpeg (decoder) and the ffmpeg tool (test clips)
  libavcodec-dev libavutil-dev libswscale-dev ffmpeg
  # runtime bits for headless tests
  xvfb xauth
  # a font with Chinese characters (the Chinese interface and its screenshot)
  fonts-wqy-microhei
  # the RTSP camera of the IP camera tests (tests/rtsp/rtsp-server.py)
  python3-gi gir1.2-gst-rtsp-server-1.0 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-tools
  # the Debian 13 system the tests build in a folder (scripts/test-debian13.sh)
  debootstrap
)

if [ "${1:-}" = "--if-missing" ]; then
  missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && exit 0
  echo "installing missing packages: ${missing[*]}"
fi

echo "installing the packages for Debian $release ($os_name)"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${PACKAGES[@]}"
