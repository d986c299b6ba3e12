// The figure picture of a space window on the headless back end, painted into a 1000 by 800 pixel bitmap as the
// window's figure layer is: the points projected, the visibility snapshot taken, the faces and edges painted in
// the display mode (argument: 1 hidden lines dotted, 0 coloured, 4 coloured and dotted, 2 hidden lines shown).
// BM_LibrarySolid: the library solid whose face count is nearest 100. BM_TwentySolids: 20 copies of the largest
// library solid of at most 50 faces side by side, about 1,000 faces. The target is 16 ms per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "bench/BenchProgramFolders.h"
#include "draw/DeviceCanvas.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "space/SpacePainter.h"
#include "space/TKestRMWin.h"
#include "space/solids/SolidFromTable.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;

const PolyhedronTable& TableNearest(int faces, bool atMost) {
  const PolyhedronTable* best = &kPolyhedronTables[0];
  for (int i = 0; i < kPolyhedronTableCount; ++i) {
    const PolyhedronTable& t = kPolyhedronTables[i];
    const int n = LibraryFaceCount(t);
    if (atMost && n > faces) continue;
    const int have = LibraryFaceCount(*best);
    if ((atMost && have > faces) || std::abs(n - faces) < std::abs(have - faces)) best = &t;
  }
  return *best;
}

class SpaceScene {
 public:
  SpaceScene(const PolyhedronTable& table, int copies) {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TKestRMWin>(nullptr, "prostor");
    window_->Create();
    window_->SetFrame({0, 0, kWidth, kHeight});
    window_->Show();
    SpaceFigure& figure = window_->Space();
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(copies))));
    for (int c = 0; c < copies; ++c) {
      const Point3 at{static_cast<Real>(4 * (c % side)), static_cast<Real>(4 * (c / side)), 0};
      const LibrarySolid solid = SolidFromTable(table, 1, false, at);
      const int first = figure.Points().LastPoint() + 1;
      for (const Point3& p : solid.points) figure.Points().AddSpacePoint(p, static_cast<short>(c + 1), -1);
      for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        short vertices[FACE_MAX_VERTICES];
        const std::vector<int>& face = solid.faces[f];
        for (std::size_t k = 0; k < face.size(); ++k) vertices[k] = static_cast<short>(first + face[k]);
        figure.AddFace(static_cast<int>(face.size()), vertices, solid.faceColours[f]);
      }
    }
    figure.SetSolidGroupCounter(static_cast<short>(copies));
    window_->FitViewToFigure(0);
  }
  ~SpaceScene() {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  // One frame of the figure layer.
  void Frame(Bitmap& target) {
    RecordingDeviceContext dc(RecordingDeviceContext::DefaultCaps(), &target);
    DeviceCanvas canvas(dc, window_->GetView());
    window_->ProjectAllPoints(-1);
    window_->PrepareVisibility();
    SpacePainter(*window_, canvas).PaintFigureLayer();
  }
  TKestRMWin& Window() { return *window_; }

 private:
  BenchProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestRMWin> window_;
};

void Run(benchmark::State& state, SpaceScene& scene) {
  scene.Window().RenderSettings().displayMode = static_cast<int16_t>(state.range(0));
  Bitmap target(kWidth, kHeight);
  for (auto _ : state) scene.Frame(target);
  state.counters["faces"] = scene.Window().Space().LastFace() + 1;
  state.counters["edges"] = scene.Window().Space().LastEdge() + 1;
}

void BM_LibrarySolid(benchmark::State& state) {
  SpaceScene scene(TableNearest(100, false), 1);
  Run(state, scene);
}
BENCHMARK(BM_LibrarySolid)->Arg(1)->Arg(0)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TwentySolids(benchmark::State& state) {
  SpaceScene scene(TableNearest(50, true), 20);
  Run(state, scene);
}
BENCHMARK(BM_TwentySolids)->Arg(1)->Arg(0)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
