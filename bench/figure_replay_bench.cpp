// Replay of a figure's history, as undo, redo and a changed parameter run it: a Euclidean plane window's figure
// of free points, triangles from three sides, circles, segments, points on segments and circles, rays, rebuilt
// from empty tables. BM_ReplayFigure takes the number of points (about 1,000 and 7,800; the point tables hold
// 7,878), BM_ReplaySteps the number of steps (about 1,000 and 5,000). Both report the time of one whole replay
// and, as a counter, the seconds per step; scripts/bench.sh prints how much the cost per step grows between the
// two sizes of BM_ReplayFigure. The figure is the plane windows' own (PlaneFigure with its free point reading
// the next slot), so the same file measures any revision that has one.
#include <benchmark/benchmark.h>

#include "bench/FigureRounds.h"
#include "plane/model/PlaneFigure.h"

namespace {

void ReplayRounds(benchmark::State& state, int rounds) {
  PlaneFigure figure(FigureGeometry::Euclidean);
  BuildFigureRounds(figure, rounds, RoundPoint::NextSlot);
  const double steps = static_cast<double>(figure.History().DoneList().size());
  for (auto _ : state) {
    figure.RebuildFigure(nullptr);
    benchmark::DoNotOptimize(figure.Points().LastPoint());
  }
  state.counters["steps"] = steps;
  state.counters["points"] = figure.Points().LastPoint() + 1;
  state.counters["per_step"] = benchmark::Counter(steps * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReplayFigure(benchmark::State& state) {
  ReplayRounds(state, static_cast<int>(state.range(0)) / kPointsPerRound);
}
// The argument is the number of points.
BENCHMARK(BM_ReplayFigure)->Arg(1000)->Arg(7800)->Unit(benchmark::kMillisecond);

void BM_ReplaySteps(benchmark::State& state) {
  ReplayRounds(state, static_cast<int>(state.range(0)) / kStepsPerRound);
}
// The argument is the number of steps.
BENCHMARK(BM_ReplaySteps)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
