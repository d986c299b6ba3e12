// A point dragged in a plane figure window on the Qt back end, off screen: every frame moves the free point of
// the figure's first round a little, replays the whole history (as the drag does at each mouse move), repaints
// the stale layers (the figure and, over it, the points, labels and texts; the background with the axes stays)
// into the window's picture and lets Qt show it. Figures of about 1,000 and 5,000 steps; the argument is the
// number of steps. BM_FullPaint repaints every layer of the same window, as after a change of the view.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/PlaneWindowBench.h"

namespace {

void BM_DragFrame(benchmark::State& state) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)) / kStepsPerRound, RoundPoint::NextSlot);
  TKest2Win& window = bench.Window();
  Point2* plane = window.Points().Arrays().plane;
  const Point2 start = plane[0];
  int frame = 0;
  for (auto _ : state) {
    const Real angle = 0.05L * frame++;
    plane[0] = Point2{start.x + std::cos(angle), start.y + std::sin(angle)};
    window.Figure().RebuildFigure(nullptr);
    window.InvalidateLayer(TKest10Win::kFigureLayer);
    window.RepaintNow();
    QApplication::processEvents();
  }
  state.counters["steps"] = bench.Steps();
  state.counters["points"] = window.Points().LastPoint() + 1;
}
BENCHMARK(BM_DragFrame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullPaint(benchmark::State& state) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)) / kStepsPerRound, RoundPoint::NextSlot);
  TKest2Win& window = bench.Window();
  for (auto _ : state) {
    window.InvalidateLayer(TKest10Win::kBackgroundLayer);
    window.RepaintNow();
    QApplication::processEvents();
  }
  state.counters["steps"] = bench.Steps();
}
BENCHMARK(BM_FullPaint)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

QUELMAR_QT_BENCHMARK_MAIN()
