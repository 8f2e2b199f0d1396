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

# Debian release (12 or 13) and its Qt major.
. "$(dirname "$0")/release.sh"
if [ -z "$release" ]; then
  echo "install-deps.sh: this system is \"$os_name\" (ID=$os_id VERSION_ID=$os_version VERSION_CODENAME=$os_codename);" >&2
  echo "install-deps.sh: known releases are Debian 12 (bookworm) and Debian 13 (trixie). Nothing was installed." >&2
  exit 2
fi

# Qt, per release: Qt 5.15 on Debian 12, Qt 6 on Debian 13. The libraries,
# their tools (moc, uic, rcc, lupdate, lrelease), Qt Quick (which draws the
# browser engine's pages), the browser engine and Qt's own catalogues
# (qt_<lang>.qm: standard buttons and dialogs). Qt 6's multimedia back-ends
# come with its library package.
case $release in
  12)
    QT_PACKAGES=(
      qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
      qtmultimedia5-dev qtdeclarative5-dev qtwebengine5-dev qttranslations5-l10n
    ) ;;
  13)
    QT_PACKAGES=(
      qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev
      qt6-multimedia-dev qt6-webengine-dev qt6-declarative-dev qt6-translations-l10n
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
  # runtime bits for headless tests; libxcb for the settings browser's suite,
  # which closes its windows as a window manager does
  xvfb xauth libxcb1-dev
  # a font with Chinese characters (the Chinese interface and its screenshot)
  fonts-wqy-microhei
  # the RTSP camera of the IP camera tests (tests/rtsp/rtsp-server.py)
  python3-gi gir1.2-gst-rtsp-server-1.0 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-tools
  # the Debian 13 system the tests build in a folder (scripts/test-debian13.sh)
  debootstrap
  # the developers' tools the README shows: Universal Ctags for
  # scripts/open-fields.py, llvm-profdata and llvm-cov (of the release's
  # clang) for the fuzz targets' coverage
  universal-ctags llvm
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
