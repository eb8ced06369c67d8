#!/usr/bin/env bash
# Sets up, builds and runs every test: scripts/test.sh [preset]   (release by default; asan for the sanitizers)
# scripts/test.sh web builds the browser page instead and plays it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
if [ "$preset" = web ]; then
    exec scripts/web-test.sh
fi
scripts/setup.sh
scripts/build.sh "$preset"
# Render tests need a display; give them a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset "$preset"
fi
exec ctest --preset "$preset"
