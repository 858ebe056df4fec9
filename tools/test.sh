#!/usr/bin/env bash
# Builds the project three times (plain, with AddressSanitizer +
# UndefinedBehaviorSanitizer, and plain with clang) and runs every test in
# each build, then runs each loader's fuzz target for CLINIC_FUZZ_SECONDS
# (default 30; 0 skips).
# With CI=true in the environment (as .ci/run sets it) compiler warnings are
# errors. CLINIC_JOBS sets how many compile and test jobs run at once
# (default: one per core).
#
# Each step prints one line as it starts and keeps its build and test output
# in a log file that line names (failures are printed from it). The output
# ends with one verdict block: every step adds its outcome to `verdict` (one
# line each) and what it left out, with why, to `skipped`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh test

jobs="${CLINIC_JOBS:-$(nproc)}"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
status=0
all_passed=0
all_failed=0
verdict=()
skipped=()

label() {
  case "$1" in
    plain) echo "plain build" ;;
    asan) echo "sanitizer build" ;;
    *) echo "$1 build" ;;
  esac
}

# Skipped tests with their reasons; a test skipped the same way in several
# builds is listed once, with the builds.
declare -A skippedIn=()
skipOrder=()

for flavour in plain asan clang; do
  dir="build/$flavour"
  log="$dir/test.log"
  mkdir -p "$dir"
  sanitize=OFF
  [ "$flavour" = asan ] && sanitize=ON
  compilers=()
  [ "$flavour" = clang ] && compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  echo "test: $(label "$flavour"): building and running the tests in $dir (output in $log)"
  if ! { cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLINIC_WERROR=$werror \
           -DCLINIC_SANITIZE=$sanitize -DCLINIC_BENCHMARKS=$([ "$flavour" = plain ] && echo ON || echo OFF) "${compilers[@]}" &&
         cmake --build "$dir" -j "$jobs"; } >"$log" 2>&1; then
    echo "test: the $(label "$flavour") failed to build; the last lines of $log:"
    tail -n 40 "$log"
    verdict+=("$(label "$flavour"): does not build (see $log)")
    status=1
    continue
  fi
  if ! (cd "$dir" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -j "$jobs" --timeout 600) >>"$log" 2>&1; then
    status=1
  fi
  summary="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)"
  if [ -z "$summary" ]; then
    verdict+=("$(label "$flavour"): the tests did not run (see $log)")
    status=1
  else
    total="${summary##* out of }"
    failed="$(echo "$summary" | sed -E 's/.*, ([0-9]+) tests? failed.*/\1/')"
    verdict+=("$(label "$flavour"): $((total - failed))/$total tests passed")
    all_passed=$((all_passed + total - failed))
    all_failed=$((all_failed + failed))
    if [ "$failed" -ne 0 ]; then
      echo "test: $failed tests failed in the $(label "$flavour") (their output is in $log):"
      sed -n '/^The following tests FAILED:/,/^Errors while running CTest/p' "$log" | grep -E '^\s+[0-9]+ - ' || true
      verdict+=("  failed: $failed (listed above; output in $log)")
    fi
  fi
  # ctest names a skipped test but not why: the reason each one gave.
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    if [ -z "${skippedIn[$line]+set}" ]; then
      skippedIn[$line]="$(label "$flavour")"
      skipOrder+=("$line")
    else
      skippedIn[$line]+=", $(label "$flavour")"
    fi
  done < <(awk '/^[0-9]+\/[0-9]+ Testing: /{name=$3} prev ~ /: Skipped$/ {print name ": " $0} {prev=$0}' \
             "$dir/Testing/Temporary/LastTest.log" 2>/dev/null || true)
done
for line in "${skipOrder[@]}"; do
  skipped+=("$line (${skippedIn[$line]})")
done

# The web build, its wasm unit tests and the browser tests (tools/web/test.sh);
# CLINIC_WEB_TESTS=0 skips them.
if [ "${CLINIC_WEB_TESTS:-1}" != 0 ]; then
  mkdir -p build
  log="build/web-test.log"
  echo "test: web build, its unit tests under Node and the browser tests (output in $log)"
  web_status=0
  bash tools/web/test.sh >"$log" 2>&1 || web_status=$?
  units="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)"
  browser="$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -n 1 || true)"
  if [ -z "$browser" ]; then
    echo "test: the web tests did not run to the end; the last lines of $log:"
    tail -n 30 "$log"
    verdict+=("web: did not run to the end (see $log)")
  else
    grep -E '^FAIL ' "$log" || true
    verdict+=("web: unit tests under Node: ${units:-none ran}; browser tests: $browser")
    if [ -n "$units" ]; then
      units_total="${units##* out of }"
      units_failed="$(echo "$units" | sed -E 's/.*, ([0-9]+) tests? failed.*/\1/')"
      all_passed=$((all_passed + units_total - units_failed))
      all_failed=$((all_failed + units_failed))
    fi
    all_passed=$((all_passed + ${browser%% passed*}))
    all_failed=$((all_failed + $(echo "$browser" | sed -E 's/.*, ([0-9]+) failed/\1/')))
  fi
  [ "$web_status" -eq 0 ] || status=1
else
  skipped+=("web build and browser tests: CLINIC_WEB_TESTS is 0")
fi

fuzz_seconds="${CLINIC_FUZZ_SECONDS:-30}"
if [ "$fuzz_seconds" != 0 ]; then
  mkdir -p build
  log="build/fuzz-run.log"
  echo "test: fuzz targets, ${fuzz_seconds} s each (output in $log)"
  fuzz_status=0
  bash tools/fuzz.sh "$fuzz_seconds" >"$log" 2>&1 || fuzz_status=$?
  # fuzz.sh ends with one "fuzz: TARGET: ... N crashes ..." line per target.
  results="$(grep -E '^fuzz: [^ ]+: .* [0-9]+ crashes' "$log" || true)"
  if [ -z "$results" ]; then
    echo "test: the fuzz targets did not run; the last lines of $log:"
    tail -n 20 "$log"
    verdict+=("fuzz: did not run (see $log)")
    status=1
  else
    echo "$results"
    targets="$(echo "$results" | wc -l)"
    crashes="$(echo "$results" | sed -E 's/.* ([0-9]+) crashes.*/\1/' | awk '{n += $1} END {print n + 0}')"
    where=""
    [ "$crashes" -eq 0 ] || where=" (inputs in build/fuzz/crashes/)"
    verdict+=("fuzz: $targets targets, $crashes crashes$where")
  fi
  [ "$fuzz_status" -eq 0 ] || status=1
else
  skipped+=("fuzz targets: CLINIC_FUZZ_SECONDS is 0")
fi

echo
echo "== verdict =="
for line in "${verdict[@]}"; do echo "$line"; done
if [ ${#skipped[@]} -eq 0 ]; then
  echo "skipped: nothing"
else
  for line in "${skipped[@]}"; do echo "skipped: $line"; done
fi
# Every test of every build and suite counted together, on the one line a CI
# runner reads.
echo "tests: $all_passed passed, $all_failed failed"
if [ "$status" -eq 0 ]; then echo "result: pass"; else echo "result: FAIL"; fi
exit $status
