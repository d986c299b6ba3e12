// Convex hull of random points: uniform in a cube (a few hundred hull corners) and on a sphere (every point a
// corner), each at two sizes. `bench_hull_bench --write-points DIR` writes the point sets instead, in the text
// form another hull program reads ("3", the count, then one point per line), so that scripts/bench.sh can time
// such a program on exactly the same points and compare the face counts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "kernel/ConvexHull3.h"

namespace {

class BenchRandomSource : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override { return RandomRealFromDraw(a, b, static_cast<int>(engine_() & 0x7fffffffu)); }

 private:
  std::mt19937 engine_{12345};
};

// The coordinates are computed in double, so the written text gives back exactly the points timed here.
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
    const double x = normal(engine), y = normal(engine), z = normal(engine);
    const double r = std::sqrt(x * x + y * y + z * z);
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
BENCHMARK(BM_HullOfPointsOnSphere)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

bool WritePoints(const std::string& path, const std::vector<Point3>& points) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) return false;
  std::fprintf(file, "3\n%zu\n", points.size());
  for (const Point3& p : points) {
    std::fprintf(file, "%.17g %.17g %.17g\n", static_cast<double>(p.x), static_cast<double>(p.y),
                 static_cast<double>(p.z));
  }
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-points") == 0) {
    const std::string dir = argv[2];
    bool written = true;
    for (const int n : {1000, 10000}) written = written && WritePoints(dir + "/cube-" + std::to_string(n) + ".txt", PointsInCube(n));
    for (const int n : {1000, 4000}) written = written && WritePoints(dir + "/sphere-" + std::to_string(n) + ".txt", PointsOnSphere(n));
    return written ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
