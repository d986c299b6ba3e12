// An animation of a figure of a few hundred objects without painting: every frame moves the parameter "#",
// rebuilds the whole figure from its history (free points that follow "#", triangles, circles, segments, points
// on them, rays) and reads the keys. Reports frames per second.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/FigureRounds.h"
#include "figwin/AnimationLoop.h"

namespace {

short MovingFreePoint(StepRun& run) {
  const ConstructionStep& step = run.step;
  const Real shift = run.Model().Evaluator().Parameters()[PARAM_HASH].value;
  return run.Model().Points().AddPlanePoint({step.reals[0] + shift, step.reals[1]}, 1, -1) < 0 ? 4 : 0;
}

constexpr StepRow kMovingFreePoint[] = {{.code = STEP_FREE_POINT, .execute = MovingFreePoint}};

class MovingFigure : public BaseFigure {
 public:
  MovingFigure() { BindSteps(MakeStepFamily("moving free points", kMovingFreePoint)); }
};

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
  BuildFigureRounds(figure, static_cast<int>(state.range(0)));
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
