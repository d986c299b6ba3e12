/*
 * Steps a driver through its range while a host draws each position, and stores, reads back and
 * describes the traces that define such walks. TraceValueCount and TraceDriverValue turn a trace
 * into a number of stops and a value for each; TraceWalker::Run loops over them, and TraceWalk is
 * a single Run without a slice limit. The walker keeps the next step, the open path and the ended
 * state between Runs, so a paused walk must go on with the same walker and host.
 */
#include "figure/Traces.h"

#include "figure/AnimationParameters.h"
#include "figure/PointTables.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// Any driver kind other than the animation parameter is read as a point index.
std::string DriverName(const TraceNode& node, const PointTables& points) {
  if (node.driverKind == kTraceDriverAnimationParameter) return AnimationParameterName(node.driver);
  return points.PointLabelText(node.driver);
}

}  // namespace

// Leaves `number` alone: it is the place in the list, which ReadTraces assigns.
void InitTraceNode(TraceNode& node, int16_t mode, uint8_t driverKind, int16_t driver, int16_t tracedPoint,
                   Real start, Real end, int16_t steps, uint8_t colour, uint8_t width) {
  node.mode = mode;
  node.driverKind = driverKind;
  node.driver = driver;
  node.tracedPoint = tracedPoint;
  node.start = start;
  node.end = end;
  node.steps = steps;
  node.colour = colour;
  node.width = width;
}

// The fields before the link take 13 bytes and the link 4, which leaves 10 for each Real. A field
// added or resized in DescribeFields stops the build here instead of shifting the records of
// stored documents.
static_assert(FileSizeOf<TraceNode>() == kTraceNodeSize);

void WriteTraces(BinWriter& out, const TraceList& traces) { WriteRecordList(out, traces); }

bool ReadTraces(BinReader& in, TraceList& traces) {
  TraceList read;
  if (!ReadRecordList(in, read)) return false;
  for (std::size_t i = 0; i < read.size(); ++i) read[i].number = static_cast<int16_t>(i);
  traces = std::move(read);
  return true;
}

int TraceValueCount(const TraceNode& node) { return node.steps > 0 ? node.steps + 1 : 1; }

Real TraceDriverValue(const TraceNode& node, int k) {
  // Without steps there is nothing to divide the range by: the trace stays at its start.
  if (node.steps <= 0) return node.start;
  // The last value is `end` itself, free of the rounding in the formula below. With start 0, end 1
  // and 4 steps, k = 1 gives 0.25 and k = 4 returns 1 directly.
  if (k >= node.steps) return node.end;
  return node.start + k * ((node.end - node.start) / node.steps);
}

std::string DescribeTrace(const TraceNode& node, const PointTables& points) {
  std::string out = ResourceStringOrEmpty(STR_TRACE_CHECK);
  out += ' ';
  out += DriverName(node, points);
  out += "; ";
  if (node.mode == static_cast<int16_t>(TraceMode::WholeFigure) ||
      node.mode == static_cast<int16_t>(TraceMode::FigureAndPoints)) {
    out += ResourceStringOrEmpty(STR_TRACE_WHOLE_FIGURE);
  } else {
    out += ResourceStringOrEmpty(STR_TRACE_PEN_ON);
    out += ' ';
    out += points.PointLabelText(node.tracedPoint);
  }
  out += "; ";
  out += ResourceStringOrEmpty(STR_TRACE_COLOUR);
  out += ' ';
  out += ResourceStringOrEmpty(STR_COLOUR_NAMES.At(node.colour));
  return out;
}

TraceWalker::Result TraceWalker::Run(TraceHost& host, const std::function<bool()>& sliceOver) {
  // A further Run after the end touches nothing and reports Completed, even if the walk was
  // stopped or the host went.
  if (ended_) return Result::Completed;
  const Real saved = host.DriverValue(node_);
  const bool locus = node_.mode == static_cast<int16_t>(TraceMode::PointLocus);
  const bool figure = node_.mode == static_cast<int16_t>(TraceMode::WholeFigure) ||
                      node_.mode == static_cast<int16_t>(TraceMode::FigureAndPoints);
  const bool withPoints = node_.mode == static_cast<int16_t>(TraceMode::FigureAndPoints);
  Result result = Result::Completed;
  const int count = TraceValueCount(node_);
  while (next_ < count) {
    host.SetDriverValue(node_, TraceDriverValue(node_, next_));
    host.RebuildFigure();
    // Counted before the poll and the pause, so the next Run begins with the following value and
    // no step is drawn twice.
    ++next_;
    if (locus) {
      Point2 position;
      if (host.TracedPointVisible(node_, position)) {
        if (pathOpen_) {
          host.ContinuePath(position);
        } else {
          host.StartPath(position);
          pathOpen_ = true;
        }
      } else if (pathOpen_) {
        // A hidden position splits the locus: the next visible one starts a new path instead of
        // being joined across the gap.
        host.EndPath();
        pathOpen_ = false;
      }
    } else if (figure) {
      host.DrawFigure(withPoints);
    }
    const TraceHost::Poll poll = host.PollStop();
    if (poll == TraceHost::Poll::Gone) {
      ended_ = true;
      return Result::Gone;
    }
    if (poll == TraceHost::Poll::Stop) {
      result = Result::Stopped;
      break;
    }
    // After the last value the slice is not asked, so a finished walk is reported as Completed and
    // not as Paused with nothing left to do.
    if (next_ < count && sliceOver && sliceOver()) {
      result = Result::Paused;
      break;
    }
  }
  if (result != Result::Paused) {
    ended_ = true;
    if (pathOpen_) host.EndPath();
    pathOpen_ = false;
  }
  host.SetDriverValue(node_, saved);
  host.RebuildFigure();
  return result;
}

TraceOutcome TraceWalk(const TraceNode& node, TraceHost& host) {
  TraceWalker walker(node);
  switch (walker.Run(host)) {
    case TraceWalker::Result::Stopped: return TraceOutcome::Stopped;
    case TraceWalker::Result::Gone: return TraceOutcome::Gone;
    default: return TraceOutcome::Completed;
  }
}
