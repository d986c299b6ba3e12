// The figure picture of a space window on the headless back end, painted into a 1000 by 800 pixel bitmap as the
// window's figure layer is: the points projected, the visibility snapshot taken, the faces and edges painted in
// the display mode (argument: 1 hidden lines dotted, 0 coloured, 4 coloured and dotted, 2 hidden lines shown, 3
// shaded). BM_LibrarySolid: the library solid whose face count is nearest 100. BM_TwentySolids: 20 copies of the
// largest library solid of at most 50 faces side by side, about 1,000 faces. The target is 16 ms per frame.
// BM_Spheres299: as many spheres as the round-surface table holds (299 with room to spare), overlapping on a
// lattice; the target is 500 ms per frame in every display mode.
#include <benchmark/benchmark.h>

#include "bench/SpaceBenchScenes.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;

void Run(benchmark::State& state, SpaceBenchWindow& scene) {
  scene.SetDisplayMode(static_cast<int>(state.range(0)));
  Bitmap target(kWidth, kHeight);
  for (auto _ : state) scene.Frame(target);
  state.counters["faces"] = scene.Window().Space().LastFace() + 1;
  state.counters["edges"] = scene.Window().Space().LastEdge() + 1;
  state.counters["surfaces"] = scene.Window().Space().LastRoundSurface() + 1;
}

void BM_LibrarySolid(benchmark::State& state) {
  SpaceBenchWindow scene(kWidth, kHeight);
  scene.AddSolid(TableNearest(100, false), {0, 0, 0});
  scene.Fit();
  Run(state, scene);
}
BENCHMARK(BM_LibrarySolid)->Arg(1)->Arg(0)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TwentySolids(benchmark::State& state) {
  SpaceBenchWindow scene(kWidth, kHeight);
  scene.AddSolidsOnGrid(std::vector<const PolyhedronTable*>(20, &TableNearest(50, true)), 4);
  scene.Fit();
  Run(state, scene);
}
BENCHMARK(BM_TwentySolids)->Arg(1)->Arg(0)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

constexpr int kSpheres = 299;

void BM_Spheres299(benchmark::State& state) {
  SpaceBenchWindow scene(kWidth, kHeight);
  for (int i = 0; i < kSpheres; ++i) {
    scene.AddSphere(Point3{Real{1.5} * (i % 7), Real{1.5} * ((i / 7) % 7), Real{1.5} * (i / 49)}, "1");
  }
  scene.Fit();
  Run(state, scene);
}
BENCHMARK(BM_Spheres299)->Arg(1)->Arg(0)->Arg(4)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
