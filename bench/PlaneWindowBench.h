#pragma once
// Plane figure windows on the Qt back end, off screen, for the benchmarks that paint: the window draws into its
// picture through the same Qt raster surface as on screen. The program's folders are a fresh temporary folder, so
// no user setting is read or written. A benchmark program that includes this defines its main with
// QUELMAR_QT_BENCHMARK_MAIN().
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <QApplication>

#include "bench/BenchProgramFolders.h"
#include "bench/FigureRounds.h"
#include "plane/TKest2Win.h"
#include "platform/qt/QtBackend.h"

inline void SettleQtEvents() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A shown plane window of `rounds` figure rounds, 1000 by 700 pixels, on a view that shows the whole figure.
class BenchPlaneWindow {
 public:
  BenchPlaneWindow(int rounds, RoundPoint how) : window_(std::make_unique<TKest2Win>(nullptr, "lik", 0)) {
    window_->Create();
    window_->SetFrame({20, 20, 1000, 700});
    window_->Show();
    SettleQtEvents();
    BuildFigureRounds(window_->Figure(), rounds, how);
    window_->SetViewCentre(0, 0, 16);
    window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
    window_->RepaintNow();
    SettleQtEvents();
  }
  ~BenchPlaneWindow() {
    window_->Destroy();
    SettleQtEvents();
  }
  BenchPlaneWindow(const BenchPlaneWindow&) = delete;
  BenchPlaneWindow& operator=(const BenchPlaneWindow&) = delete;

  TKest2Win& Window() { return *window_; }
  int Steps() const { return static_cast<int>(window_->History().DoneList().size()); }

 private:
  std::unique_ptr<TKest2Win> window_;
};

// Qt's off-screen platform unless another is asked for, then the back end for the whole run.
inline int RunQtBenchmarks(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  BenchProgramFolders folders;
  QtBackend backend(argc, argv);
  SetCurrentBackend(&backend);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SetCurrentBackend(nullptr);
  return 0;
}

#define QUELMAR_QT_BENCHMARK_MAIN() \
  int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
