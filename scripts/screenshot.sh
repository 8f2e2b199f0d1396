#!/usr/bin/env bash
# Makes docs/screenshot.png (English), docs/screenshot-german.png and
# docs/screenshot-chinese.png: the main window showing live video of the
# standalone test recorder, taken on a virtual X display (Xvfb) by the
# end-to-end test of the application (it saves the window when
# ZELO_SCREENSHOT names a file). The language is stored in the run's own
# preferences before the start, as the language page stores it.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: run scripts/install-deps.sh" >&2; exit 1; }
if ! fc-list :lang=zh family | grep -q .; then
  echo "no font with Chinese characters: run scripts/install-deps.sh" >&2
  exit 1
fi
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j4 --target tst_application zelo-test-recorder
mkdir -p docs

# shot <picture> [<stored language, in the settings file's escaped form>]
shot() {
  local picture=$1 language=${2:-}
  local home
  home=$(mktemp -d)
  if [ -n "$language" ]; then
    mkdir -p "$home/Zelo Labs"
    printf '[Language]\ncurrentLanguage=%s\n' "$language" > "$home/Zelo Labs/preferences.conf"
  fi
  XDG_CONFIG_HOME="$home" HOME="$home" QT_QPA_PLATFORM=xcb ZELO_SCREENSHOT="$PWD/docs/$picture" \
    xvfb-run -a -s "-screen 0 1280x800x24" build/tests/tst_application || { rm -rf "$home"; return 1; }
  rm -rf "$home"
  echo "written: docs/$picture"
}

shot screenshot.png
shot screenshot-german.png 'Deutsch'
# "中國": the settings file carries characters beyond Latin-1 as \x escapes.
shot screenshot-chinese.png '\x4e2d\x570b'
