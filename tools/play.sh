#!/usr/bin/env bash
# Plays the game. Installs what is missing on Debian 12 (as root; as another
# user it prints the one line to run as root), builds the desktop program,
# then:
#   - with a display: opens the game in a window (extra arguments are passed
#     to clinic, e.g. --frame 720x1280);
#   - without one (or when no window opens on it): plays a script headless
#     (yours with --script FILE, else the demo; with --screen NAME a short
#     look at that screen) and lists the screenshots it wrote.
# Works from any folder: relative paths in the arguments are the caller's,
# and every path it prints is absolute.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

bash "$repo/tools/setup.sh"

build="$repo/build/play"
echo "play: building clinic in $build"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLINIC_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target clinic -j "$(nproc)"
clinic="$build/app/clinic"

# Host calls and warnings, not every debug line.
export STAGE_LOG_LEVEL="${STAGE_LOG_LEVEL:-info}"

# Refuse bad options before saying what will be played (clinic reads every
# option before it looks at --help).
if ! "$clinic" "$@" --help >/dev/null; then
  echo "play: clinic refused the arguments: $*" >&2
  exit 2
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: opening the game in a window (close it to stop)"
  status=0
  "$clinic" "$@" || status=$?
  # 3: no window could be opened on this display; play headless instead.
  [ "$status" -ne 3 ] && exit "$status"
  echo "play: no window could be opened on this display"
else
  echo "play: no display"
fi

# What the caller chose already; ours fill in the rest.
script="" shots="" screen="" data="" state=""
prev=""
for arg in "$@"; do
  case "$prev" in
    --script) script="$arg" ;;
    --shot-dir) shots="$arg" ;;
    --screen) screen="$arg" ;;
    --writable-dir) data="$arg" ;;
    --state-out) state="$arg" ;;
  esac
  prev="$arg"
done
extra=()
if [ -z "$shots" ]; then
  if [ -n "${CLINIC_SHOT_DIR:-}" ]; then
    shots="$CLINIC_SHOT_DIR"  # the caller's folder: written into, never emptied
  else
    shots="$build/demo-shots"
    rm -rf "$shots"
  fi
  extra+=(--shot-dir "$shots")
fi
shots="$(realpath -m "$shots")"
if [ -z "$data" ]; then
  data="$build/demo-data"
  rm -rf "$data" "$data-pictures"
  extra+=(--writable-dir "$data")
fi
if [ -z "$state" ]; then
  mkdir -p "$shots"
  extra+=(--state-out "$shots/state.json")
fi
if [ -z "$script" ]; then
  # The demo's taps are laid out for the game's own road; when a screen is
  # chosen with --screen, show that screen for a moment and shoot it instead.
  if [ -n "$screen" ]; then
    mkdir -p "$shots"
    script="$shots/screen.script"
    printf 'wait 2.0\nshot %s\n' "$screen" > "$script"
  else
    script="$repo/demo/demo.script"
  fi
  extra+=(--script "$script")
fi
echo "play: playing $(realpath -m "$script") headless"
status=0
"$clinic" --headless --fast --stats "${extra[@]}" "$@" || status=$?
if [ "$status" -eq 2 ]; then
  echo "play: clinic refused to play it (status 2)" >&2
  exit 2
fi
shopt -s nullglob
pngs=("$shots"/*.png)
if [ ${#pngs[@]} -gt 0 ]; then
  echo "play: screenshots in $shots:"
  printf '  %s\n' "${pngs[@]##*/}"
else
  echo "play: no screenshots in $shots"
fi
exit "$status"
