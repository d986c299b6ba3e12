#!/usr/bin/env bash
# Builds the optimised program and starts it; the arguments go to the program.
#
# Installing missing Debian packages needs root (install-deps.sh asks through sudo when it must); building and
# running never do. Started with sudo, this script installs as root and then builds and runs as the user who
# called sudo, so the program, its settings and its build folder stay that user's.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, chooses how many compilers run at once (else one per processor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
script="$root/scripts/run.sh"

if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  bash "$root/scripts/install-deps.sh"
  exec runuser -u "$SUDO_USER" -- bash "$script" "$@"
fi

bash "$root/scripts/install-deps.sh"
if [ "$(id -u)" -eq 0 ]; then
  echo "run.sh: the program runs as root here; it needs no root: start it as your own user" \
       "(bash scripts/run.sh, or sudo bash scripts/run.sh to install what is missing first)" >&2
fi

build="$root/build/release"
if [ -e "$build" ] && [ ! -w "$build" ]; then
  echo "run.sh: $build belongs to another user (an earlier run as root?); remove it with: sudo rm -rf '$build'" >&2
  exit 1
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELMAR_TESTS=OFF >/dev/null
if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
  cmake --build "$build"  # cmake reads CMAKE_BUILD_PARALLEL_LEVEL itself
else
  cmake --build "$build" --parallel "$(nproc)"
fi
exec "$build/quelmar" "$@"
