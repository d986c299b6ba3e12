#pragma once
// Drawing a trace of a figure window: the trace walk (figure/Traces.h) with its locus drawn as polylines on a
// canvas, and the whole-figure modes drawn by the window kind; or the same walk kept in a record, one slice at a
// time, for the window to draw whenever it paints.
#include <functional>

#include "figure/FigureModel.h"
#include "figure/Traces.h"
#include "figwin/PointDrawing.h"
#include "figwin/TraceRecording.h"

struct TraceDrawingHooks {
  // Modes 2 and 3: the figure's lines, circles and curves, with its points when asked.
  std::function<void(Canvas& canvas, bool withPoints)> drawFigure;
  // Space figures: whether the point is visible (hidden points end the path). Plane figures: always.
  std::function<bool(int point)> pointVisible;
  // Between steps: Q (or an accelerator key) stops; Gone when the window went meanwhile.
  std::function<TraceHost::Poll()> pollStop;
};

// What a trace's driver moves in the figure: the animation parameter's value, or the point's position parameter.
// The driver must exist.
Real& TraceDriverValue(FigureModel& figure, const TraceNode& node);

// Draws one trace of the figure; true when the user asked to stop.
bool DrawTrace(PointLayer& layer, FigureModel& figure, Canvas& canvas, const TraceNode& node,
               const TraceDrawingHooks& hooks, TraceOutcome* outcome = nullptr);
// Draws the traces in list order until one reports a stop; returns whether one did.
bool DrawTraceList(PointLayer& layer, FigureModel& figure, Canvas& canvas, const TraceList& traces,
                   const TraceDrawingHooks& hooks);

// One slice of the walk of `walker`'s trace, kept in `record`: the locus as its points, the whole-figure modes as
// what `hooks.drawFigure` draws on `recorder` (a recording canvas over the same record). A trace whose driver the
// figure does not have keeps nothing and is complete; a record that fills up stops the walk.
TraceWalker::Result WalkKeptTrace(PointLayer& layer, FigureModel& figure, TraceRecordingCanvas& recorder,
                                  TraceDrawingRecord& record, TraceWalker& walker, const TraceDrawingHooks& hooks,
                                  const std::function<bool()>& sliceOver);
