#!/usr/bin/env bash
# The web build's tests: installs the web toolchain and Chromium (setup.sh),
# builds the web version, runs the web backends' unit tests as wasm under
# Node, plays the demo on the desktop program at 320 x 480 as the reference,
# and runs the browser tests against it. The last line is the browser
# suite's "N passed, N failed". Uses the desktop build in build/plain (made
# here when it is missing). Exit status 1 when anything failed.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$repo"

bash tools/web/setup.sh
bash tools/web/build.sh

status=0
build="${CLINIC_WEB_BUILD:-$repo/build/web}"
echo "== web backends' unit tests (wasm under Node) =="
if ! (cd "$build" && NODE_OPTIONS="--no-experimental-fetch" ctest --output-on-failure -j "${CLINIC_JOBS:-$(nproc)}"); then
  status=1
fi

desktop="$repo/build/plain/app/clinic"
if [ ! -x "$desktop" ]; then
  cmake -S "$repo" -B "$repo/build/plain" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$repo/build/plain" --target clinic -j "${CLINIC_JOBS:-$(nproc)}"
fi
reference="$build/desktop-demo"
rm -rf "$reference" "$reference-data"
mkdir -p "$reference"
echo "== the desktop's demo at 320x480 (the browser tests' reference) =="
STAGE_LOG_LEVEL=debug "$desktop" --headless --fast --frame 320x480 --script demo/demo.script \
  --shot-dir "$reference" --writable-dir "$reference-data" >"$reference/demo.log" 2>&1 || {
  echo "web tests: the desktop demo failed; the end of its log:"
  tail -n 20 "$reference/demo.log"
  exit 1
}

echo "== browser tests (headless Chromium) =="
node web/tests/browser/run.js --site "$build/site" --desktop "$reference" || status=1
exit $status
