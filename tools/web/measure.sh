#!/usr/bin/env bash
# The web build's figures beside the desktop build's, on this machine, in one
# run (web/tests/browser/measure.js says which). Builds what is missing.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$repo"
bash tools/web/setup.sh
bash tools/web/build.sh >/dev/null
build="${CLINIC_WEB_BUILD:-$repo/build/web}"
desktop="$repo/build/plain/app/clinic"
if [ ! -x "$desktop" ]; then
  cmake -S "$repo" -B "$repo/build/plain" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$repo/build/plain" --target clinic -j "${CLINIC_JOBS:-$(nproc)}" >/dev/null
fi
log="$build/desktop-stats.log"
rm -rf "$build/measure-data" "$build/measure-shots"
"$desktop" --headless --fast --stats --frame 320x480 --script demo/demo.script \
  --shot-dir "$build/measure-shots" --writable-dir "$build/measure-data" >"$log" 2>/dev/null
node web/tests/browser/measure.js --site "$build/site" --desktop-log "$log"
