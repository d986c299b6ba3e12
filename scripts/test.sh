#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (sanitizers on, warnings as errors) and runs every test,
# then a short pass of every fuzz harness (scripts/fuzz.sh, about 20 seconds each, several at a time).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DQUELMAR_SANITIZE=ON -DQUELMAR_WERROR=ON -DQUELMAR_TESTS=ON -DQUELMAR_BENCH=ON >/dev/null
if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
  cmake --build "$build"  # cmake reads CMAKE_BUILD_PARALLEL_LEVEL itself
else
  cmake --build "$build" --parallel "$(nproc)"
fi
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
bash "$root/scripts/fuzz.sh" 20 4
