// The marks of the plane figure: kept in the figure's lists, edited in the marks dialog (command 971) and painted
// as the last item of the figure layer, on every output.
#include <cmath>

#include "docwin/Palette.h"
#include "figwin/PointDrawingSegments.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"
#include "plane/TKestEWin.h"
#include "plane/TMarkDlg.h"

namespace {

// The first arrowhead of an arrow mark stands this far along its segment, the tick marks begin this far along.
constexpr Real kArrowStart = 0.4L;
constexpr Real kTickStart = 0.55L;
// Each further arc of an angle mark lies this much of the radius further out or in, by turns.
constexpr Real kArcSpacing = 0.12L;

Point2 Scaled(Point2 v, Real length) {
  SetLength2(v, length);
  return v;
}

Point2 Turned(Point2 v) { return {-v.y, v.x}; }

}  // namespace

void TKestEWin::CmMarks() {
  TMarkDlg dialog(*this);
  dialog.Execute();
}

void TKestEWin::CeMarks(CommandState& state) const { state.enabled = Figure().Objects().segments.Last() > -1; }

void TKestEWin::MarksChanged() {
  InvalidateLayer(kFigureLayer);
  Invalidate();
  SetModified();
}

void TKestEWin::AddMark(const Mark& mark) {
  uint8_t record[MARK_RECORD_SIZE];
  EncodeMark(mark, record);
  PlaneLists().marks.Prepend(record);
  MarksChanged();
}

void TKestEWin::PaintMarks(Canvas& canvas) {
  const KeptRecordList& marks = PlaneLists().marks;
  if (marks.Empty()) return;
  markSizes_.Update(markScreenWidth_, GetView().UnitsPerPixel().x);
  CanvasStateScope scope(canvas);
  canvas.SetPickTag({});
  for (int i = 0; i < marks.Count(); ++i) PaintMark(canvas, DecodeMark(marks.Record(i)));
}

void TKestEWin::PaintMark(Canvas& canvas, const Mark& mark) {
  const BaseFigure& figure = Figure();
  const PointTables& points = figure.Points();
  if (!points.PointExists(mark.a) || !points.PointExists(mark.b)) return;
  const bool onSegment = mark.kind == MARK_TICK || mark.kind == MARK_ARROW || mark.kind == MARK_VECTOR;
  const FigureObjectTables& objects = figure.Objects();
  const bool segmentAlive =
      objects.segments.InTable(mark.third) && objects.segments[mark.third].alive != 0;
  if (onSegment && !segmentAlive) return;
  const bool thirdExists = !onSegment && points.PointExists(mark.third);
  if (!onSegment && !thirdExists) return;

  PenSpec pen{mark.colour, 1, 0};
  if (onSegment) {
    const PenSpec& line = objects.segments[mark.third].pen;
    pen = {line.color, line.width, 0};
  }
  canvas.SetPen(FigurePen(pen));
  const bool filled = axes.filledArrowheads;
  canvas.SetBrush(filled ? CanvasBrush{DeviceBrush::Solid(PaletteColor(pen.color)), pen.color, 0}
                         : CanvasBrush{});
  const Real f = mark.RelativeSize();
  const int n = mark.count < 1 ? 1 : (mark.count > MARK_MOST_COUNT ? MARK_MOST_COUNT : mark.count);
  const Point2 A = figure.Plane(mark.a);
  const Point2 B = figure.Plane(mark.b);
  const View& view = GetView();

  switch (mark.kind) {
    case MARK_ANGLE_ARC:
    case MARK_ORIENTED_ARC: {
      const Point2 C = figure.Plane(mark.third);
      Real theta = VertexAngle(A, B, C);
      if (theta < 0 && !NegativeAngles() && CounterclockwiseAngles()) theta += 2 * PI;
      const Real r = f * markSizes_.arcRadius;
      for (int i = 0; i < n; ++i) {
        const Real ri = r * (i % 2 == 1 ? 1 + kArcSpacing * i : 1 - kArcSpacing * i);
        DrawArcAroundCentre(canvas, B, B + Scaled(A - B, ri), theta);
        if (mark.kind != MARK_ORIENTED_ARC) continue;
        const Point2 end = B + Scaled(C - B, ri);
        Point2 along = Turned(end - B);
        if (theta < 0) along = Point2{-along.x, -along.y};
        if (view.InView(end)) canvas.Arrowhead(end, along, f * markSizes_.arrow, filled, drawing.arrowheadWidthRatio);
      }
      break;
    }
    case MARK_RIGHT_ANGLE: {
      const Point2 C = figure.Plane(mark.third);
      const Real s = f * markSizes_.rightAngle;
      const Point2 a = Scaled(A - B, s);
      const Point2 c = Scaled(C - B, s);
      DrawLineInView(*this, canvas, B + a, B + a + c);
      DrawLineInView(*this, canvas, B + c, B + a + c);
      break;
    }
    case MARK_TICK: {
      const Point2 v = B - A;
      const Point2 M = A + kTickStart * v;
      if (!view.InView(M)) break;
      const Point2 u = Scaled(v, f * markSizes_.tick);
      const Point2 w = Turned(u);
      for (int i = 0; i < n; ++i) {
        const Point2 S = M + static_cast<Real>(i) * u;
        DrawLineInView(*this, canvas, S - w, S + w);
      }
      break;
    }
    case MARK_ARROW: {
      const Point2 v = B - A;
      const Point2 first = A + kArrowStart * v;
      if (!view.InView(first)) break;
      const Real size = f * markSizes_.arrow;
      const Point2 step = Scaled(v, size);
      for (int i = 0; i < n; ++i) {
        const Point2 tip = first + static_cast<Real>(i) * step;
        if (view.InView(tip)) canvas.Arrowhead(tip, v, size, filled, drawing.arrowheadWidthRatio);
      }
      break;
    }
    case MARK_VECTOR:
      DrawArrowSegment(*this, canvas, A, B, true, true, f * markSizes_.arrow, pen, filled);
      break;
    default: break;
  }
}
