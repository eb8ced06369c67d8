#!/usr/bin/env bash
# Builds the game as a web page and serves it for a try in a browser:
#   scripts/web.sh [PORT]        build, then serve http://localhost:PORT/ (8080 by default)
#   scripts/web.sh --build-only  build only
# The page is one folder, build/web/page: index.html with ragdollsandbox.js, .wasm and
# .data (the fonts). Everything comes from Debian's packages (scripts/web-deps.sh builds
# the libraries from their source packages with Debian's Emscripten); nothing is fetched.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
port=8080
case "${1:-}" in
    --build-only) serve=0 ;;
    "") ;;
    *) port="$1" ;;
esac
scripts/setup.sh
scripts/web-deps.sh
export NODE_PATH=/usr/share/nodejs
[ -f build/web/build.ninja ] || cmake --preset web >/dev/null
cmake --build --preset web
page=build/web/page
rm -rf "$page"
mkdir -p "$page"
cp build/web/app/index.html build/web/app/ragdollsandbox.js build/web/app/ragdollsandbox.wasm \
    build/web/app/ragdollsandbox.data "$page/"
echo "page in $page:"
(cd "$page" && du -b ./* | awk '{printf "  %-24s %8.1f KB\n", substr($2, 3), $1 / 1024; total += $1}
    END {printf "  %-24s %8.1f KB\n", "in all", total / 1024}')
[ "$serve" -eq 1 ] || exit 0
echo "serving on http://localhost:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
