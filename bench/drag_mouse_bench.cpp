// A free point dragged with the mouse in a plane figure window on the Qt back end, off screen: the drag tool is
// pressed on the point on which the figure's first round depends, and every frame is one mouse move delivered to
// the window as the back end delivers it (the window's drag follows the move: the point takes the mouse's place,
// the whole history is replayed, the stale layers are repainted into the window's picture and Qt shows it).
// Figures of about 1,000 and 5,000 steps; the argument is the number of steps. The first moves (they paint whole
// and find what the drag leaves unchanged) run before the timed ones.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/PlaneWindowBench.h"
#include "resources/CommandIds.h"

namespace {

constexpr int kFirstMoves = 3;

MouseEvent MouseAt(TKest2Win& window, Point2 world, MouseAction action) {
  MouseEvent event;
  event.action = action;
  event.x = window.GetView().WorldToScreenX(world.x);
  event.y = window.GetView().WorldToScreenY(world.y);
  event.button = action == MouseAction::Move ? MouseButton::None : MouseButton::Left;
  event.keys = action == MouseAction::Release ? uint8_t{0} : static_cast<uint8_t>(kMouseKeyLeft);
  return event;
}

[[gnu::noinline]] void MouseMoveFrame(TKest2Win& window, Point2 where) {
  window.DeliverMouse(MouseAt(window, where, MouseAction::Move));
  QApplication::processEvents();
}

void BM_MouseDragFrame(benchmark::State& state) {
  BenchPlaneWindow bench(static_cast<int>(state.range(0)) / kStepsPerRound, RoundPoint::NextSlot);
  TKest2Win& window = bench.Window();
  window.SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
  const Point2 start = window.Points().Arrays().plane[0];
  window.DeliverMouse(MouseAt(window, start, MouseAction::Press));
  if (!window.MouseGestureUnderWay()) {
    state.SkipWithError("the press found no point to drag");
    return;
  }
  int frame = 1;
  // A circle of one unit about the point's first place, a pixel or more per move.
  const auto along = [&start](int k) {
    const Real angle = 0.05L * k;
    return Point2{start.x + std::cos(angle) - 1, start.y + std::sin(angle)};
  };
  for (int k = 0; k < kFirstMoves; ++k) MouseMoveFrame(window, along(frame++));
  for (auto _ : state) MouseMoveFrame(window, along(frame++));
  window.DeliverMouse(MouseAt(window, along(frame), MouseAction::Release));
  QApplication::processEvents();
  state.counters["steps"] = bench.Steps();
  state.counters["points"] = window.Points().LastPoint() + 1;
}
BENCHMARK(BM_MouseDragFrame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

QUELMAR_QT_BENCHMARK_MAIN()
