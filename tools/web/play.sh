#!/usr/bin/env bash
# play.sh --web: builds the web version, serves it on 127.0.0.1 and prints
# the address to open. With no display it plays the demo in headless
# Chromium at a phone's portrait size instead and lists the page's shots.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"

bash "$repo/tools/web/setup.sh"
bash "$repo/tools/web/build.sh"
site="${CLINIC_WEB_BUILD:-$repo/build/web}/site"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  # A free port unless one is asked for; the server prints the address.
  port="${CLINIC_WEB_PORT:-0}"
  echo "play: serving $site; open the address below in a browser (Ctrl-C stops the server)"
  exec python3 -u -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi

shots="${CLINIC_SHOT_DIR:-$repo/build/web/demo-shots}"
echo "play: no display; playing the demo in headless Chromium"
node "$repo/web/tests/browser/play-demo.js" --site "$site" --shots "$shots"
