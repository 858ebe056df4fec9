#!/usr/bin/env bash
# Plays the game. Installs what is missing on Debian 12 (as root; as another
# user it prints the one apt-get line to run with sudo), builds the desktop
# program, then:
#   - with a display: opens the game in a window (extra arguments are passed
#     to clinic, e.g. --frame 720x1280);
#   - without one (or when no window opens on it): plays the demo script
#     headless and lists its screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

build=build/play
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLINIC_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target clinic -j "$(nproc)"
clinic="$build/app/clinic"

# Host calls and warnings, not every debug line.
export STAGE_LOG_LEVEL="${STAGE_LOG_LEVEL:-info}"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: opening the game in a window (close it to stop)"
  status=0
  "$clinic" "$@" || status=$?
  # 3: no window could be opened on this display; play the demo instead.
  [ "$status" -ne 3 ] && exit "$status"
  echo "play: no window could be opened on this display"
else
  echo "play: no display"
fi

data="$build/demo-data"
rm -rf "$data" "$data-pictures"
if [ -n "${CLINIC_SHOT_DIR:-}" ]; then
  shots="$CLINIC_SHOT_DIR"  # the caller's folder: written into, never emptied
else
  shots="$build/demo-shots"
  rm -rf "$shots"
fi
# The demo's taps are laid out for the game's own road; when a screen is
# chosen with --screen, show that screen for a moment and shoot it instead.
script=demo/demo.script
screen=""
prev=""
for arg in "$@"; do
  [ "$prev" = "--screen" ] && screen="$arg"
  prev="$arg"
done
if [ -n "$screen" ]; then
  mkdir -p "$shots"
  script="$shots/screen.script"
  printf 'wait 2.0\nshot %s\n' "$screen" > "$script"
fi
echo "play: playing $script headless"
"$clinic" --headless --fast --script "$script" --shot-dir "$shots" \
          --writable-dir "$data" --state-out "$shots/state.json" --stats "$@"
echo "play: screenshots in $shots:"
ls -1 "$shots"/*.png
