// The Penrose engine on a patch of a few thousand tiles: one click of the attach tool (a search for the edge under
// the mouse, the tile, its matching check, and the copy kept for a refusal), the hit test of the recolour tool,
// and the replay that undo, redo and rotation run.
#include <benchmark/benchmark.h>

#include "base/StatusCodes.h"
#include "special/penrose/PenroseAtlas.h"

namespace {

// Grows a patch to `tiles` tiles with clicks round its boundary (the matching check off, so that growth never
// stalls); the same patch every time.
PenroseTiling LargePatch(int tiles) {
  PenroseTiling tiling(0);
  const AtlasPatch sun = AtlasPatchFor(0, AtlasPatchId::Sun);
  tiling.LoadRecords(sun.startAngle, AtlasRecords(sun));
  tiling.matchingCheck = false;
  for (int round = 0; static_cast<int>(tiling.Tiles().size()) < tiles && round < 40 * tiles; ++round) {
    const int e = (round * 37) % static_cast<int>(tiling.Edges().size());
    const TileEdge& edge = tiling.Edges()[e];
    if (!edge.IsBoundary()) continue;
    const Point2 middle = (tiling.Vertices()[edge.start] + tiling.Vertices()[edge.end]) * 0.5L;
    tiling.AttachAtClick(middle, {1e-4L, 1e-4L}, round % 3 == 0 ? 1 : 0, {});
  }
  return tiling;
}

const PenroseTiling& Patch() {
  static const PenroseTiling patch = LargePatch(2000);
  return patch;
}

void BM_AttachClick(benchmark::State& state) {
  PenroseTiling tiling = Patch();
  int e = static_cast<int>(tiling.Edges().size()) - 1;
  while (e > 0 && !tiling.Edges()[e].IsBoundary()) --e;
  const TileEdge edge = tiling.Edges()[e];
  const Point2 middle = (tiling.Vertices()[edge.start] + tiling.Vertices()[edge.end]) * 0.5L;
  for (auto _ : state) {
    PenroseTiling trial = tiling;
    benchmark::DoNotOptimize(trial.AttachAtClick(middle, {1e-4L, 1e-4L}, 0, {}));
  }
  state.counters["tiles"] = static_cast<double>(tiling.Tiles().size());
}
BENCHMARK(BM_AttachClick)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
  const PenroseTiling& tiling = Patch();
  const Point2 far{1e6L, 1e6L};  // misses every tile: the whole list is tried
  for (auto _ : state) benchmark::DoNotOptimize(tiling.TileAt(far));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_Replay(benchmark::State& state) {
  PenroseTiling tiling = Patch();
  for (auto _ : state) {
    tiling.ResetGrid(tiling.StartAngle());
    tiling.Replay();
    benchmark::DoNotOptimize(tiling.Tiles().size());
  }
}
BENCHMARK(BM_Replay)->Unit(benchmark::kMillisecond);

}  // namespace
