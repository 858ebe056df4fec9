#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs, as one of two sets:
#   bash tools/setup.sh play   what building and playing the game needs
#                              (the JDK is there for its JNI headers)
#   bash tools/setup.sh [test] that, and what the tests, the benchmarks and
#                              the fuzzing build add (the default)
# Idempotent: packages already present are not touched. As root it runs
# apt-get itself, one line per step, with apt's and dpkg's output in a log
# file; as another user it prints the one line to run as root.
set -euo pipefail

profile="${1:-test}"
case "$profile" in
  play|test) ;;
  *) echo "setup: unknown set \"$profile\" (play or test)" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libgles-dev libegl-dev libgl1-mesa-dri
  libpng-dev zlib1g-dev libtiff-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core
  libplist-dev
  nlohmann-json3-dev
  libmpg123-dev libvorbis-dev libfaad-dev libsamplerate0-dev
  openjdk-17-jdk-headless
)
if [ "$profile" = test ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

install_line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: ${#missing[@]} Debian packages are missing; install them as root, then run this again:"
  if command -v sudo >/dev/null 2>&1; then
    echo "  sudo sh -c '$install_line'"
  else
    echo "  su -c '$install_line'"
    echo "setup: (no sudo here: su asks for the root password; or, as root, apt-get install sudo and add yourself to the sudo group)"
  fi
  exit 1
fi

log="${CLINIC_SETUP_LOG:-${TMPDIR:-/tmp}/clinic-setup.log}"
: > "$log"
step() {
  local what="$1"
  shift
  echo "setup: $what"
  if ! "$@" >>"$log" 2>&1; then
    echo "setup: failed: $what; the last lines of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}
echo "setup: installing ${#missing[@]} Debian packages: ${missing[*]}"
echo "setup: apt's and dpkg's output goes to $log"
export DEBIAN_FRONTEND=noninteractive
step "updating the package lists" apt-get update
step "installing the packages" apt-get install -y --no-install-recommends "${missing[@]}"
echo "setup: done"
