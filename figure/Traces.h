#pragma once
// Traces: the locus that a point (or the whole figure) sweeps while a driver runs through a range. The driver is
// an animation parameter or the position parameter of a movable point. A figure keeps a list of traces and
// writes them into its document as the trace-list block: an int16 count, then 37-byte records in list order.
//
// The walk over the driver values is computed here without any window: TraceWalk sets the driver, asks the
// host to rebuild and draw, and always puts the driver and the figure back as they were.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Real.h"
#include "base/RecordFields.h"
#include "kernel/Point.h"

class PointTables;

enum class TraceMode : int16_t {
  Nothing = 0,          // nothing drawn
  PointLocus = 1,       // the locus of one point
  WholeFigure = 2,      // the whole figure at every step
  FigureAndPoints = 3,  // the whole figure and its points at every step
};

inline constexpr uint8_t kTraceDriverPointParameter = 0;
inline constexpr uint8_t kTraceDriverAnimationParameter = 1;
inline constexpr std::size_t kTraceNodeSize = 37;

struct TraceNode {
  int16_t number = 0;      // position in the list (renumbered 0, 1, ... when read)
  int16_t mode = 1;        // TraceMode
  uint8_t driverKind = kTraceDriverAnimationParameter;
  int16_t driver = 0;      // the animation parameter's index, or the point whose position parameter moves
  int16_t tracedPoint = 0; // the point whose locus is drawn (mode 1)
  int16_t steps = 100;     // the driver takes steps + 1 values from start to end
  uint8_t colour = 4;      // palette index of the locus
  uint8_t width = 0;       // pen width of the locus; 0 is drawn as 1
  Real start = 0;
  Real end = 1;
};
using TraceList = std::vector<TraceNode>;

// The stored record; its link to the next node is written as zero and ignored when read.
template <typename Fields, RecordOf<TraceNode> Node>
constexpr void DescribeFields(Fields& io, Node& node) {
  io.Field(node.number);
  io.Field(node.mode);
  io.Field(node.driverKind);
  io.Field(node.driver);
  io.Field(node.tracedPoint);
  io.Field(node.steps);
  io.Field(node.colour);
  io.Field(node.width);
  io.Link(4);
  io.Field(node.start);
  io.Field(node.end);
}

void InitTraceNode(TraceNode& node, int16_t mode, uint8_t driverKind, int16_t driver, int16_t tracedPoint,
                   Real start, Real end, int16_t steps, uint8_t colour, uint8_t width);

void WriteTraces(BinWriter& out, const TraceList& traces);
// Reads a trace-list block; the nodes are numbered in order. A negative count or one the data cannot hold
// refuses the whole block: false, and `traces` is left as it was.
bool ReadTraces(BinReader& in, TraceList& traces);

// The value of the driver at step k of n. A trace of 0 (or fewer) steps has the start as its one value.
Real TraceDriverValue(const TraceNode& node, int k);
// How many driver values the trace visits: steps + 1, and 1 for a trace without steps.
int TraceValueCount(const TraceNode& node);

// The list text: "provjera" and the driver's name; "; pero na" and the traced point for modes 0 and 1, or
// "; cijela figura" for modes 2 and 3; then "; boja" and the colour's name.
std::string DescribeTrace(const TraceNode& node, const PointTables& points);

// What a trace walk asks of the figure and its window.
class TraceHost {
 public:
  virtual ~TraceHost() = default;
  virtual Real DriverValue(const TraceNode& node) = 0;
  virtual void SetDriverValue(const TraceNode& node, Real value) = 0;
  // Rebuilds the figure from its history after the driver moved.
  virtual void RebuildFigure() = 0;
  // Mode 1: where the traced point is now; false when it is dead, outside the view or hidden.
  virtual bool TracedPointVisible(const TraceNode& node, Point2& position) = 0;
  // Mode 1: the locus path. A path starts at a visible position, each further one continues it; an invisible
  // position ends it.
  virtual void StartPath(const Point2& position) = 0;
  virtual void ContinuePath(const Point2& position) = 0;
  virtual void EndPath() = 0;
  // Modes 2 and 3: the figure's lines, circles and curves, and in mode 3 its points.
  virtual void DrawFigure(bool withPoints) = 0;
  // Between steps: whether to go on. Gone means the window went meanwhile: the walk touches nothing more.
  enum class Poll { Continue, Stop, Gone };
  virtual Poll PollStop() = 0;
};

enum class TraceOutcome { Completed, Stopped, Gone };
// Walks the driver from start to end, drawing each step as the mode says. Unless the host has gone, every path
// is ended and the driver takes its former value again, followed by one more rebuild, whether the trace ran to
// its end or was stopped.
TraceOutcome TraceWalk(const TraceNode& node, TraceHost& host);

// The same walk run in slices, so that a window can walk a long trace on its timer and answer between slices.
// Each Run goes on from the step where the last one ended and walks until the trace ends, the host asks to stop,
// or `sliceOver` (asked after each step; at least one step is walked) says the slice has had its time. Unless the
// host has gone, every Run puts the driver back to the value it had when the Run began and rebuilds the figure
// once more, so that between slices the figure is as its window shows it; a path still open at a pause stays
// open for the next slice, and the end of the walk (completed or stopped) ends it.
class TraceWalker {
 public:
  enum class Result { Paused, Completed, Stopped, Gone };
  explicit TraceWalker(const TraceNode& node) : node_(node) {}

  Result Run(TraceHost& host, const std::function<bool()>& sliceOver = {});
  const TraceNode& Node() const { return node_; }
  // The driver values walked so far, and whether the walk has ended (completed, stopped or gone).
  int StepsWalked() const { return next_; }
  bool Ended() const { return ended_; }

 private:
  TraceNode node_;
  int next_ = 0;
  bool pathOpen_ = false;
  bool ended_ = false;
};
