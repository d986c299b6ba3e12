// Painting of the plane figure: lines, rays, segments and circles in the Euclidean plane and in the two models
// of the hyperbolic plane, and the overlay of texts, points and pictures.
#include <cmath>

#include "docwin/Palette.h"
#include "base/Angles.h"
#include "figwin/PointDrawingColours.h"
#include "figwin/PointDrawingSegments.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"
#include "plane/PlanePicking.h"
#include "plane/TKestEWin.h"

namespace {

// The point being moved is drawn again in slot 2.
constexpr int kMovedPointColourSlot = 2;
constexpr int kTextBackgroundSlot = 0;
constexpr int kModelAreaSlot = 10;
constexpr short kNeverPaintedStyle = 5;
// A ray or line is drawn as its segment stretched this many times its length beyond each open end.
constexpr Real kOpenEndStretch = 100000;

HyperbolicModel ModelOf(const TKestEWin& window) {
  return window.HalfPlaneFlag() ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk;
}

ColorRef SlotColour(const TKestEWin& window, int slot) { return PaletteColor(window.ColorSlotAt(slot).index); }

}  // namespace

void TKestEWin::PaintFigureLayer(Canvas& canvas) {
  // The mouse tools find points by their pixels: they follow the figure and the view.
  ProjectAllPoints(-1);
  if (History().DoneList().empty()) {
    DrawAxesAndGrid(canvas);
    return;
  }
  PaintFills(canvas);
  DrawAxesAndGrid(canvas);
  DrawFigureShapes(canvas);
  PaintMarks(canvas);
}

void TKestEWin::PaintBackground(DeviceContext& dc) {
  TKest10Win::PaintBackground(dc);
  if (!HyperbolicFlag()) return;
  DeviceCanvas canvas(dc, GetView(), PaperOutput());
  DrawHyperbolicModel(canvas);
}

void TKestEWin::DrawHyperbolicModel(Canvas& canvas) {
  if (!HyperbolicFlag()) return;
  CanvasStateScope scope(canvas);
  const int16_t inside = ColorSlotAt(kModelAreaSlot).index;
  canvas.SetPen({CreateScaledPen(PaletteColor(0), 1, PenStyle::Solid), PenSpec{0, 1, 0}});
  canvas.SetBrush({DeviceBrush::Solid(PaletteColor(inside)), inside, 0});
  if (HalfPlaneFlag()) {
    FillUpperHalfPlane(canvas);
  } else {
    FillCircleRegion(canvas, {0, 0}, {1, 0}, 360);
  }
}

void TKestEWin::PaintOverlay(Canvas& canvas, int flags) {
  // Free texts and pictures are shown also on a figure without steps: they may be all there is.
  if (!History().DoneList().empty()) DrawMeasureTexts(canvas);
  DrawTexts(canvas, kTextBackgroundSlot);
  if (!History().DoneList().empty()) {
    const PointLayer points = FigurePointLayer();
    DrawPoints(points, canvas, -1, SlotColour(*this, kFigureColourSlot));
    PaintBilliardPath(canvas);
    DrawPictures(canvas);
    if (flags >= 0 && dragDisplay.highlightMovedPoint) {
      DrawPoints(points, canvas, flags, SlotColour(*this, kMovedPointColourSlot));
    }
    if (gesture_.kind == GestureKind::Band) DrawBand(canvas);
    return;
  }
  DrawPictures(canvas);
}

void TKestEWin::DrawPointsAndTexts(Canvas& canvas) {
  PaintFigureLayer(canvas);
  DrawPoints(FigurePointLayer(), canvas, -1, SlotColour(*this, kFigureColourSlot));
  DrawMeasureTexts(canvas);
  DrawTexts(canvas, kTextBackgroundSlot);
  DrawPictures(canvas);
}

void TKestEWin::DrawMeasureTexts(Canvas& canvas) {
  ValueTextLayer texts = MeasureTextLayer();
  DrawValueTexts(texts, canvas, SlotColour(*this, kValueTextColourSlot));
}

