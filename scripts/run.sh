#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it (arguments go to the program).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELMAR_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
exec "$build/quelmar" "$@"
