#!/usr/bin/env bash
# Builds the loaders' libFuzzer targets with clang (in build/fuzz) and runs
# each for SECONDS (default 60), all four at once, then prints executions and
# crashes per target. Exit status 1 when any target found a crash (its input
# is kept as build/fuzz/crashes/<target>-crash-*).
#
#   bash tools/fuzz.sh [SECONDS]
#
# Each target's corpus (build/fuzz/corpus/<target>) starts from the seeds in
# fuzz/seeds/<target> and from the asset pack (particle files, the smallest
# pictures) and the demo script, and keeps what the fuzzer adds between runs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
case "$seconds" in ''|*[!0-9]*) echo "fuzz: SECONDS must be a whole number" >&2; exit 2 ;; esac

bash tools/setup.sh

dir=build/fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCLINIC_FUZZ=ON >/dev/null
cmake --build "$dir" -j "${CLINIC_JOBS:-$(nproc)}"

mkdir -p "$dir/crashes" "$dir/logs"
touch "$dir/logs/started"
seed_from_pack() {
  local target=$1 corpus=$2
  case "$target" in
    particle) cp -n Resources/*.plist "$corpus"/ ;;
    picture)
      # The twelve smallest pictures (a pipe into head would break the
      # listing off early, which pipefail counts as a failure).
      local pngs
      mapfile -t pngs < <(ls -S -r Resources/*.png)
      cp -n "${pngs[@]:0:12}" "$corpus"/ ;;
    script) cp -n demo/*.script "$corpus"/ ;;
    store) ;;
  esac
}

targets=(particle picture script store)
pids=()
for target in "${targets[@]}"; do
  corpus="$dir/corpus/$target"
  mkdir -p "$corpus"
  cp -n fuzz/seeds/"$target"/* "$corpus"/
  seed_from_pack "$target" "$corpus"
  # 1 GiB of memory at most: a loader that tries more for a few bytes of
  # input is a crash here. The loaders' inputs are at most 64 KiB, so no
  # single allocation of theirs needs more than 64 MB: one that asks for more
  # (a length a chunk claims, a raster a header states) is reported as an
  # out-of-memory input, even when it would have fitted. A minute for one
  # input is a hang even on a busy machine (none takes more than milliseconds).
  limits=(-rss_limit_mb=1024)
  case "$target" in picture|particle|store) limits+=(-malloc_limit_mb=64) ;; esac
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 "${limits[@]}" -timeout=60 \
      -print_final_stats=1 -artifact_prefix="$dir/crashes/$target-" "$corpus" \
      >"$dir/logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if ! wait "${pids[$i]}"; then status=1; fi
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/logs/$target.log" | grep -o '[0-9]*$' || echo "?")
  # Crashes, leaks, memory over the limit and hangs count; "slow-unit" files
  # are only the slowest inputs seen.
  crashes=$(find "$dir/crashes" -newer "$dir/logs/started" \( -name "$target-crash-*" -o -name "$target-leak-*" \
            -o -name "$target-oom-*" -o -name "$target-timeout-*" \) 2>/dev/null | wc -l)
  echo "fuzz: $target: ${execs} executions in ${seconds} s, ${crashes} crashes (log: $dir/logs/$target.log)"
  [ "$crashes" -eq 0 ] || status=1
done
exit $status
