#!/usr/bin/env bash
# Makes docs/screenshot.png: the main window showing live video of the
# standalone test recorder, taken on a virtual X display (Xvfb) by the
# end-to-end test of the application (it saves the window when
# ZELO_SCREENSHOT names a file).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: run scripts/install-deps.sh" >&2; exit 1; }
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j4 --target tst_application zelo-test-recorder
mkdir -p docs
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home" HOME="$home" QT_QPA_PLATFORM=xcb ZELO_SCREENSHOT="$PWD/docs/screenshot.png" \
  xvfb-run -a -s "-screen 0 1280x800x24" build/tests/tst_application
echo "written: docs/screenshot.png"
