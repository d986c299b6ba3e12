// The special windows at display rate, on the Qt back end off screen: the Voronoi window repainting its 24 cells
// (the figure layer drawn whole, as after a change of the view), and a pan frame of the classical tessellation
// window (the view moved by one step, moved back by periods where it would leave the covered region, and the
// figure of some thousand tiles repainted). At display rate a frame takes at most 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/PlaneWindowBench.h"
#include "resources/CommandIds.h"
#include "special/tessellations/TKestTWin.h"
#include "special/voronoi/TKestVWin.h"

namespace {

template <class W>
std::unique_ptr<W> ShownWindow() {
  auto window = std::make_unique<W>(nullptr, "bench");
  window->readSettings = false;
  window->Create();
  window->SetFrame({20, 20, 1000, 700});
  window->Show();
  SettleQtEvents();
  return window;
}

void BM_VoronoiPaint24(benchmark::State& state) {
  std::unique_ptr<TKestVWin> window = ShownWindow<TKestVWin>();
  window->SetViewCentre(0, 0, 10);
  // 24 sites on a slightly shaken grid.
  for (int k = 0; k < VORONOI_SITE_LIMIT; ++k) {
    const Point2 site{-8 + 3.1L * (k % 6) + 0.3L * (k % 5), -6 + 3.7L * (k / 6) + 0.2L * (k % 3)};
    DevicePoint at;
    window->GetView().WorldToScreen(site, at);
    window->AddOrDeleteSite(at);
  }
  state.counters["sites"] = window->LiveSiteCount();
  for (auto _ : state) {
    window->InvalidateLayer(TKest10Win::kFigureLayer);
    window->RepaintNow();
    QApplication::processEvents();
  }
  window->Destroy();
  SettleQtEvents();
}
BENCHMARK(BM_VoronoiPaint24)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TilingPanFrame(benchmark::State& state) {
  std::unique_ptr<TKestTWin> window = ShownWindow<TKestTWin>();
  window->ExecuteCommand(CM_TILING_3_4_6_4);
  window->RepaintNow();
  state.counters["points"] = window->Points().LastPoint() + 1;
  state.counters["fills"] = static_cast<double>(window->Fills().size());
  for (auto _ : state) {
    window->ExecuteCommand(CM_PAN_RIGHT);
    window->RepaintNow();
    QApplication::processEvents();
  }
  window->Destroy();
  SettleQtEvents();
}
BENCHMARK(BM_TilingPanFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

QUELMAR_QT_BENCHMARK_MAIN()
