#!/usr/bin/env bash
# The browser test (scripts/test.sh web): builds the page, serves it on a free local port
# and plays it in headless Chromium with an emulated phone (tests/web/play.mjs, driven by
# puppeteer-core from the npm registry on Debian's chromium). Screenshots and the page's
# log go to build/web/shots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build-only
if ! command -v chromium >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends chromium >/dev/null
fi
(cd tests/web && npm ci --no-audit --no-fund --silent)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/page >build/web/server.log 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    curl -sf "http://127.0.0.1:$port/index.html" >/dev/null && break
    sleep 0.1
done
node tests/web/play.mjs "http://127.0.0.1:$port/index.html" build/web/shots
