#!/usr/bin/env bash
# Fails when the test build has grown past scripts/ci-budget: more build commands than build_steps, or tests
# whose times sum to more than test_seconds (CTest's last run).
#   scripts/ci-budget.sh BUILD_FOLDER
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
budget_of() { awk -v key="$1" '$1 == key { print $2 }' "$root/scripts/ci-budget"; }
steps_budget="$(budget_of build_steps)"
seconds_budget="$(budget_of test_seconds)"

steps="$(ninja -C "$build" -t commands all | wc -l)"
# CTestCostData.txt: one line per test, "name runs average-seconds", up to a line "---".
seconds="$(awk '$0 == "---" { exit } NF == 3 { sum += $3 } END { printf "%d", sum + 0.5 }' \
  "$build/Testing/Temporary/CTestCostData.txt")"

echo "CI budget: $steps of $steps_budget build steps, $seconds of $seconds_budget test seconds"
status=0
if [ "$steps" -gt "$steps_budget" ]; then
  echo "ci-budget: the build has $steps steps, over its budget of $steps_budget (scripts/ci-budget)" >&2
  status=1
fi
if [ "$seconds" -gt "$seconds_budget" ]; then
  echo "ci-budget: the tests took $seconds s in all, over their budget of $seconds_budget s (scripts/ci-budget)" >&2
  status=1
fi
exit "$status"
