// An animation of a plane figure window on the Qt back end, off screen: every frame moves the parameter "#",
// rebuilds the whole figure from its history (points whose typed x adds "#", triangles, circles, segments, points
// on them, rays), reads the keys and paints the frame (background, figure, points and labels) into the window's
// picture, as the window's animation does at each tick. Reports frames per second.
#include <benchmark/benchmark.h>

#include "bench/PlaneWindowBench.h"
#include "figwin/AnimationLoop.h"

namespace {

// The loop's host on the window: timers always start, no key is ever pressed, every frame is painted.
class PaintingHost : public AnimationHost {
 public:
  explicit PaintingHost(TKest2Win& window) : window_(window) {}
  AnimationParameters& Parameters() override { return window_.Evaluator().Parameters(); }
  AnimationSettings& Settings() override { return settings_; }
  bool StartTimer(int, int) override { return true; }
  void StopTimer(int) override {}
  int FrameIntervalMs() override { return 1; }
  int32_t TimeOfDay() override { return 0; }
  void BeginAnimation(AnimationMode) override {}
  void RepaintLinkedGraph() override {}
  void RebuildFrame() override {
    window_.Figure().RebuildFigure(nullptr);
    window_.ProjectAllPoints(-1);
  }
  void RenderFrame() override { window_.RenderFrame(); }
  int PollKey() override { return 0; }
  void MarkModified() override {}
  void EndAnimation() override {}

 private:
  TKest2Win& window_;
  AnimationSettings settings_;
};

void BM_AnimationFrames(benchmark::State& state) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)), RoundPoint::FollowsHash);
  TKest2Win& window = bench.Window();
  PaintingHost host(window);
  AnimationLoop loop(host);
  loop.Start(PARAM_HASH, 0, false, 0);
  for (auto _ : state) {
    loop.Frame();
    QApplication::processEvents();
  }
  loop.Stop();
  const BaseFigure& figure = window.Figure();
  state.counters["objects"] = static_cast<double>(figure.Points().LastPoint() + 1 + figure.Objects().segments.Last() +
                                                  1 + figure.Objects().circles.Last() + 1);
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The argument is the number of figure rounds (7 steps each).
BENCHMARK(BM_AnimationFrames)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

QUELMAR_QT_BENCHMARK_MAIN()
