#!/usr/bin/env bash
# Installs what the web build and its browser tests need on Debian 12, beside
# the desktop's packages (tools/setup.sh): the emscripten toolchain, the
# header-only libraries the web backends use, a font, Chromium, and
# puppeteer-core from the npm registry as pinned in web/tests/browser's
# lockfile (it drives Debian's Chromium; it downloads no browser).
# Idempotent. As root it runs apt-get itself; as another user it prints the
# one line to run as root.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"

packages=(emscripten libstb-dev librapidxml-dev fonts-dejavu-core chromium python3
          openjdk-17-jdk-headless ninja-build cmake googletest)
# Node.js and npm may come from elsewhere than Debian (a newer Node's own
# package brings npm and refuses Debian's): only what is missing is asked for.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "web setup: ${#missing[@]} Debian packages are missing; as root run:"
    echo "  $line"
    exit 1
  fi
  log="${TMPDIR:-/tmp}/clinic-web-setup.log"
  echo "web setup: installing ${missing[*]} (output in $log)"
  export DEBIAN_FRONTEND=noninteractive
  if ! { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    echo "web setup: apt-get failed; the last lines of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
fi

browser="$repo/web/tests/browser"
if [ ! -d "$browser/node_modules/puppeteer-core" ]; then
  echo "web setup: installing puppeteer-core from the lockfile (no browser download)"
  (cd "$browser" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
