#!/usr/bin/env bash
# Builds and starts Zelo Viewer.
#   bash scripts/run.sh          the application
#   bash scripts/run.sh demo     also a test recorder on 127.0.0.1 with four
#                                cameras of moving pictures to add with Add NVR
# Without a display it runs the application on a virtual X display
# (xvfb-run, installed with the other packages).
# On a fresh machine it first installs the packages it needs (the same list
# as the tests, scripts/install-deps.sh); set ZELO_SKIP_INSTALL=1 to skip.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${ZELO_SKIP_INSTALL:-0}" != 1 ]; then
  bash scripts/install-deps.sh --if-missing
fi
# The Qt major the tests prove on this release (ZELO_QT=5 or 6 overrides it).
. scripts/release.sh
cmake -S . -B build -G Ninja -DZELO_QT="$qt_major" >/dev/null
cmake --build build -j4 --target zeloviewer zelo-test-recorder

if [ "${1:-}" = "demo" ]; then
  port=${ZELO_DEMO_PORT:-50000}
  build/tests/zelo-test-recorder --port "$port" --cameras 4 --user admin --password 1234 --moving >/dev/null &
  recorder=$!
  trap 'kill $recorder 2>/dev/null || true' EXIT
  sleep 1
  kill -0 $recorder 2>/dev/null || { echo "the test recorder did not start (port $port taken? set ZELO_DEMO_PORT)" >&2; exit 1; }
  cat <<INFO
Test recorder running. In Zelo Viewer choose Add NVR and enter:
  IP address: 127.0.0.1
  Port:       $port
  User:       admin
  Password:   1234
INFO
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting Zelo Viewer on a virtual X display (xvfb-run)." >&2
  xvfb-run -a build/src/gui/zeloviewer
  exit
fi
build/src/gui/zeloviewer
