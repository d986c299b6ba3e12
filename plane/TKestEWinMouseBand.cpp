// The drawing tools of the plane windows: a rubber band from the point under the press to the mouse, and on the
// release the segment, ray, line or circle it shows.
#include <algorithm>
#include <cmath>

#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figwin/PointDrawingSegments.h"
#include "figwin/painters/LinePainter.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/PlanePicking.h"
#include "plane/TKestEWin.h"
#include "resources/CommandIds.h"

namespace {

constexpr int kPenOperand = 3;
constexpr short kAtEnd = 1;     // the extension step's end beyond the last listed point
constexpr short kAtStart = -1;  // and beyond the first

// How far past the mouse a ray or line is drawn, in view widths: beyond any edge of the view.
constexpr Real kBandReach = 4;

// The first alive point within the pick reach of a world point, or -1.
int PointUnder(TKestEWin& window, Point2 world) {
  const Real reach = kPickPixels * window.GetView().UnitsPerPixel().x;
  return window.Points().FindPointNear(world.x, world.y, reach);
}

}  // namespace

void TKestEWin::DrawWithRubberBand(Point2 world) {
  const int anchor = PointUnder(*this, world);
  if (anchor < 0) return;
  BeginGesture(GestureKind::Band, anchor, world);
}

void TKestEWin::FollowBand(Point2 world) {
  gesture_.mouse = world;
  InvalidateLayer(kOverlayLayer);
  RepaintNow();
}

void TKestEWin::DrawBand(Canvas& canvas) {
  const Point2 a = Figure().Plane(gesture_.point);
  const Point2 m = gesture_.mouse;
  if (!InModel(m)) return;
  // The band is drawn as the model draws its lines and circles.
  const HyperbolicModel* model = KindOfFigure().model;
  if (TaxicabDistance2(a, m) < EPS_COINCIDE) return;
  CanvasStateScope scope(canvas);
  canvas.SetPen(FigurePen(PenSpec{0, 1, 0}));
  const int tool = gesture_.tool;
  if (tool == CM_TOOL_CIRCLES) {
    Position centre;
    if (!Figure().Geo().DrawnCircleCentre(AsPosition(a), AsPosition(m), centre)) return;
    DrawArcAroundCentre(canvas, PlaneOf(centre), m, TWO_PI);
    return;
  }
  const bool openAtEnd = tool == CM_TOOL_RAYS || tool == CM_TOOL_LINES;
  const bool openAtStart = tool == CM_TOOL_LINES;
  if (model == nullptr) {
    const Real reach = kBandReach * GetView().HalfSizes().x / std::max(Distance2(a, m), EPS_ZERO);
    const Point2 from = openAtStart ? a + (a - m) * reach : a;
    const Point2 to = openAtEnd ? m + (m - a) * reach : m;
    DrawLineInView(*this, canvas, from, to);
    return;
  }
  HyperbolicCurve curve;
  Point2 ends[2];
  bool straight = false;
  if (HyperbolicLineThroughPoints(*model, a, m, ends, curve.points[2], straight) != 0) return;
  curve.points[0] = ends[0];
  curve.points[1] = ends[1];
  curve.flag = straight ? 1 : 0;
  PaintPlaneLine(canvas, a, m, openAtStart, openAtEnd, canvas.Pen(), &curve);
}

short TKestEWin::RunMouseStep(StepCode code, std::initializer_list<short> operands, bool withPen) {
  ConstructionStep step;
  NewConstructionStep(step, code);
  int k = 0;
  for (const short value : operands) step.operands[k++] = value;
  if (withPen) StoreStepPen(step, kPenOperand, Figure().CurrentPen());
  return RunCreatingStep(step);
}

void TKestEWin::FinishBand(Point2 world) {
  const int tool = gesture_.tool;
  const short a = static_cast<short>(gesture_.point);
  int b = PointUnder(*this, world);
  BaseFigure& figure = Figure();
  if (tool == CM_TOOL_CIRCLES) {
    if (b < 0) {
      // Released on empty space: the circle passes through a new free point there (never outside the model).
      if (!InModel(world)) return;
      if (Points().LowestFreeLabel() < 0 || !figure.HasRoom(1, 0, 1)) {
        ErrorBox(Points().LowestFreeLabel() < 0 ? ERR_OUT_OF_LABELS : ERR_DOMAIN_EXHAUSTED);
        return;
      }
      Points().Arrays().plane[Points().LastPoint() + 1] = snapToGrid_ ? GridNodeFor(world) : world;
      if (RunMouseStep(STEP_FREE_POINT, {-1}, false) != 0) return;
      b = Points().LastPoint();
    }
    if (b == a) return;
    const int circle = FindCircle(figure, a, b);
    if (circle < 0) {
      RunMouseStep(STEP_CIRCLE_CENTRE_POINT, {a, static_cast<short>(b), -1}, true);
    } else if (figureOptions.eraseOnRedraw) {
      RunMouseStep(STEP_DELETE_CIRCLE, {a, static_cast<short>(b), static_cast<short>(circle)}, false);
    }
    return;
  }
  if (b < 0 || b == a) return;
  const int s = FindSegment(figure, a, b);
  if (s < 0) {
    const StepCode code = tool == CM_TOOL_RAYS ? STEP_RAYS : (tool == CM_TOOL_LINES ? STEP_LINES : STEP_SEGMENTS);
    RunMouseStep(code, {a, static_cast<short>(b), -1}, true);
    return;
  }
  // The line is there: the tool decides which of its ends are open. A ray runs on from the press.
  const SegmentRecord& seg = figure.Objects().segments[s];
  const bool aFirst = FindSegmentPoint(seg, a) < FindSegmentPoint(seg, static_cast<short>(b));
  bool wantEnd = false;
  bool wantStart = false;
  if (tool == CM_TOOL_RAYS) {
    wantEnd = aFirst;
    wantStart = !aFirst;
  } else if (tool == CM_TOOL_LINES) {
    wantEnd = wantStart = true;
  }
  const bool toggleEnd = (seg.extendsAfterLast != 0) != wantEnd;
  const bool toggleStart = (seg.extendsBeforeFirst != 0) != wantStart;
  const short line = static_cast<short>(s);
  if (toggleEnd && RunMouseStep(STEP_EXTEND_SEGMENT, {kAtEnd, line}, false) != 0) return;
  if (toggleStart) RunMouseStep(STEP_EXTEND_SEGMENT, {kAtStart, line}, false);
  if (!toggleEnd && !toggleStart && figureOptions.eraseOnRedraw) {
    RunMouseStep(STEP_DELETE_LINE, {seg.points[1], SegmentLastPoint(seg), line}, false);
  }
}
