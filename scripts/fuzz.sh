#!/usr/bin/env bash
# Runs each libFuzzer harness of fuzz/ for SECONDS seconds, JOBS at a time, at low priority. The harnesses are
# built by the one test build (build/test, or QUELMAR_FUZZ_BUILD; configured by scripts/configure-test-build.sh
# when it is not yet), whose libraries carry the fuzzer's coverage. The corpora grow in <build>/fuzz-run/corpus/
# <harness> (seeded by fuzz_seeds, written with the program's own writers); a crash leaves its input in
# <build>/fuzz-run/artifacts/.
#   scripts/fuzz.sh [SECONDS] [JOBS] [HARNESS...]     (default: 20 seconds, 4 at a time, every harness)
# Exits non-zero when a harness fails. The last line of each harness's log says how many inputs it ran.
# QUELMAR_FUZZ_SEED fixes libFuzzer's random seed, so that a run on the same corpus tries the same inputs in the
# same order (CI's short pass is repeatable); without it every run explores afresh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
jobs="${2:-4}"
shift $(( $# > 2 ? 2 : $# ))
build="${QUELMAR_FUZZ_BUILD:-$root/build/test}"

if [ ! -f "$build/build.ninja" ]; then bash "$root/scripts/configure-test-build.sh" "$build"; fi
cmake --build "$build" --parallel "$jobs" --target fuzzers
run="$build/fuzz-run"
seed_option=()
if [ -n "${QUELMAR_FUZZ_SEED:-}" ]; then seed_option=(-seed="$QUELMAR_FUZZ_SEED"); fi

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*_fuzz.cpp; do harnesses+=("$(basename "$source" .cpp)"); done
fi

mkdir -p "$run/seeds" "$run/corpus" "$run/artifacts" "$run/logs"
"$build/fuzz/fuzz_seeds" "$run/seeds"

# Memory is not handed back to the system during a run: on a loaded machine that alone can stall an input past
# the time limit.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_release_to_os_interval_ms=-1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"

run_one() {
  local name="$1"
  mkdir -p "$run/corpus/$name" "$run/artifacts/$name"
  # The grown corpus first: new inputs are written there; the seeds are read as well.
  nice -n 19 "$build/fuzz/$name" "$run/corpus/$name" "$run/seeds/$name" \
    -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$run/artifacts/$name/" "${seed_option[@]}" >"$run/logs/$name.log" 2>&1
}

failed=()
running=0
pids=()
names=()
for name in "${harnesses[@]}"; do
  run_one "$name" &
  pids+=($!)
  names+=("$name")
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then failed+=("${names[$i]}"); fi
done

for name in "${harnesses[@]}"; do
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$run/logs/$name.log" | grep -o '[0-9]*$' || true)"
  printf '%-18s %s inputs in %s s\n' "$name" "${runs:-?}" "$seconds"
done
if [ ${#failed[@]} -ne 0 ]; then
  for name in "${failed[@]}"; do
    echo "fuzz: $name failed; its log: $run/logs/$name.log" >&2
    tail -n 40 "$run/logs/$name.log" >&2
  done
  exit 1
fi
