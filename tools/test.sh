#!/usr/bin/env bash
# Builds the project twice (plain, and with AddressSanitizer +
# UndefinedBehaviorSanitizer) and runs every test in both builds, then runs
# each loader's fuzz target for CLINIC_FUZZ_SECONDS (default 30; 0 skips).
# With CI=true in the environment (as .ci/run sets it) compiler warnings are
# errors. CLINIC_JOBS sets how many compile and test jobs run at once
# (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

jobs="${CLINIC_JOBS:-$(nproc)}"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
status=0
for flavour in plain asan; do
  dir="build/$flavour"
  sanitize=OFF
  [ "$flavour" = asan ] && sanitize=ON
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLINIC_WERROR=$werror \
        -DCLINIC_SANITIZE=$sanitize -DCLINIC_BENCHMARKS=$([ "$flavour" = plain ] && echo ON || echo OFF) >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== tests ($flavour build) =="
  if ! (cd "$dir" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -j "$jobs" --timeout 600); then
    status=1
  fi
  # ctest names a skipped test but not why: show the reason each one gave.
  awk '/^[0-9]+\/[0-9]+ Testing: /{name=$3} prev ~ /: Skipped$/ {print "skipped: " name ": " $0} {prev=$0}' \
      "$dir/Testing/Temporary/LastTest.log" 2>/dev/null || true
done
fuzz_seconds="${CLINIC_FUZZ_SECONDS:-30}"
if [ "$fuzz_seconds" != 0 ]; then
  echo "== fuzz targets (${fuzz_seconds} s each) =="
  bash tools/fuzz.sh "$fuzz_seconds" || status=1
fi
exit $status