void TKestEWin::DrawFigureShapes(Canvas& canvas) {
  PaintSegments(canvas);
  PaintCircles(canvas);
  PaintConicLists(canvas);
  if (!HyperbolicFlag()) return;
  PaintEquidistantCurves(canvas);
  PaintHorocycles(canvas);
}

void TKestEWin::ProjectAllPoints(int point) {
  PointTables& points = Points();
  const PointArrays& arrays = points.Arrays();
  const View& view = GetView();
  const int first = point < 0 ? 0 : point;
  const int last = point < 0 ? points.LastPoint() : point;
  for (int i = first; i <= last && i < arrays.planeCount; ++i) {
    if (!points.Alive(i)) continue;
    DevicePoint at;
    view.WorldToScreen(arrays.plane[i], at);
    points.Screen(i) = ScreenPosition{at.x, at.y};
  }
}

// Lines and circles.

CanvasPen TKestEWin::ShapePen(const PenSpec& pen, bool shown) const {
  if (shown && pen.style != kNeverPaintedStyle) return FigurePen(pen);
  return {DevicePen::Null(), PenSpec{pen.color, pen.width, -1}};
}

void TKestEWin::PaintSegments(Canvas& canvas) {
  const ObjectTable<SegmentRecord>& segments = Objects().segments;
  for (int i = 0; i <= segments.Last(); ++i) {
    if (segments[i].alive != 0) DrawSegmentRecord(canvas, i);
  }
}

void TKestEWin::DrawSegmentRecord(Canvas& canvas, int index) {
  const SegmentRecord& segment = Objects().segments[index];
  // Slots 1 to n hold the points along the line.
  const short first = segment.count > 0 ? segment.points[1] : short{-1};
  const short last = SegmentLastPoint(segment);
  if (!Points().Alive(first) || !Points().Alive(last)) return;
  const PointArrays& arrays = FigurePoints();
  const HyperbolicCurve* curve = HyperbolicFlag() ? &Objects().segmentCurves[static_cast<std::size_t>(index)] : nullptr;
  CanvasStateScope scope(canvas);
  canvas.SetPickTag({kPickSegment, index});
  DrawPlaneLine(canvas, arrays.plane[first], arrays.plane[last], segment.extendsBeforeFirst != 0,
                segment.extendsAfterLast != 0, ShapePen(segment.pen, !fillDisplay.hideLines), curve);
}

void TKestEWin::DrawPlaneLine(Canvas& canvas, Point2 P, Point2 Q, bool openAtStart, bool openAtEnd,
                              const CanvasPen& pen, const HyperbolicCurve* curve) {
  CanvasStateScope scope(canvas);
  canvas.SetPen(pen);
  if (curve == nullptr) {
    const Point2 d{(Q.x - P.x) * kOpenEndStretch, (Q.y - P.y) * kOpenEndStretch};
    if (openAtStart) P = Point2{P.x - d.x, P.y - d.y};
    if (openAtEnd) Q = Point2{Q.x + d.x, Q.y + d.y};
    DrawLineInView(*this, canvas, P, Q);
    return;
  }
  const Point2 p0 = curve->points[0];
  const Point2 p1 = curve->points[1];
  const Point2 p2 = curve->points[2];
  if (curve->flag != 0) {
    DrawLineInView(*this, canvas, openAtStart ? p0 : P, openAtEnd ? p1 : Q);
    return;
  }
  if (openAtStart && openAtEnd) {
    DrawAngleArcOrdered(canvas, p2, p0, p1);
  } else {
    DrawAngleArc(canvas, p2, openAtStart ? p0 : P, openAtEnd ? p1 : Q);
  }
}

void TKestEWin::PaintCircles(Canvas& canvas) {
  const ObjectTable<CircleRecord>& circles = Objects().circles;
  for (int i = 0; i <= circles.Last(); ++i) {
    if (circles[i].alive != 0) DrawCircleRecord(canvas, i);
  }
}

