// Repaints of figure windows on the Qt back end, off screen, each beside the figure paint it shows, in the same run:
//   BM_SpaceRepaint/scene/mode   the whole figure of a space window moved by a few pixels and back in turns, and the
//                                window repainted at once (the layers rebuilt, the picture shown by Qt), as after
//                                an edit that changes every face and edge: the repaint a user waits for, with
//                                nothing of the last picture to keep but the axes;
//   BM_SpaceTurnStep/scene/mode  one step of the eye turned about the scene (the background, the figure and the
//                                overlay repainted and shown), as the turn keys do;
//   BM_SpaceFigurePaint/scene/mode, the floor: the same window's figure and overlay painted onto one picture of the
//                                drawing area's size, nothing else;
//   BM_PlaneRepaint/steps, BM_PlaneFigurePaint/steps: the figure layer of a plane figure window of about 1,000
//                                steps marked stale with nothing changed (the layers are left as they are), beside
//                                its figure paint;
//   BM_PlaneRepaintAfterPan/steps: the same window's view panned by a few pixels and back in turns, as the pan
//                                keys do, and the paint that follows (every layer painted anew) shown by Qt.
// Scenes: 0 one cube, 1 the first 40 library solids side by side. Modes: 0 coloured, 1 hidden lines dotted,
// 3 shaded. The goal: a repaint within 1.5 times the figure paint it shows.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/PlaneWindowBench.h"
#include "bench/SpaceBenchScenes.h"
#include "draw/DeviceCanvas.h"
#include "space/TKestRMWin.h"

namespace {

constexpr int kSolidsInRow = 7;
constexpr int kFortySolids = 40;

// A shown space window of library solids, 1000 by 700 pixels outside, on the whole scene.
class QtSpaceWindow {
 public:
  QtSpaceWindow(int scene, int mode) : window_(std::make_unique<TKestRMWin>(nullptr, "prostor")) {
    window_->Create();
    window_->SetFrame({20, 20, 1000, 700});
    window_->Show();
    SettleQtEvents();
    // A new window takes the render settings the last one closed with: a scene of non-convex solids would leave
    // the next cube painted as if it were not convex (the slower hidden-surface path), and its repaint and figure
    // paint would then be timed on different paths. Each scene sets what its solids need.
    window_->RenderSettings().assumedConvexity = true;
    // The first solid by its step, so that the window has a history to paint; the others straight into the
    // figure's tables beside it.
    AddSolid(scene == 0 ? FirstTable(6, true) : kPolyhedronTables[0]);
    for (int i = 1; scene != 0 && i < kFortySolids && i < kPolyhedronTableCount; ++i) {
      const Point3 at{Real{5} * (i % kSolidsInRow), Real{5} * (i / kSolidsInRow), 0};
      AddLibrarySolid(window_->Space(), kPolyhedronTables[i], at);
      if (!IsConvexLibraryCode(kPolyhedronTables[i].stepCode)) window_->RenderSettings().assumedConvexity = false;
    }
    window_->RenderSettings().displayMode = static_cast<int16_t>(mode);
    window_->FitViewToFigure(0);
    window_->ProjectAllPoints(-1);
    window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
    window_->RepaintNow();
    SettleQtEvents();
  }
  ~QtSpaceWindow() {
    window_->Destroy();
    SettleQtEvents();
  }
  QtSpaceWindow(const QtSpaceWindow&) = delete;
  QtSpaceWindow& operator=(const QtSpaceWindow&) = delete;

  TKestRMWin& Window() { return *window_; }

  // Every point of the figure moved along x by `pixels` of the view's units.
  void MoveFigure(int pixels) {
    SpaceFigure& figure = window_->Space();
    const Real dx = pixels * window_->GetView().UnitsPerPixel().x;
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
      const Point3 p = figure.Position(i);
      figure.SetPosition(i, {p.x + dx, p.y, p.z});
    }
  }

