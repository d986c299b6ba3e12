/*
 * Runs a trace's walk against a figure and sends what it draws either straight to a canvas or into
 * a record. A host class answers the walk's requests: it reads and sets the driver, rebuilds the
 * figure, locates the traced point and says whether to stop. Its two subclasses differ in where
 * the drawing goes. DrawTrace and WalkKeptTrace both check that the driver exists before they
 * build a host, because the driver's value is then looked up without a check.
 */
#include "figwin/TraceDrawing.h"

#include <algorithm>

#include "docwin/Palette.h"

// The result is a reference into the figure itself, so the same lookup serves for reading the
// driver and for setting it. A kind other than the animation parameter is taken as a point.
Real& TraceDriverValue(FigureModel& figure, const TraceNode& node) {
  if (node.driverKind == kTraceDriverAnimationParameter) return figure.Evaluator().Parameters()[node.driver].value;
  return figure.Points().Definition(node.driver).parameter;
}

namespace {

// What every trace host asks of the figure: its driver, its rebuild and where the traced point is.
class FigureTraceHost : public TraceHost {
 public:
  FigureTraceHost(PointLayer& layer, FigureModel& figure, const TraceDrawingHooks& hooks)
      : layer_(layer), figure_(figure), hooks_(hooks) {}

  Real DriverValue(const TraceNode& node) override { return TraceDriverValue(figure_, node); }
  void SetDriverValue(const TraceNode& node, Real value) override { TraceDriverValue(figure_, node) = value; }
  void RebuildFigure() override { figure_.RebuildFigure(nullptr); }
  bool TracedPointVisible(const TraceNode& node, Point2& position) override {
    const PointArrays& arrays = figure_.Points().Arrays();
    const int i = node.tracedPoint;
    // These tests must come before the read of plane[i]: a point without a plane position counts
    // as not visible.
    if (!figure_.Points().PointExists(i) || arrays.plane == nullptr || i >= arrays.planeCount) return false;
    position = arrays.plane[i];
    if (!layer_.window.GetView().InView(position)) return false;
    // Without a hook a point inside the view is visible.
    return !hooks_.pointVisible || hooks_.pointVisible(i);
  }
  Poll PollStop() override { return hooks_.pollStop ? hooks_.pollStop() : Poll::Continue; }

 protected:
  // The locus pen: the trace's colour, its width (at least 1).
  CanvasPen LocusPen(const TraceNode& node) const {
    // A colour beyond the palette takes its last entry and a width of 0 becomes 1. The device pen
    // and its spec are built from the same corrected values, so they agree.
    const auto colour = static_cast<int16_t>(std::min<int>(node.colour, kPaletteColorCount - 1));
    const int width = std::max<int>(1, node.width);
    return {layer_.window.CreateScaledPen(PaletteColor(colour), width, PenStyle::Solid),
            PenSpec{colour, static_cast<int16_t>(width), 0}};
  }

  PointLayer& layer_;
  FigureModel& figure_;
  // Held by reference, so the hooks must outlive the host; the hosts here live for one call.
  const TraceDrawingHooks& hooks_;
};

// Draws the trace straight on a canvas.
class WindowTraceHost : public FigureTraceHost {
 public:
  WindowTraceHost(PointLayer& layer, FigureModel& figure, Canvas& canvas, const TraceNode& node,
                  const TraceDrawingHooks& hooks)
      : FigureTraceHost(layer, figure, hooks), canvas_(canvas) {
    // The destructor undoes this, so the locus pen set below lasts only as long as the host. The
    // other modes leave the pen to the drawFigure hook.
    canvas_.SaveState();
    if (node.mode == static_cast<int16_t>(TraceMode::PointLocus)) canvas_.SetPen(LocusPen(node));
  }
  ~WindowTraceHost() override { canvas_.RestoreState(); }
  // A copy would restore the canvas state a second time.
  WindowTraceHost(const WindowTraceHost&) = delete;
  WindowTraceHost& operator=(const WindowTraceHost&) = delete;

  void StartPath(const Point2& position) override { canvas_.BeginPolyline(position); }
  void ContinuePath(const Point2& position) override { canvas_.PolylineTo(position); }
  void EndPath() override { canvas_.EndPolyline(); }
  void DrawFigure(bool withPoints) override {
    if (hooks_.drawFigure) hooks_.drawFigure(canvas_, withPoints);
  }

 private:
  Canvas& canvas_;
};

// Keeps what the trace draws in a record: the locus as its points, the whole-figure modes through a recording
// canvas. A full record stops the walk.
class KeptTraceHost : public FigureTraceHost {
 public:
  // The pen is made in each mode, though only StartPath uses it. LocusPen reads the base's layer,
  // which is already set when pen_ is initialised.
  KeptTraceHost(PointLayer& layer, FigureModel& figure, TraceRecordingCanvas& recorder, TraceDrawingRecord& record,
                const TraceNode& node, const TraceDrawingHooks& hooks)
      : FigureTraceHost(layer, figure, hooks), recorder_(recorder), record_(record), pen_(LocusPen(node)) {}

  void StartPath(const Point2& position) override { record_.BeginLocus(pen_, position); }
  void ContinuePath(const Point2& position) override { record_.LocusTo(position); }
  // Nothing to close: the record counts each point as it comes, and the next StartPath opens a new
  // primitive.
  void EndPath() override {}
  void DrawFigure(bool withPoints) override {
    if (!hooks_.drawFigure) return;
    // Keeps pen and brush changes of one step's drawing from carrying over into the next.
    CanvasStateScope scope(recorder_);
    hooks_.drawFigure(recorder_, withPoints);
  }
  Poll PollStop() override { return record_.Full() ? Poll::Stop : FigureTraceHost::PollStop(); }

 private:
  TraceRecordingCanvas& recorder_;
  TraceDrawingRecord& record_;
  CanvasPen pen_;
};

// Splits on the kind just as TraceDriverValue does, so the driver is checked against the table
// that function will index.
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
    // Reported as completed, so DrawTraceList goes on to the traces after this one.
    if (outcome) *outcome = TraceOutcome::Completed;
    return false;
  }
  WindowTraceHost host(layer, figure, canvas, node, hooks);
  const TraceOutcome result = TraceWalk(node, host);
  if (outcome) *outcome = result;
  // Any result but Completed counts as a stop and ends the list in DrawTraceList.
  return result != TraceOutcome::Completed;
}

bool DrawTraceList(PointLayer& layer, FigureModel& figure, Canvas& canvas, const TraceList& traces,
                   const TraceDrawingHooks& hooks) {
  for (const TraceNode& node : traces) {
    if (DrawTrace(layer, figure, canvas, node, hooks)) return true;
  }
  return false;
}

// The host is built anew for each slice, so what must last between slices lies in the walker and
// the record, including a locus that is still open.
TraceWalker::Result WalkKeptTrace(PointLayer& layer, FigureModel& figure, TraceRecordingCanvas& recorder,
                                  TraceDrawingRecord& record, TraceWalker& walker, const TraceDrawingHooks& hooks,
                                  const std::function<bool()>& sliceOver) {
  if (!DriverExists(figure, walker.Node())) return TraceWalker::Result::Completed;
  KeptTraceHost host(layer, figure, recorder, record, walker.Node(), hooks);
  return walker.Run(host, sliceOver);
}
