// Convex hull of random points: uniform in a cube (a few hundred hull corners) and on a sphere
// (every point a corner, the gift wrapping's worst case).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "kernel/ConvexHull3.h"
#include "base/RandomSource.h"

namespace {

class BenchRandomSource : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override { return RandomRealFromDraw(a, b, static_cast<int>(engine_() & 0x7fffffffu)); }

 private:
  std::mt19937 engine_{12345};
};

std::vector<Point3> PointsInCube(int n) {
  std::mt19937 engine(static_cast<unsigned>(n));
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<Point3> points;
  for (int i = 0; i < n; ++i) points.push_back({uniform(engine), uniform(engine), uniform(engine)});
  return points;
}

std::vector<Point3> PointsOnSphere(int n) {
  std::mt19937 engine(static_cast<unsigned>(n));
  std::normal_distribution<double> normal;
  std::vector<Point3> points;
  for (int i = 0; i < n; ++i) {
    const Real x = normal(engine), y = normal(engine), z = normal(engine);
    const Real r = std::sqrt(x * x + y * y + z * z);
    points.push_back({x / r, y / r, z / r});
  }
  return points;
}

// Times the hull of the given points and reports how many faces it has.
void TimeHull(benchmark::State& state, const std::vector<Point3>& points) {
  BenchRandomSource random;
  std::size_t faces = 0;
  for (auto _ : state) {
    const std::vector<Face> hull = ConvexHull3(points.data(), static_cast<short>(points.size()), random);
    faces = hull.size();
    benchmark::DoNotOptimize(hull.data());
  }
  state.counters["faces"] = static_cast<double>(faces);
}

void BM_HullOfPointsInCube(benchmark::State& state) {
  TimeHull(state, PointsInCube(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_HullOfPointsInCube)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_HullOfPointsOnSphere(benchmark::State& state) {
  TimeHull(state, PointsOnSphere(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_HullOfPointsOnSphere)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
