// Replay of a figure's history, as undo, redo and a changed parameter run it: a figure of free points, triangles
// from three sides, circles, segments, points on segments and circles, rays, rebuilt from empty tables, at about
// 1,000 and 7,800 points (the point tables hold 7,878). Reports the time of one whole replay and, as a counter,
// the seconds per step; scripts/bench.sh prints how much the cost per step grows between the two sizes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/FigureRounds.h"

namespace {

class ReplayFigure : public BaseFigure {
 public:
  short ExecuteFreePoint(TextBuffer* /*line*/) override {
    const ConstructionStep& step = *Step();
    return Points().AddPlanePoint({step.reals[0], step.reals[1]}, 1, -1) < 0 ? 4 : 0;
  }
};

void BM_ReplayFigure(benchmark::State& state) {
  ReplayFigure figure;
  BuildFigureRounds(figure, static_cast<int>(state.range(0)) / kPointsPerRound);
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
// The argument is the number of points.
BENCHMARK(BM_ReplayFigure)->Arg(1000)->Arg(7800)->Unit(benchmark::kMillisecond);

}  // namespace
