// A point dragged in a spherical window on the headless back end: a figure of 500 steps (free points on the front
// of the sphere, arcs and great circles between them, circles about them, points sliding on the circles), and at
// every frame the mouse moves the first free point a little, as the drag tool's move event does: the history is
// replayed, the stale layers repainted into the window's picture (the rim, 200 arcs and circles sampled with their
// visibility, the points and labels). The target is 16 ms per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/BenchProgramFolders.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "sphere/TKestSMWin.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kFreePoints = 100;

Point3 Unit(Point3 p) {
  Normalize3(p);
  return p;
}

class SphereScene {
 public:
  SphereScene() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TKestSMWin>(nullptr, "sfera");
    window_->readSettings = false;
    window_->Create();
    window_->SetFrame({0, 0, kWidth, kHeight});
    window_->Show();
    const Point3 eye = Unit({6, 8, 5});
    Point3 u;
    Point3 w;
    PerpBasis3(eye, u, w, true);
    // 100 free points on a spiral over the front of the sphere.
    for (int i = 0; i < kFreePoints; ++i) {
      const Real t = 0.35L * i;
      const Real r = 0.8L * i / kFreePoints;
      Add(Unit(eye + u * (r * std::cos(t)) + w * (r * std::sin(t))));
    }
    // 100 arcs, 100 great circles, 100 circles and 100 points sliding on the circles.
    for (int i = 0; i < kFreePoints; ++i) {
      const short a = static_cast<short>(i);
      const short b = static_cast<short>((i + 1) % kFreePoints);
      const short c = static_cast<short>((i + 7) % kFreePoints);
      Run(STEP_SEGMENTS, {a, b, -1});
      Run(STEP_LINES, {a, c, -1});
      Run(STEP_CIRCLE_CENTRE_POINT, {a, b, -1});
    }
    for (int i = 0; i < kFreePoints; ++i) {
      window_->Points().Definition(window_->Points().LastPoint() + 1).parameter = 0.37L;
      Run(STEP_MOVABLE_POINT_ON_CIRCLE, {static_cast<short>(i), static_cast<short>((i + 1) % kFreePoints),
                                         static_cast<short>(i)});
    }
    window_->SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
    window_->RepaintNow();
  }
  ~SphereScene() {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }
  SphereScene(const SphereScene&) = delete;
  SphereScene& operator=(const SphereScene&) = delete;

  TKestSMWin& Window() { return *window_; }
  std::size_t Steps() const { return window_->History().DoneList().size(); }

  DevicePoint PixelOf(const Point3& p) const {
    int32_t x = 0;
    int32_t y = 0;
    window_->ProjectToPixel(p, x, y);
    return {x, y};
  }

 private:
  void Add(const Point3& p) {
    SphereFigure& figure = window_->Sphere();
    figure.SetPosition(figure.Points().LastPoint() + 1, p);
    Run(STEP_FREE_POINT, {-1});
  }
  void Run(StepCode code, std::initializer_list<short> operands) {
    ConstructionStep step;
    NewConstructionStep(step, code);
    int k = 0;
    for (short value : operands) step.operands[k++] = value;
    window_->Figure().ExecuteNewStep(step);
  }

  BenchProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestSMWin> window_;
};

MouseEvent At(MouseAction action, DevicePoint pixel, MouseButton button) {
  MouseEvent event;
  event.action = action;
  event.x = pixel.x;
  event.y = pixel.y;
  event.button = button;
  return event;
}

// One frame, apart so that a profiler can be told to count only frames.
[[gnu::noinline]] void DragFrame(TKestSMWin& window, DevicePoint pixel) {
  window.OnMouseMove(At(MouseAction::Move, pixel, MouseButton::None));
}

void BM_SphereDragFrame(benchmark::State& state) {
  SphereScene scene;
  TKestSMWin& window = scene.Window();
  const DevicePoint start = scene.PixelOf(window.Sphere().Position(0));
  window.OnMouseDown(At(MouseAction::Press, start, MouseButton::Left));
  int frame = 0;
  for (auto _ : state) {
    const double angle = 0.05 * frame++;
    DragFrame(window, {start.x + static_cast<int>(std::lround(20 * std::cos(angle))),
                       start.y + static_cast<int>(std::lround(20 * std::sin(angle)))});
  }
  window.OnMouseUp(At(MouseAction::Release, start, MouseButton::Left));
  state.counters["steps"] = static_cast<double>(scene.Steps());
}
BENCHMARK(BM_SphereDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
