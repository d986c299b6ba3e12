#!/usr/bin/env bash
# Builds the benchmarks in an optimised configuration (build/bench: Release, ccache when there is one) and runs
# them, then prints the figures that matter against their targets: the drag frame at 1,000 and 5,000 steps, a
# full paint, the replay's cost per step at about 1,000 and 7,800 points and how much it grows, the convex
# hull against qhull on the same points (qhull-bin is installed for that when it is missing and apt-get can),
# a click and a whole repaint of the Penrose window on a patch that fills its tables, and the repaints of space
# and plane windows against the figure paint they show.
# Not part of CI: timings need a quiet machine. Exits non-zero when a target is missed.
#
#   scripts/bench.sh [--baseline REF] [--rounds N] [--jobs N] [--filter REGEX]
#     --baseline REF  also builds the code of git revision REF with these same benchmarks (build/bench-baseline)
#                     and runs the two builds in turns, so that before and after are measured side by side
#     --rounds N      runs of every benchmark program (default 3); each figure is the median of the runs
#     --jobs N        build jobs (default 3)
#     --filter REGEX  only the benchmarks whose names match
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
baseline=""
rounds=3
jobs=3
filter="."
while [[ $# -gt 0 ]]; do
  case "$1" in
    --baseline) baseline="$2"; shift 2 ;;
    --rounds) rounds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --filter) filter="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

build_benchmarks() {  # source folder, build folder, options for ninja
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELMAR_TESTS=OFF -DQUELMAR_BENCH=ON \
    -DQUELMAR_WERROR=OFF "${launcher[@]}" >/dev/null
  cmake --build "$2" --parallel "$jobs" --target benchmarks -- "${@:3}"
}

current="$root/build/bench"
build_benchmarks "$root" "$current"

base=""
if [[ -n "$baseline" ]]; then
  # The baseline's sources as they were at REF, with today's benchmarks, so that both measure the same things.
  base="$root/build/bench-baseline"
  # Built afresh (ccache keeps it quick): objects left from another revision's file list do not link.
  rm -rf "$base/src" "$base/build"
  mkdir -p "$base/src"
  git -C "$root" archive "$baseline" | tar -x -C "$base/src"
  rm -rf "$base/src/bench" "$base/src/scripts/bench.sh"
  cp -r "$root/bench" "$base/src/bench"
  # A benchmark newer than REF may not compile against it: the others are still built and compared.
  if ! build_benchmarks "$base/src" "$base/build" -k 0; then
    echo "some benchmarks do not build at $baseline: they are measured on the current side only" >&2
  fi
fi

# qhull on the hull benchmark's own points, for the comparison.
if ! command -v qhull >/dev/null && [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null; then
  apt-get install -y -qq qhull-bin >/dev/null 2>&1 || true
fi
out="$current/results"
rm -rf "$out"
mkdir -p "$out"
if command -v qhull >/dev/null; then
  "$current/bench/bench_hull_bench" --write-points "$out"
  for set in cube-1000 cube-10000 sphere-1000 sphere-4000; do
    for r in $(seq 1 "$((rounds * 3))"); do
      qhull s Qt <"$out/$set.txt" 2>&1 | sed -n 's/.*Number of facets: *\([0-9]*\).*/facets \1/p;s/.*CPU seconds to compute hull (after input): *\([0-9.e-]*\).*/seconds \1/p' \
        >>"$out/qhull-$set.txt"
    done
  done
fi

# Python's eval on the texts of the expression benchmark, in Python's syntax (best of its rounds, per evaluation).
if command -v python3 >/dev/null; then
  python_setup='from math import sin, cos, tan, sqrt
F = lambda X: X**2+1
G = lambda X: F(X)/sqrt(X+2)
H = lambda X: G(F(X))+1'
  for entry in "arithmetic|1.5*(2.25+3.75)/(4-0.5)-2**3+7.125" \
               "trigonometry|sin(0.5)*cos(1.25)+tan(0.25)-sin(0.75)" \
               "user-functions|H(2.5)+G(1.5)*F(0.5)"; do
    name="${entry%%|*}"
    text="${entry#*|}"
    for r in $(seq 1 "$rounds"); do
      python3 -m timeit -s "$python_setup" "eval('$text')" | sed -n 's/.*best of [0-9]*: \([0-9.]*\) \(n\|u\|m\)sec per loop.*/\1 \2/p' \
        >>"$out/python-$name.txt"
    done
  done
fi

# Every program in turns (baseline first), each run writing its JSON.
programs=()
for program in "$current"/bench/bench_*; do [[ -x "$program" ]] && programs+=("$(basename "$program")"); done
for r in $(seq 1 "$rounds"); do
  for program in "${programs[@]}"; do
    for side in base current; do
      dir="$current"
      [[ "$side" == base ]] && dir="$base/build"
      [[ "$side" == base && -z "$base" ]] && continue
      [[ -x "$dir/bench/$program" ]] || continue
      echo "round $r: $side $program" >&2
      "$dir/bench/$program" --benchmark_filter="$filter" --benchmark_format=json \
        --benchmark_out="$out/$side-$program-$r.json" --benchmark_out_format=json >/dev/null
    done
  done
done

python3 "$root/scripts/bench_summary.py" "$out"
