#!/usr/bin/env bash
# Configures the one test build (default build/test): clang with AddressSanitizer + UBSan and the checked
# standard library, warnings as errors, fuzzer coverage in every library so that the same libraries serve the
# test programs and the fuzz harnesses, line tables only for readable sanitizer stacks. The benchmarks are not
# part of it (scripts/bench.sh builds them optimised). ccache is the compiler launcher when it is installed; the
# programs link with lld, which links the large sanitized test programs in about half the time of the default.
#   scripts/configure-test-build.sh [BUILD_FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/test}"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
linker=()
if command -v ld.lld >/dev/null; then linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" -DQUELMAR_SANITIZE=ON -DQUELMAR_WERROR=ON \
  -DQUELMAR_TESTS=ON -DQUELMAR_FUZZ=ON -DQUELMAR_BENCH=OFF "${launcher[@]}" "${linker[@]}" >/dev/null
