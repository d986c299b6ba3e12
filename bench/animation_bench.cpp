// An animation of a figure of a few hundred objects without painting: every frame moves the parameter "#",
// rebuilds the whole figure from its history (free points that follow "#", triangles, circles, segments, points
// on them, rays) and reads the keys. Reports frames per second.
#include <benchmark/benchmark.h>

#include <cmath>

#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "figwin/AnimationLoop.h"

namespace {

class MovingFigure : public BaseFigure {
 public:
  short ExecuteFreePoint(TextBuffer* /*line*/) override {
    const ConstructionStep& step = *Step();
    const Real shift = Evaluator().Parameters()[PARAM_HASH].value;
    return Points().AddPlanePoint({step.reals[0] + shift, step.reals[1]}, 1, -1) < 0 ? 4 : 0;
  }
};

ConstructionStep MakeStep(StepCode code, short a0 = -1, short a1 = -1, short a2 = -1, const char* text = "") {
  ConstructionStep step;
  NewConstructionStep(step, code, a0, a1, a2, 0, 0, 0);
  SetStepTextPiece(step, 0, text);
  return step;
}

void BuildFigure(MovingFigure& figure, int rounds) {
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

// The loop's host without a window: timers always start, no key is ever pressed, frames are not painted.
class UnpaintedHost : public AnimationHost {
 public:
  explicit UnpaintedHost(MovingFigure& figure) : figure_(figure) {}
  AnimationParameters& Parameters() override { return figure_.Evaluator().Parameters(); }
  AnimationSettings& Settings() override { return settings_; }
  bool StartTimer(int, int) override { return true; }
  void StopTimer(int) override {}
  int FrameIntervalMs() override { return 1; }
  int32_t TimeOfDay() override { return 0; }
  void BeginAnimation(AnimationMode) override {}
  void RepaintLinkedGraph() override {}
  void RebuildFrame() override { figure_.RebuildFigure(nullptr); }
  void RenderFrame() override {}
  int PollKey() override { return 0; }
  void MarkModified() override {}
  void EndAnimation() override {}

 private:
  MovingFigure& figure_;
  AnimationSettings settings_;
};

void BM_AnimationFrames(benchmark::State& state) {
  MovingFigure figure;
  BuildFigure(figure, static_cast<int>(state.range(0)));
  UnpaintedHost host(figure);
  AnimationLoop loop(host);
  loop.Start(PARAM_HASH, 0, false, 0);
  for (auto _ : state) {
    loop.Frame();
    benchmark::DoNotOptimize(figure.Points().LastPoint());
  }
  loop.Stop();
  state.counters["objects"] = static_cast<double>(figure.Points().LastPoint() + 1 + figure.Objects().segments.Last() +
                                                  1 + figure.Objects().circles.Last() + 1);
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnimationFrames)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
