#!/usr/bin/env bash
# Plays the game. Installs what building and playing it needs on Debian 12
# (as root; as another user it prints the one line to run as root), builds
# the desktop program (progress in a log file), then:
#   - with a display: opens the game in a window (extra arguments are passed
#     to clinic, e.g. --frame 720x1280);
#   - without one (or when no window opens on it): plays a script headless
#     (yours with --script FILE, else the demo; with --screen NAME a short
#     look at that screen) and lists the screenshots it wrote.
# Arguments clinic refuses, and a script it cannot read, are refused before
# anything plays or opens. Works from any folder: relative paths in the
# arguments are the caller's, and every path it prints is absolute.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

# --web: the web version, built, served and (with no display) played in
# headless Chromium (tools/web/play.sh).
if [ "${1:-}" = --web ]; then
  shift
  exec bash "$repo/tools/web/play.sh" "$@"
fi

build="$repo/build/play"
clinic="$build/app/clinic"

usage() {
  cat <<EOF
Usage: bash tools/play.sh [CLINIC OPTIONS]

Builds the game in $build and plays it: in a window when there is a display,
else headless (the demo, or --script FILE, or a short look at --screen NAME),
listing the screenshots it wrote. Options are passed on to clinic.
EOF
  if [ -x "$clinic" ]; then
    echo
    echo "clinic's options:"
    "$clinic" --help
  else
    echo
    echo "(clinic's own options are listed here once it is built: run bash tools/play.sh once)"
  fi
}

for arg in "$@"; do
  case "$arg" in
    -h|--help) usage; exit 0 ;;
  esac
done

bash "$repo/tools/setup.sh" play

log="$build/build.log"
mkdir -p "$build"
echo "play: building clinic in $build (progress in $log)"
if ! { cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DCLINIC_TESTS=OFF -DCLINIC_BENCHMARKS=OFF &&
       cmake --build "$build" --target clinic -j "${CLINIC_JOBS:-$(nproc)}"; } >"$log" 2>&1; then
  echo "play: the build failed; the last lines of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi

# Warnings, errors and what a player needs (the host's calls are at debug).
export STAGE_LOG_LEVEL="${STAGE_LOG_LEVEL:-info}"

# Every option, the screen name and the script are checked before anything
# plays or opens.
if ! "$clinic" "$@" --check; then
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
"$clinic" --headless --fast "${extra[@]}" "$@" || status=$?
if [ "$status" -eq 2 ]; then
  echo "play: clinic refused to play it (status 2)" >&2
  exit 2
fi
shopt -s nullglob
pngs=("$shots"/*.png)
if [ ${#pngs[@]} -gt 0 ]; then
  echo "play: ${#pngs[@]} screenshots in $shots:"
  # A few names to a line.
  names=("${pngs[@]##*/}")
  line="  "
  for n in "${names[@]}"; do
    if [ $(( ${#line} + ${#n} )) -gt 78 ] && [ "$line" != "  " ]; then
      echo "${line% }"
      line="  "
    fi
    line+="$n "
  done
  [ "$line" = "  " ] || echo "${line% }"
else
  echo "play: no screenshots in $shots"
fi
[ "$status" -ne 0 ] && echo "play: clinic ended with status $status" >&2
exit "$status"
