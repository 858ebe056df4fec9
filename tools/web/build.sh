#!/usr/bin/env bash
# Builds the web version into build/web/site (clinic.js, clinic.wasm,
# clinic.data, the page and its manifest) and the wasm unit tests. Run
# tools/web/setup.sh first (play.sh --web and the test command do).
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
build="${CLINIC_WEB_BUILD:-$repo/build/web}"

# Debian's emscripten: its optimiser finds its JavaScript modules here, and
# the toolchain's cache must be writable (it is the system's own folder).
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
if [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="${EM_CACHE:-$repo/build/emcache}"
  if [ ! -d "$EM_CACHE" ]; then mkdir -p "$EM_CACHE" && cp -r /usr/share/emscripten/cache/. "$EM_CACHE/"; fi
fi
# Node 20 runs the toolchain's output only without its own fetch.
export NODE_OPTIONS="${NODE_OPTIONS:-} --no-experimental-fetch"

if [ ! -f "$build/CMakeCache.txt" ]; then
  emcmake cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-O2" >/dev/null
fi
cmake --build "$build" -j "${CLINIC_WEB_JOBS:-$(nproc)}"
echo "web build: $build/site"