void TKestEWin::DrawCircleRecord(Canvas& canvas, int index) {
  const CircleRecord& circle = Objects().circles[index];
  if (circle.count < 1 || !Points().Alive(circle.centre) || !Points().Alive(circle.points[0])) return;
  const PointArrays& arrays = FigurePoints();
  const Point2 C = arrays.plane[circle.centre];
  const Point2 S = arrays.plane[circle.points[0]];
  Point2 E = C;
  Real sweep = circle.arcAngle * RADIANS_PER_DEGREE;
  if (HyperbolicFlag()) {
    const HyperbolicModel model = ModelOf(*this);
    if (!HyperbolicCircleCentre(model, C, S, E)) return;
    if (circle.full != 0) {
      sweep = TWO_PI;
    } else {
      Point2 T;
      HyperbolicRotate(model, C, S, circle.arcAngle * RADIANS_PER_DEGREE, T);
      sweep = VertexAngle(S, E, T);
      if (sweep < 0) sweep += TWO_PI;
    }
  }
  CanvasStateScope scope(canvas);
  canvas.SetPen(ShapePen(circle.pen, true));
  if (circle.secondFlag != 0) {
    canvas.SetPickTag({kPickCircle, index});
    DrawArcAroundCentre(canvas, E, S, sweep);
  } else if (circle.count >= 2) {
    // Drawn as the chord from its first to its last point, which is no place on the circle to pick.
    const short last = circle.points[circle.count - 1];
    if (Points().Alive(last)) DrawLineInView(*this, canvas, S, arrays.plane[last]);
  }
}

void TKestEWin::PaintEquidistantCurves(Canvas& canvas) {
  const ObjectTable<SegmentRecord>& curves = Objects().hypercycles;
  for (int i = 0; i <= curves.Last(); ++i) {
    if (curves[i].alive != 0) DrawEquidistantCurve(canvas, i);
  }
}

void TKestEWin::DrawEquidistantCurve(Canvas& canvas, int index) {
  const HyperbolicCurve& curve = Objects().hypercycleCurves[static_cast<std::size_t>(index)];
  const Point2 p0 = curve.points[0];
  const Point2 p1 = curve.points[1];
  const Point2 p2 = curve.points[2];
  CanvasStateScope scope(canvas);
  canvas.SetPen(ShapePen(Objects().hypercycles[index].pen, true));
  canvas.SetPickTag({kPickEquidistant, index});
  if (curve.flag != 0) {
    DrawLineInView(*this, canvas, p0, p1);
    return;
  }
  const int point = curve.references[1];
  if (!Points().PointExists(point)) return;
  const Real angle = VertexAngle(p0, p2, p1);
  Real sweep = std::fabs(angle);
  bool fromSecond = angle < 0;
  // The curve runs on the side of its defining point: the long way round when that lies with the centre.
  if (SameSideOfLine2(p0, p1, FigurePoints().plane[point], p2)) {
    sweep = TWO_PI - sweep;
    fromSecond = !fromSecond;
  }
  DrawArcAroundCentre(canvas, p2, fromSecond ? p1 : p0, sweep);
}

void TKestEWin::PaintHorocycles(Canvas& canvas) {
  const ObjectTable<SegmentRecord>& curves = Objects().horocycles;
  for (int i = 0; i <= curves.Last(); ++i) {
    if (curves[i].alive != 0) DrawHorocycle(canvas, i);
  }
}

void TKestEWin::DrawHorocycle(Canvas& canvas, int index) {
  const HyperbolicCurve& curve = Objects().horocycleCurves[static_cast<std::size_t>(index)];
  CanvasStateScope scope(canvas);
  canvas.SetPen(ShapePen(Objects().horocycles[index].pen, true));
  canvas.SetPickTag({kPickHorocycle, index});
  DrawArcAroundCentre(canvas, curve.points[1], curve.points[0], TWO_PI);
}
