// One step of a parameter slider in a plane figure window on the Qt back end, off screen: the bar of "#" moves one
// position, the figure's whole history is replayed with the new value, and the window repaints its figure and its
// points into its picture and shows it, as a drag of the bar does at each position. A figure of about 1,000 steps;
// the argument is the number of steps.
#include <benchmark/benchmark.h>

#include "bench/PlaneWindowBench.h"
#include "figwin/TSlideDlg.h"

namespace {

[[gnu::noinline]] void SliderStep(TSlideDlg& slider, int position) {
  slider.TrackParameterSlider(position);
  QApplication::processEvents();
}

void BM_SliderStep(benchmark::State& state) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)) / kStepsPerRound, RoundPoint::NextSlot);
  TKest2Win& window = bench.Window();
  TSlideDlg* slider = window.OpenParameterSlider(PARAM_HASH);
  if (slider == nullptr) {
    state.SkipWithError("the slider dialog could not be made");
    return;
  }
  SettleQtEvents();
  int position = 0;
  for (auto _ : state) {
    SliderStep(*slider, position);
    position = (position + 1) % (window.sliderScale.steps + 1);
  }
  state.counters["steps"] = bench.Steps();
  state.counters["points"] = window.Points().LastPoint() + 1;
}
BENCHMARK(BM_SliderStep)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

QUELMAR_QT_BENCHMARK_MAIN()