 private:
  // The library solid of the table, edge 1, where the window puts a new solid.
  void AddSolid(const PolyhedronTable& table) {
    window_->DrawLibraryPolyhedron(table.stepCode, "1", -1, table.variant, -1);
  }

  std::unique_ptr<TKestRMWin> window_;
};

// The figure and the overlay of the window painted onto a picture of its drawing area, as the layers hold them.
template <typename WindowType>
void PaintFigureOnce(WindowType& window, Bitmap& picture) {
  std::unique_ptr<DeviceContext> dc = CurrentBackend().CreateBitmapContext(picture);
  DeviceCanvas canvas(*dc, window.GetView());
  window.PaintFigureLayer(canvas);
  window.PaintOverlay(canvas, TKest10Win::kAllOverlay);
}

template <typename WindowType>
void FigurePaint(benchmark::State& state, WindowType& window) {
  Bitmap picture(window.PictureWidth(), window.PictureHeight());
  for (auto _ : state) {
    PaintFigureOnce(window, picture);
    benchmark::DoNotOptimize(picture.Data());
  }
  state.counters["pixels"] = static_cast<double>(picture.Width()) * picture.Height();
}

[[gnu::noinline]] void Repaint(TKest10Win& window) {
  window.InvalidateLayer(TKest10Win::kFigureLayer);
  window.RepaintNow();
  QApplication::processEvents();
}

void BM_SpaceRepaint(benchmark::State& state) {
  QtSpaceWindow scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  int turn = 0;
  for (auto _ : state) {
    scene.MoveFigure(turn++ % 2 == 0 ? 3 : -3);
    Repaint(scene.Window());
  }
  state.counters["faces"] = scene.Window().Space().LastFace() + 1;
}

void BM_SpaceTurnStep(benchmark::State& state) {
  QtSpaceWindow scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TKestRMWin& window = scene.Window();
  const Real step = window.Camera().rotationStep;
  int turn = 0;
  for (auto _ : state) {
    // To and fro, so that the scene stays in view however long the run.
    window.TurnEye((turn++ / 4) % 2 == 0 ? step : -step);
    QApplication::processEvents();
  }
  state.counters["faces"] = window.Space().LastFace() + 1;
}

void BM_SpaceFigurePaint(benchmark::State& state) {
  QtSpaceWindow scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  FigurePaint(state, scene.Window());
}

void SpaceCases(benchmark::internal::Benchmark* b) {
  for (const int scene : {0, 1}) {
    for (const int mode : {DISPLAY_COLOURED, DISPLAY_HIDDEN_DOTTED, DISPLAY_SHADED}) b->Args({scene, mode});
  }
}
BENCHMARK(BM_SpaceRepaint)->Apply(SpaceCases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpaceFigurePaint)->Apply(SpaceCases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpaceTurnStep)->Args({0, DISPLAY_SHADED})->Args({1, DISPLAY_SHADED})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlaneRepaint(benchmark::State& state) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)) / kStepsPerRound, RoundPoint::NextSlot);
  for (auto _ : state) Repaint(bench.Window());
  state.counters["steps"] = bench.Steps();
}

void BM_PlaneRepaintAfterPan(benchmark::State& state) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)) / kStepsPerRound, RoundPoint::NextSlot);
  TKest2Win& window = bench.Window();
  const Real shift = 3 * window.GetView().UnitsPerPixel().x;
  const Point2 centre = window.GetView().Centre();
  const Real half = window.GetView().HalfSizes().x;
  int turn = 0;
  for (auto _ : state) {
    window.SetViewCentre(centre.x + (turn++ % 2 == 0 ? shift : 0), centre.y, half);
    QApplication::processEvents();
  }
  state.counters["steps"] = bench.Steps();
}

void BM_PlaneFigurePaint(benchmark::State& state) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)) / kStepsPerRound, RoundPoint::NextSlot);
  FigurePaint(state, bench.Window());
  state.counters["steps"] = bench.Steps();
}
BENCHMARK(BM_PlaneRepaint)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlaneRepaintAfterPan)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlaneFigurePaint)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

QUELMAR_QT_BENCHMARK_MAIN()
