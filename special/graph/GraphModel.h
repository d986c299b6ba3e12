#pragma once
// The graph window's arithmetic: the point of two measures, the marker modes, the axes fitted to animation
// parameters, and the curve swept over a driver, broken where a step cannot be evaluated or leaves the view.
// Pure computation, free of windows: the figure's evaluation and rebuild come from the caller.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draw/View.h"
#include "figure/AnimationParameters.h"
#include "figure/Traces.h"
#include "kernel/Point.h"

// The marker modes: -1 trail dots only; 0 a small cross; 1 a disc; 2 dashed drop lines; 3 dashed drop lines and a
// disc; 4 dashed drop lines and the values; 5 dashed drop lines, a disc and the values.
inline constexpr int kFirstMarkerMode = -1;
inline constexpr int kLastMarkerMode = 5;
int NextMarkerMode(int mode);

// Evaluates one measure text: its value, or nothing when it cannot be evaluated.
using MeasureValue = std::function<std::optional<Real>(const std::string& text)>;

// The point (horizontal value, vertical value); nothing unless both evaluate. The vertical text is not evaluated
// when the horizontal one fails.
std::optional<Point2> GraphPointOf(const MeasureValue& value, const std::string& horizontal,
                                   const std::string& vertical);

// The animation parameter a variable's text names exactly ("#", "$", "@", "&", "%", "?", "[t]"), -1 for none.
int ParameterOfText(const std::string& text);

// Fits the axes whose variables name an animation parameter to that parameter's bounds widened by 4 % on each
// side: the horizontal axis when it names one and (mode is 1 or 3, or its parameter is k), the vertical one when
// it names one and (mode is 2 or 3, or its parameter is k). The view's corners change only for a fitted axis.
// True when an axis was fitted.
bool FitGraphAxes(const std::string& horizontal, const std::string& vertical, int k, int mode,
                  const AnimationParameters& parameters, WorldRect& view);

// What the sweep asks of the owner's figure.
class GraphSweepHost {
 public:
  virtual ~GraphSweepHost() = default;
  virtual Real DriverValue(const TraceNode& node) = 0;
  virtual void SetDriverValue(const TraceNode& node, Real value) = 0;
  virtual void RebuildFigure() = 0;
  // The graph point of the figure as it stands; nothing when a measure cannot be evaluated.
  virtual std::optional<Point2> GraphPoint() = 0;
  virtual bool InView(Point2 p) = 0;
  // Between steps: true stops the sweep (Q).
  virtual bool StopRequested() = 0;
};

struct GraphCurve {
  std::vector<std::vector<Point2>> pieces;  // polylines of at least one point each
  bool stopped = false;
};

// The curve of the driver running from the trace's start to its end: at each of its values the figure is rebuilt
// and the graph point taken; points that fail or leave the view break the curve. The driver and the figure are
// put back as they were, also when the sweep is stopped.
GraphCurve SweepGraphCurve(const TraceNode& node, GraphSweepHost& host);
