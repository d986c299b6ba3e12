/*
 * Turns pairs of measure values into graph points and curves. SweepGraphCurve hands the shared
 * trace walk an adapter, SweepWalk, which forwards driver changes and rebuilds to the caller's
 * host and gathers the points into pieces. The axis fitting and marker cycling work on their
 * arguments alone.
 */
#include "special/graph/GraphModel.h"

namespace {

constexpr Real kAxisMargin = 0.04L;

// The sweep as a trace walk: the traced "point" is the graph point, the paths are the curve's pieces.
class SweepWalk : public TraceHost {
 public:
  explicit SweepWalk(GraphSweepHost& host) : host_(host) {}
  GraphCurve curve;

  Real DriverValue(const TraceNode& node) override { return host_.DriverValue(node); }
  void SetDriverValue(const TraceNode& node, Real value) override { host_.SetDriverValue(node, value); }
  void RebuildFigure() override { host_.RebuildFigure(); }
  bool TracedPointVisible(const TraceNode&, Point2& position) override {
    const std::optional<Point2> point = host_.GraphPoint();
    // A point outside the view is reported like one that failed to evaluate, so both break the
    // curve in the same way.
    if (!point || !host_.InView(*point)) return false;
    position = *point;
    return true;
  }
  void StartPath(const Point2& position) override { curve.pieces.push_back({position}); }
  // Appends to the piece opened by StartPath, which must have come first: back() needs a piece to
  // exist.
  void ContinuePath(const Point2& position) override { curve.pieces.back().push_back(position); }
  void EndPath() override {}
  void DrawFigure(bool) override {}
  Poll PollStop() override {
    if (!host_.StopRequested()) return Poll::Continue;
    curve.stopped = true;
    return Poll::Stop;
  }

 private:
  GraphSweepHost& host_;
};

void FitAxis(const AnimationParameter& p, Real& low, Real& high) {
  // A parameter running from 0 to 10 gets the margin 0.4 and the axis from -0.4 to 10.4.
  const Real margin = kAxisMargin * (p.upper - p.lower);
  low = p.lower - margin;
  high = p.upper + margin;
}

}  // namespace

// Steps from -1 up to 5 and then back to -1.
int NextMarkerMode(int mode) { return mode + 1 > kLastMarkerMode ? kFirstMarkerMode : mode + 1; }

std::optional<Point2> GraphPointOf(const MeasureValue& value, const std::string& horizontal,
                                   const std::string& vertical) {
  const std::optional<Real> x = value(horizontal);
  if (!x) return std::nullopt;
  const std::optional<Real> y = value(vertical);
  if (!y) return std::nullopt;
  return Point2{*x, *y};
}

int ParameterOfText(const std::string& text) {
  int found = -1;
  for (int i = 0; i < ANIMATION_PARAMETER_COUNT; ++i) {
    if (text == AnimationParameterName(i)) found = i;
  }
  return found;
}

bool FitGraphAxes(const std::string& horizontal, const std::string& vertical, int k, int mode,
                  const AnimationParameters& parameters, WorldRect& view) {
  const int h = ParameterOfText(horizontal);
  const int v = ParameterOfText(vertical);
  bool fitted = false;
  // Testing h first matters: both h and k can be -1, and then h == k alone would index the
  // parameters with -1.
  if (h >= 0 && (mode == 1 || mode == 3 || h == k)) {
    FitAxis(parameters[h], view.xmin, view.xmax);
    fitted = true;
  }
  if (v >= 0 && (mode == 2 || mode == 3 || v == k)) {
    FitAxis(parameters[v], view.ymin, view.ymax);
    fitted = true;
  }
  return fitted;
}

GraphCurve SweepGraphCurve(const TraceNode& node, GraphSweepHost& host) {
  SweepWalk walk(host);
  // The graph point is walked as a locus, whatever the node's own mode.
  TraceNode locus = node;
  locus.mode = static_cast<int16_t>(TraceMode::PointLocus);
  TraceWalk(locus, walk);
  // The curve is a member of the local walk, so it is copied unless moved explicitly.
  return std::move(walk.curve);
}
