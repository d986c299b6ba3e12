#include "figwin/TraceDrawing.h"

#include <algorithm>

#include "docwin/Palette.h"

namespace {

class WindowTraceHost : public TraceHost {
 public:
  WindowTraceHost(PointLayer& layer, FigureModel& figure, Canvas& canvas, const TraceNode& node,
                  const TraceDrawingHooks& hooks)
      : layer_(layer), figure_(figure), canvas_(canvas), hooks_(hooks) {
    canvas_.SaveState();
    if (node.mode == static_cast<int16_t>(TraceMode::PointLocus)) {
      const auto colour = static_cast<int16_t>(std::min<int>(node.colour, kPaletteColorCount - 1));
      const int width = std::max<int>(1, node.width);
      canvas_.SetPen({layer_.window.CreateScaledPen(PaletteColor(colour), width, PenStyle::Solid),
                      PenSpec{colour, static_cast<int16_t>(width), 0}});
    }
  }
  ~WindowTraceHost() override { canvas_.RestoreState(); }
  WindowTraceHost(const WindowTraceHost&) = delete;
  WindowTraceHost& operator=(const WindowTraceHost&) = delete;

  Real DriverValue(const TraceNode& node) override {
    if (node.driverKind == kTraceDriverAnimationParameter) return figure_.Evaluator().Parameters()[node.driver].value;
    return figure_.Points().Definition(node.driver).parameter;
  }
  void SetDriverValue(const TraceNode& node, Real value) override {
    if (node.driverKind == kTraceDriverAnimationParameter) {
      figure_.Evaluator().Parameters()[node.driver].value = value;
    } else {
      figure_.Points().Definition(node.driver).parameter = value;
    }
  }
  void RebuildFigure() override { figure_.RebuildFigure(nullptr); }
  bool TracedPointVisible(const TraceNode& node, Point2& position) override {
    const PointArrays& arrays = figure_.Points().Arrays();
    const int i = node.tracedPoint;
    if (!figure_.Points().PointExists(i) || arrays.plane == nullptr || i >= arrays.planeCount) return false;
    position = arrays.plane[i];
    if (!layer_.window.GetView().InView(position)) return false;
    return !hooks_.pointVisible || hooks_.pointVisible(i);
  }
  void StartPath(const Point2& position) override { canvas_.BeginPolyline(position); }
  void ContinuePath(const Point2& position) override { canvas_.PolylineTo(position); }
  void EndPath() override { canvas_.EndPolyline(); }
  void DrawFigure(bool withPoints) override {
    if (hooks_.drawFigure) hooks_.drawFigure(canvas_, withPoints);
  }
  Poll PollStop() override { return hooks_.pollStop ? hooks_.pollStop() : Poll::Continue; }

 private:
  PointLayer& layer_;
  FigureModel& figure_;
  Canvas& canvas_;
  const TraceDrawingHooks& hooks_;
};

bool DriverExists(const FigureModel& figure, const TraceNode& node) {
  if (node.driverKind == kTraceDriverAnimationParameter) {
    return node.driver >= 0 && node.driver < ANIMATION_PARAMETER_COUNT;
  }
  return figure.Points().InTable(node.driver);
}

}  // namespace

bool DrawTrace(PointLayer& layer, FigureModel& figure, Canvas& canvas, const TraceNode& node,
               const TraceDrawingHooks& hooks, TraceOutcome* outcome) {
  // A trace read from a file may name a driver the figure does not have: it draws nothing.
  if (!DriverExists(figure, node)) {
    if (outcome) *outcome = TraceOutcome::Completed;
    return false;
  }
  WindowTraceHost host(layer, figure, canvas, node, hooks);
  const TraceOutcome result = TraceWalk(node, host);
  if (outcome) *outcome = result;
  return result != TraceOutcome::Completed;
}

bool DrawTraceList(PointLayer& layer, FigureModel& figure, Canvas& canvas, const TraceList& traces,
                   const TraceDrawingHooks& hooks) {
  for (const TraceNode& node : traces) {
    if (DrawTrace(layer, figure, canvas, node, hooks)) return true;
  }
  return false;
}
