#!/usr/bin/env bash
# Builds and starts Zelo Viewer.
#   bash scripts/run.sh          the application
#   bash scripts/run.sh demo     also a test recorder on 127.0.0.1 with four
#                                cameras of moving pictures to add with Add NVR
# Without a display, run it under a virtual one:
#   xvfb-run -a bash scripts/run.sh demo
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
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
build/src/gui/zeloviewer
