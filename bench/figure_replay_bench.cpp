// Replay of a figure's history, as undo, redo and a changed parameter run it: a figure of a few thousand steps
// (free points, triangles from three sides, circles, segments, points on segments and circles) is rebuilt from
// empty tables. Reports the time of one whole replay and, as a counter, the nanoseconds per step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"

namespace {

class ReplayFigure : public BaseFigure {
 public:
  short ExecuteFreePoint(TextBuffer* /*line*/) override {
    const ConstructionStep& step = *Step();
    return Points().AddPlanePoint({step.reals[0], step.reals[1]}, 1, -1) < 0 ? 4 : 0;
  }
};

ConstructionStep MakeStep(StepCode code, short a0 = -1, short a1 = -1, short a2 = -1, const char* text = "") {
  ConstructionStep step;
  NewConstructionStep(step, code, a0, a1, a2, 0, 0, 0);
  SetStepTextPiece(step, 0, text);
  return step;
}

// Rounds of 7 steps that make 6 points each, until the point store nearly fills.
void BuildFigure(ReplayFigure& figure, int rounds) {
  for (int k = 0; k < rounds; ++k) {
    const short first = static_cast<short>(figure.Points().LastPoint() + 1);
    ConstructionStep point = MakeStep(STEP_FREE_POINT);
    point.reals[0] = std::cos(Real{0.37} * k) * 10;
    point.reals[1] = std::sin(Real{0.37} * k) * 10;
    figure.ExecuteNewStep(point);
    ConstructionStep triangle = MakeStep(STEP_TRIANGLE_SSS);
    SetStepTextPiece(triangle, 0, "3");
    SetStepTextPiece(triangle, 1, "4");
    SetStepTextPiece(triangle, 2, "5");
    figure.ExecuteNewStep(triangle);
    const short circle = static_cast<short>(figure.Objects().circles.Last() + 1);
    const short segment = static_cast<short>(figure.Objects().segments.Last() + 1);
    figure.ExecuteNewStep(MakeStep(STEP_CIRCLE_CENTRE_POINT, first, static_cast<short>(first + 1)));
    figure.ExecuteNewStep(MakeStep(STEP_SEGMENTS, first, static_cast<short>(first + 2)));
    figure.ExecuteNewStep(MakeStep(STEP_POINT_ON_SEGMENT, first, static_cast<short>(first + 2), segment, "0.25"));
    figure.ExecuteNewStep(MakeStep(STEP_POINT_ON_CIRCLE_AT_ANGLE, first, static_cast<short>(first + 1), circle, "30"));
    figure.ExecuteNewStep(MakeStep(STEP_RAYS, static_cast<short>(first + 1), static_cast<short>(first + 3)));
  }
}

void BM_ReplayFigure(benchmark::State& state) {
  ReplayFigure figure;
  BuildFigure(figure, static_cast<int>(state.range(0)));
  const double steps = static_cast<double>(figure.History().DoneList().size());
  for (auto _ : state) {
    figure.RebuildFigure(nullptr);
    benchmark::DoNotOptimize(figure.Points().LastPoint());
  }
  state.counters["steps"] = steps;
  state.counters["ns_per_step"] = benchmark::Counter(steps * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReplayFigure)->Arg(150)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
