#include "figwin/TraceDrawing.h"

#include <algorithm>
#include <vector>

#include "docwin/Palette.h"

namespace {

constexpr int kSvgSpareVertices = 10;

class WindowTraceHost : public TraceHost {
 public:
  WindowTraceHost(PointLayer& layer, FigureModel& figure, DeviceContext& dc, const TraceNode& node,
                  const TraceDrawingHooks& hooks)
      : layer_(layer), figure_(figure), dc_(dc), hooks_(hooks) {
    if (node.mode == static_cast<int16_t>(TraceMode::PointLocus)) {
      colour_ = PaletteColor(std::min<int>(node.colour, kPaletteColorCount - 1));
      width_ = std::max<int>(1, node.width);
      dc_.SaveState();
      dc_.SetPen(layer_.window.CreateScaledPen(colour_, width_, PenStyle::Solid));
      penSet_ = true;
      if (layer_.window.SvgActive()) svgPoints_.reserve(static_cast<std::size_t>(TraceValueCount(node)) + kSvgSpareVertices);
    }
  }
  ~WindowTraceHost() override {
    if (penSet_) dc_.RestoreState();
  }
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
  void StartPath(const Point2& position) override {
    last_ = position;
    if (layer_.window.PictexActive()) {
      layer_.window.Pictex()->BeginPolyline();
      layer_.window.Pictex()->AddPolylinePoint(position);
    } else if (layer_.window.SvgActive()) {
      svgPoints_.clear();
      AddSvgPoint(position);
    }
  }
  void ContinuePath(const Point2& position) override {
    if (layer_.window.PictexActive()) {
      layer_.window.Pictex()->AddPolylinePoint(position);
    } else if (layer_.window.SvgActive()) {
      AddSvgPoint(position);
    } else {
      layer_.window.DrawClippedSegment(dc_, last_, position, true);
    }
    last_ = position;
  }
  void EndPath() override {
    if (layer_.window.PictexActive()) {
      layer_.window.Pictex()->EndPolyline();
    } else if (layer_.window.SvgActive() && !svgPoints_.empty()) {
      int lastIndex = static_cast<int>(svgPoints_.size()) - 1;
      layer_.window.Svg()->WritePolyline(svgPoints_.data(), lastIndex, colour_, width_);
      svgPoints_.clear();
    }
  }
  void DrawFigure(bool withPoints) override {
    if (hooks_.drawFigure) hooks_.drawFigure(dc_, withPoints);
  }
  Poll PollStop() override { return hooks_.pollStop ? hooks_.pollStop() : Poll::Continue; }

 private:
  void AddSvgPoint(const Point2& position) {
    DevicePoint p;
    layer_.window.GetView().WorldToScreen(position, p);
    svgPoints_.push_back(p);
  }

  PointLayer& layer_;
  FigureModel& figure_;
  DeviceContext& dc_;
  const TraceDrawingHooks& hooks_;
  ColorRef colour_ = 0;
  int width_ = 1;
  bool penSet_ = false;
  Point2 last_;
  std::vector<DevicePoint> svgPoints_;
};

bool DriverExists(const FigureModel& figure, const TraceNode& node) {
  if (node.driverKind == kTraceDriverAnimationParameter) {
    return node.driver >= 0 && node.driver < ANIMATION_PARAMETER_COUNT;
  }
  return figure.Points().InTable(node.driver);
}

}  // namespace

bool DrawTrace(PointLayer& layer, FigureModel& figure, DeviceContext& dc, const TraceNode& node,
               const TraceDrawingHooks& hooks, TraceOutcome* outcome) {
  // A trace read from a file may name a driver the figure does not have: it draws nothing.
  if (!DriverExists(figure, node)) {
    if (outcome) *outcome = TraceOutcome::Completed;
    return false;
  }
  WindowTraceHost host(layer, figure, dc, node, hooks);
  const TraceOutcome result = TraceWalk(node, host);
  if (outcome) *outcome = result;
  return result != TraceOutcome::Completed;
}

bool DrawTraceList(PointLayer& layer, FigureModel& figure, DeviceContext& dc, const TraceList& traces,
                   const TraceDrawingHooks& hooks) {
  for (const TraceNode& node : traces) {
    if (DrawTrace(layer, figure, dc, node, hooks)) return true;
  }
  return false;
}
