#!/usr/bin/env bash
# play.sh --web: builds the web version, serves it on 127.0.0.1 and prints
# the address to open. With no display it plays the demo in headless
# Chromium at a phone's portrait size instead and lists the page's shots.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"

bash "$repo/tools/web/setup.sh"
site="${CLINIC_WEB_BUILD:-$repo/build/web}/site"
# Build progress goes to a log, as plain play's does; a failed build shows
# its last lines.
log="${CLINIC_WEB_BUILD:-$repo/build/web}/build.log"
mkdir -p "$(dirname "$log")"
echo "play: building the web version (progress in $log)"
if ! bash "$repo/tools/web/build.sh" >"$log" 2>&1; then
  echo "play: the web build failed; the last lines of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  # A free port unless one is asked for; the server prints the address.
  port="${CLINIC_WEB_PORT:-0}"
  echo "play: serving $site; open the address below in a browser (Ctrl-C stops the server)"
  exec python3 -u -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi

shots="${CLINIC_SHOT_DIR:-$repo/build/web/demo-shots}"
echo "play: no display; playing the demo in headless Chromium"
node "$repo/web/tests/browser/play-demo.js" --site "$site" --shots "$shots"
