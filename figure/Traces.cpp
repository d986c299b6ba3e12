#include "figure/Traces.h"

#include "base/PaletteSize.h"
#include "base/BinaryIo.h"
#include "figure/AnimationParameters.h"
#include "figure/PointTables.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

std::string DriverName(const TraceNode& node, const PointTables& points) {
  if (node.driverKind == kTraceDriverAnimationParameter) return AnimationParameterName(node.driver);
  return points.PointLabelText(node.driver);
}

}  // namespace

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

void WriteTraceNode(BinWriter& out, const TraceNode& node) {
  out.I16(node.number);
  out.I16(node.mode);
  out.U8(node.driverKind);
  out.I16(node.driver);
  out.I16(node.tracedPoint);
  out.I16(node.steps);
  out.U8(node.colour);
  out.U8(node.width);
  out.I32(0);  // the link to the next node means nothing in a file
  out.Real80(node.start);
  out.Real80(node.end);
}

TraceNode ReadTraceNode(BinReader& in) {
  TraceNode node;
  node.number = in.I16();
  node.mode = in.I16();
  node.driverKind = in.U8();
  node.driver = in.I16();
  node.tracedPoint = in.I16();
  node.steps = in.I16();
  node.colour = in.U8();
  node.width = in.U8();
  in.Skip(4);
  node.start = in.Real80();
  node.end = in.Real80();
  return node;
}

void WriteTraces(BinWriter& out, const TraceList& traces) {
  out.I16(static_cast<int16_t>(traces.size()));
  for (const TraceNode& node : traces) WriteTraceNode(out, node);
}

bool ReadTraces(BinReader& in, TraceList& traces) {
  const int16_t count = in.I16();
  if (!in.Ok() || count < 0 || static_cast<std::size_t>(count) * kTraceNodeSize > in.Remaining()) {
    in.Fail();
    return false;
  }
  TraceList read;
  read.reserve(static_cast<std::size_t>(count));
  for (int16_t i = 0; i < count; ++i) {
    TraceNode node = ReadTraceNode(in);
    node.number = i;
    read.push_back(node);
  }
  if (!in.Ok()) return false;
  traces = std::move(read);
  return true;
}

int TraceValueCount(const TraceNode& node) { return node.steps > 0 ? node.steps + 1 : 1; }

Real TraceDriverValue(const TraceNode& node, int k) {
  // Without steps there is nothing to divide the range by: the trace stays at its start.
  if (node.steps <= 0) return node.start;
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

TraceOutcome TraceWalk(const TraceNode& node, TraceHost& host) {
  const Real saved = host.DriverValue(node);
  const bool locus = node.mode == static_cast<int16_t>(TraceMode::PointLocus);
  const bool figure = node.mode == static_cast<int16_t>(TraceMode::WholeFigure) ||
                      node.mode == static_cast<int16_t>(TraceMode::FigureAndPoints);
  const bool withPoints = node.mode == static_cast<int16_t>(TraceMode::FigureAndPoints);
  TraceOutcome outcome = TraceOutcome::Completed;
  bool pathOpen = false;
  const int count = TraceValueCount(node);
  for (int k = 0; k < count; ++k) {
    host.SetDriverValue(node, TraceDriverValue(node, k));
    host.RebuildFigure();
    if (locus) {
      Point2 position;
      if (host.TracedPointVisible(node, position)) {
        if (pathOpen) {
          host.ContinuePath(position);
        } else {
          host.StartPath(position);
          pathOpen = true;
        }
      } else if (pathOpen) {
        host.EndPath();
        pathOpen = false;
      }
    } else if (figure) {
      host.DrawFigure(withPoints);
    }
    const TraceHost::Poll poll = host.PollStop();
    if (poll == TraceHost::Poll::Gone) return TraceOutcome::Gone;
    if (poll == TraceHost::Poll::Stop) {
      outcome = TraceOutcome::Stopped;
      break;
    }
  }
  if (pathOpen) host.EndPath();
  host.SetDriverValue(node, saved);
  host.RebuildFigure();
  return outcome;
}
