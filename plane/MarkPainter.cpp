/*
 * Draws one mark of a plane figure on the canvas from the plane positions of its points. PaintMark
 * first makes sure that the points, and for marks on a segment the segment record, still exist;
 * then it sets pen and brush, and only then branches on the kind, so the branches need no such
 * checks of their own. The two helpers supply vectors of a wanted length and quarter turns, from
 * which the marks are built.
 */
#include "plane/MarkPainter.h"

#include <cmath>

#include "base/Angles.h"
#include "docwin/Palette.h"
#include "figwin/painters/ArcPainter.h"
#include "figwin/painters/LinePainter.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"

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

// A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
Point2 Turned(Point2 v) { return {-v.y, v.x}; }

}  // namespace

void PaintMark(Canvas& canvas, const BaseFigure& figure, const Mark& mark, const MarkStyle& style,
               const FigurePens& pens) {
  const PointTables& points = figure.Points();
  if (!points.PointExists(mark.a) || !points.PointExists(mark.b)) return;
  // The field third has two meanings: a segment's index for these three kinds, a point number for
  // the others. It must not be looked up before the kind is known.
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
  canvas.SetPen(pens(pen));
  const bool filled = style.filledArrowheads;
  canvas.SetBrush(filled ? CanvasBrush{DeviceBrush::Solid(PaletteColor(pen.color)), pen.color, 0}
                         : CanvasBrush{});
  const Real f = mark.RelativeSize();
  // A count below 1 still draws one sign, and a large one is cut to MARK_MOST_COUNT.
  const int n = mark.count < 1 ? 1 : (mark.count > MARK_MOST_COUNT ? MARK_MOST_COUNT : mark.count);
  const Point2 A = figure.Plane(mark.a);
  const Point2 B = figure.Plane(mark.b);
  const View& view = canvas.GetView();

  switch (mark.kind) {
    case MARK_ANGLE_ARC:
    case MARK_ORIENTED_ARC: {
      const Point2 C = figure.Plane(mark.third);
      Real theta = VertexAngle(A, B, C);
      // A clockwise angle of -90 degrees becomes 270 here. The sign left in theta also decides
      // which way the arrowhead of an oriented arc points.
      if (theta < 0 && !style.negativeAngles && style.counterclockwiseAngles) theta += 2 * PI;
      const Real r = f * style.sizes.arcRadius;
      for (int i = 0; i < n; ++i) {
        // With r = 1 the radii run 1, 1.12, 0.76, 1.36: odd arcs go outward, even ones inward.
        const Real ri = r * (i % 2 == 1 ? 1 + kArcSpacing * i : 1 - kArcSpacing * i);
        PaintArcAroundCentre(canvas, B, B + Scaled(A - B, ri), theta);
        if (mark.kind != MARK_ORIENTED_ARC) continue;
        const Point2 end = B + Scaled(C - B, ri);
        // The tangent at the arc's end is perpendicular to the radius; a clockwise arc arrives
        // from the other side, so it is reversed.
        Point2 along = Turned(end - B);
        if (theta < 0) along = Point2{-along.x, -along.y};
        if (!view.InView(end)) continue;
        canvas.Arrowhead(end, along, f * style.sizes.arrow, filled, style.arrowheadWidthRatio);
      }
      break;
    }
    case MARK_RIGHT_ANGLE: {
      const Point2 C = figure.Plane(mark.third);
      const Real s = f * style.sizes.rightAngle;
      const Point2 a = Scaled(A - B, s);
      const Point2 c = Scaled(C - B, s);
      // The two strokes meet at B + a + c, the corner opposite the vertex.
      PaintLineInView(canvas, B + a, B + a + c);
      PaintLineInView(canvas, B + c, B + a + c);
      break;
    }
    case MARK_TICK: {
      const Point2 v = B - A;
      const Point2 M = A + kTickStart * v;
      // The first tick decides for the whole group: when its middle is out of view, none is drawn.
      if (!view.InView(M)) break;
      const Point2 u = Scaled(v, f * style.sizes.tick);
      const Point2 w = Turned(u);
      for (int i = 0; i < n; ++i) {
        const Point2 S = M + static_cast<Real>(i) * u;
        // Since w is as long as u, a tick reaches one tick size to either side and the spacing is
        // half its full length.
        PaintLineInView(canvas, S - w, S + w);
      }
      break;
    }
    case MARK_ARROW: {
      const Point2 v = B - A;
      const Point2 first = A + kArrowStart * v;
      if (!view.InView(first)) break;
      const Real size = f * style.sizes.arrow;
      const Point2 step = Scaled(v, size);
      for (int i = 0; i < n; ++i) {
        const Point2 tip = first + static_cast<Real>(i) * step;
        if (view.InView(tip)) canvas.Arrowhead(tip, v, size, filled, style.arrowheadWidthRatio);
      }
      break;
    }
    case MARK_VECTOR:
      PaintArrowSegment(canvas, A, B, true, true, f * style.sizes.arrow, pens(pen), filled,
                        style.arrowheadWidthRatio);
      break;
    default: break;
  }
}
