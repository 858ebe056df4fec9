#!/usr/bin/env bash
# Installs the Debian 12 packages the asset generator needs (only to
# regenerate the pack; the game and its tests use the committed Resources/).
set -euo pipefail

packages=(
  python3 python3-cairo python3-pil python3-numpy
  espeak-ng sox lame ffmpeg
  fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "assets setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "assets setup: missing packages; install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
