#!/usr/bin/env bash
# Installs what is missing, builds the one test configuration (clang, AddressSanitizer + UBSan, warnings as errors,
# fuzzer coverage in every library) and runs every test, then a short pass of every fuzz harness built by the same
# compile (scripts/fuzz.sh, about 20 seconds each, several at a time). At its end it prints how long each phase
# took and checks the build's step count and the tests' summed time against scripts/ci-budget.
# ccache is used when it is installed (scripts/install-deps.sh --dev installs it); it is never needed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="$root/build/test"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

phase_names=()
phase_seconds=()
phase_start=0
begin_phase() { phase_start=$(date +%s); }
end_phase() {
  phase_names+=("$1")
  phase_seconds+=($(($(date +%s) - phase_start)))
}
print_phases() {
  echo "phase times:"
  local total=0
  for i in "${!phase_names[@]}"; do
    printf '  %-10s %5d s\n' "${phase_names[$i]}" "${phase_seconds[$i]}"
    total=$((total + phase_seconds[i]))
  done
  printf '  %-10s %5d s\n' total "$total"
}
trap print_phases EXIT

begin_phase
bash "$root/scripts/configure-test-build.sh" "$build"
end_phase configure

begin_phase
cmake --build "$build" --parallel "$jobs"
end_phase build

begin_phase
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 600
end_phase tests

begin_phase
# A fixed seed: the same commit meets the same inputs on every CI run; long runs (scripts/fuzz.sh) explore.
QUELMAR_FUZZ_SEED=1 QUELMAR_FUZZ_BUILD="$build" bash "$root/scripts/fuzz.sh" 20 4
end_phase fuzz

bash "$root/scripts/ci-budget.sh" "$build"
