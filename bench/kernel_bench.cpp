// Timings of the kernel operations that run inside every replay of a construction history and in
// the painting loops.
#include <benchmark/benchmark.h>

#include <cmath>

#include "kernel/LinesCircles2.h"
#include "kernel/Space3.h"
#include "kernel/SpaceLines3.h"
#include "kernel/Vector2.h"
#include "kernel/Vector3.h"

namespace {

void BM_Normalize2(benchmark::State& state) {
  // v changes a little on each pass, so the compiler cannot work the result out once and reuse it.
  // The steps are small enough to leave the case as it is: a million passes move x from 3.25 to
  // 3.251.
  Point2 v{3.25, -1.5};
  for (auto _ : state) {
    // Normalizing a fresh copy keeps v at its own length, so no pass starts from an already
    // normalized vector.
    Point2 w = v;
    benchmark::DoNotOptimize(Normalize2(w));
    benchmark::DoNotOptimize(w);
    v.x += 1e-9;
  }
}
BENCHMARK(BM_Normalize2);

void BM_Normalize3(benchmark::State& state) {
  Point3 v{3.25, -1.5, 0.75};
  for (auto _ : state) {
    Point3 w = v;
    benchmark::DoNotOptimize(Normalize3(w));
    benchmark::DoNotOptimize(w);
    v.x += 1e-9;
  }
}
BENCHMARK(BM_Normalize3);

void BM_Distance2(benchmark::State& state) {
  Point2 a{1.5, 2.5};
  const Point2 b{-4, 7};
  for (auto _ : state) {
    benchmark::DoNotOptimize(Distance2(a, b));
    a.y += 1e-9;
  }
}
BENCHMARK(BM_Distance2);

void BM_IntersectLineCircle2(benchmark::State& state) {
  // The line passes about 0.58 from the centre {0.1, -0.2}, well inside the radius 1.75, so each
  // pass times the case with two intersections. The 1e-12 step keeps it there: a billion passes
  // raise A.y by only 0.001.
  Point2 A{-3, 0.25};
  const Point2 B{3, 0.5};
  Point2 out[2];
  for (auto _ : state) {
    benchmark::DoNotOptimize(IntersectLineCircle2(A, B, {0.1, -0.2}, 1.75, out));
    benchmark::DoNotOptimize(out);
    A.y += 1e-12;
  }
}
BENCHMARK(BM_IntersectLineCircle2);

void BM_IntersectCircles2(benchmark::State& state) {
  Point2 O1{0, 0};
  Point2 out[2];
  for (auto _ : state) {
    benchmark::DoNotOptimize(IntersectCircles2(O1, {1.5, 0.5}, {1.25, 0.75}, {2.5, 2}, out));
    benchmark::DoNotOptimize(out);
    O1.x += 1e-12;
  }
}
BENCHMARK(BM_IntersectCircles2);

void BM_IntersectLineSphere3(benchmark::State& state) {
  Point3 A{-3, 0.25, 0.5};
  Point3 first;
  Point3 second;
  for (auto _ : state) {
    benchmark::DoNotOptimize(IntersectLineSphere3(A, {3, 0.5, -0.5}, {0.1, -0.2, 0.3}, 1.75, first, second));
    benchmark::DoNotOptimize(first);
    A.y += 1e-12;
  }
}
BENCHMARK(BM_IntersectLineSphere3);

void BM_Rotate2(benchmark::State& state) {
  // No nudge is needed here, as each pass turns the result of the one before.
  Point2 v{1, 0.5};
  for (auto _ : state) {
    Rotate2(v, 0.001);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_Rotate2);

void BM_RotateAboutPoint2(benchmark::State& state) {
  Point2 p{2, 1};
  // The cosine and sine are taken once, outside the loop, so the timing leaves them out, whereas
  // Rotate2 is handed the angle itself.
  const Point2 turn{std::cos(0.001L), std::sin(0.001L)};
  for (auto _ : state) {
    RotateAboutPoint2({1, 1}, turn, p);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_RotateAboutPoint2);

void BM_RotateAboutAxis3(benchmark::State& state) {
  Point3 v{1, 0.5, -0.25};
  // k has unit length (0.36 + 0.64 = 1), so the turn does not stretch v.
  const Point3 k{0, 0.6, 0.8};
  const Real c = std::cos(0.001L);
  const Real s = std::sin(0.001L);
  for (auto _ : state) {
    // v is both the first and the last argument, so the call must work with its input and result
    // in the same place.
    RotateAboutAxis3(v, k, c, s, v);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_RotateAboutAxis3);

}  // namespace
