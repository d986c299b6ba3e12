// A point dragged in a plane figure window on the Qt back end, off screen: every frame moves the free point of
// the figure's first round a little, replays the whole history (as the drag does at each mouse move), repaints
// the stale layers (the figure and, over it, the points, labels and texts; the background with the axes stays)
// into the window's picture and lets Qt show it. Figures of about 1,000 and 5,000 steps; the argument is the
// number of steps. The first frames of the drag (they paint whole and find what the drag leaves unchanged) run
// before the timed ones; their time is the counter first_frames_ms, the slowest of them slowest_first_frame_ms,
// each of them first_frame_K_ms (and its processor time first_frame_K_cpu_ms).
// Only the first round depends on the dragged point. BM_DragWholeFigure drags the point on which the whole figure
// depends: every round's first point lies on a segment of the round before. BM_FullPaint repaints every layer of
// the same window after a change of the view (its centre three pixels aside and back, in turns), which keeps
// nothing of the paint before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <ctime>
#include <string>

#include <sys/resource.h>

#include "bench/PlaneWindowBench.h"

namespace {

// One frame, apart so that a profiler can be told to count only frames (valgrind --toggle-collect=DragFrame*).
[[gnu::noinline]] void DragFrame(TKest2Win& window, Point2 where) {
  window.Points().Arrays().plane[0] = where;
  window.Figure().RebuildFigure(nullptr);
  window.InvalidateLayer(TKest10Win::kFigureLayer);
  window.RepaintNow();
  QApplication::processEvents();
}
// The first frames of a drag and the timed ones, apart for the same reason (--toggle-collect='*EarlyDragFrame<1>*'
// for the first, or SteadyDragFrames*).
volatile int lastEarlyFrame = 0;
template <int K>
[[gnu::noinline]] void EarlyDragFrame(TKest2Win& window, Point2 where) {
  DragFrame(window, where);
  // Each its own code, and no tail call: the frame stays on the stack for a sampling profiler.
  lastEarlyFrame = K;
}
[[gnu::noinline]] void SteadyDragFrames(benchmark::State& state, TKest2Win& window, Point2 start, int& frame) {
  for (auto _ : state) {
    const Real angle = 0.05L * frame++;
    DragFrame(window, Point2{start.x + std::cos(angle), start.y + std::sin(angle)});
  }
}

[[gnu::noinline]] void FullPaint(TKest2Win& window, Point2 centre, Real halfWidth) {
  window.SetViewCentre(centre.x, centre.y, halfWidth);
  QApplication::processEvents();
}

// The first frames of a drag, until it draws only what moves: each layer finds its change, and the overlay takes
// its parts a frame after the figure layer.
constexpr void (*kEarlyFrames[])(TKest2Win&, Point2) = {EarlyDragFrame<1>, EarlyDragFrame<2>, EarlyDragFrame<3>,
                                                        EarlyDragFrame<4>, EarlyDragFrame<5>};
constexpr int kFirstFrames = static_cast<int>(std::size(kEarlyFrames));

// Page faults so far: a frame that takes fresh memory pays one per page it first writes.
long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// How much of the last frame's figure and overlay was drawn, of all their primitives, where the window says so
// (older code that --baseline builds repaints its layers whole and has no such report).
template <typename Window>
void LayerCounters(benchmark::State& state, const Window& window) {
  if constexpr (requires { window.FigureLayerPaint(); }) {
    state.counters["figure_drawn"] = static_cast<double>(window.FigureLayerPaint().drawn);
    state.counters["figure_all"] = static_cast<double>(window.FigureLayerPaint().primitives);
    state.counters["overlay_drawn"] = static_cast<double>(window.OverlayLayerPaint().drawn);
    state.counters["overlay_all"] = static_cast<double>(window.OverlayLayerPaint().primitives);
  }
}

void Drag(benchmark::State& state, RoundPoint how) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)) / kStepsPerRound, how);
  TKest2Win& window = bench.Window();
  const Point2 start = window.Points().Arrays().plane[0];
  int frame = 0;
  // The first frames of a drag paint whole and find what the drag leaves unchanged; they are timed apart.
  double slowest = 0;
  double all = 0;
  for (int k = 0; k < kFirstFrames; ++k) {
    const auto began = std::chrono::steady_clock::now();
    const std::clock_t cpuBegan = std::clock();
    const long faultsBefore = PageFaults();
    const Real angle = 0.05L * frame++;
    const Point2 where{start.x + std::cos(angle), start.y + std::sin(angle)};
    kEarlyFrames[k](window, where);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    slowest = std::max(slowest, ms);
    all += ms;
    state.counters["first_frame_" + std::to_string(k + 1) + "_ms"] = ms;
    state.counters["first_frame_" + std::to_string(k + 1) + "_cpu_ms"] =
        1000.0 * static_cast<double>(std::clock() - cpuBegan) / CLOCKS_PER_SEC;
    state.counters["first_frame_" + std::to_string(k + 1) + "_faults"] = static_cast<double>(PageFaults() - faultsBefore);
  }
  state.counters["first_frames_ms"] = all;
  state.counters["slowest_first_frame_ms"] = slowest;
  SteadyDragFrames(state, window, start, frame);
  state.counters["steps"] = bench.Steps();
  state.counters["points"] = window.Points().LastPoint() + 1;
  LayerCounters(state, window);
}

void BM_DragFrame(benchmark::State& state) { Drag(state, RoundPoint::NextSlot); }
void BM_DragWholeFigure(benchmark::State& state) { Drag(state, RoundPoint::Chained); }
// QUELMAR_BENCH_FRAMES fixes the number of frames, so that instruction counts (valgrind) compare like with like.
int FixedFrames() {
  const char* frames = std::getenv("QUELMAR_BENCH_FRAMES");
  return frames != nullptr ? std::atoi(frames) : 0;
}

void FixFrames(benchmark::internal::Benchmark* b) {
  if (FixedFrames() > 0) b->Iterations(FixedFrames());
}

BENCHMARK(BM_DragFrame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(FixFrames);
BENCHMARK(BM_DragWholeFigure)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(FixFrames);

void BM_FullPaint(benchmark::State& state) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)) / kStepsPerRound, RoundPoint::NextSlot);
  TKest2Win& window = bench.Window();
  const Real shift = 3 * window.GetView().UnitsPerPixel().x;
  const Point2 centre = window.GetView().Centre();
  const Real half = window.GetView().HalfSizes().x;
  int turn = 0;
  for (auto _ : state) FullPaint(window, {centre.x + (turn++ % 2 == 0 ? shift : 0), centre.y}, half);
  state.counters["steps"] = bench.Steps();
}
BENCHMARK(BM_FullPaint)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(FixFrames);

}  // namespace

QUELMAR_QT_BENCHMARK_MAIN()
