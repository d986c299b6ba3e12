// Painting of the plane figure: lines, rays, segments and circles in the Euclidean plane and in the two models
// of the hyperbolic plane, and the overlay of texts, points and pictures.
#include <cmath>

#include "docwin/Palette.h"
#include "base/Angles.h"
#include "figwin/PointDrawingColours.h"
#include "figwin/PointDrawingSegments.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/TKestEWin.h"

namespace {

// The point being moved is drawn again in slot 2.
constexpr int kMovedPointColourSlot = 2;
constexpr int kTextBackgroundSlot = 0;
constexpr short kNeverPaintedStyle = 5;
// A ray or line is drawn as its segment stretched this many times its length beyond each open end.
constexpr Real kOpenEndStretch = 100000;

HyperbolicModel ModelOf(const TKestEWin& window) {
  return window.HalfPlaneFlag() ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk;
}

ColorRef SlotColour(const TKestEWin& window, int slot) { return PaletteColor(window.ColorSlotAt(slot).index); }

}  // namespace

void TKestEWin::PaintFigureLayer(DeviceContext& dc) {
  // The mouse tools find points by their pixels: they follow the figure and the view.
  ProjectAllPoints(-1);
  if (History().DoneList().empty()) {
    DrawAxesAndGrid(dc);
    return;
  }
  PaintFills(dc);
  DrawAxesAndGrid(dc);
  PaintSegments(dc);
  PaintCircles(dc);
}

void TKestEWin::PaintOverlay(DeviceContext& dc, int flags) {
  // Free texts and pictures are shown also on a figure without steps: they may be all there is.
  if (!History().DoneList().empty()) DrawMeasureTexts(dc);
  DrawTexts(dc, kTextBackgroundSlot);
  if (!History().DoneList().empty()) {
    const PointLayer points = FigurePointLayer();
    DrawPoints(points, dc, -1, SlotColour(*this, kFigureColourSlot));
    DrawPictures(dc);
    if (flags >= 0 && highlightMovedPoint) DrawPoints(points, dc, flags, SlotColour(*this, kMovedPointColourSlot));
    return;
  }
  DrawPictures(dc);
}

void TKestEWin::DrawPointsAndTexts(DeviceContext& dc) {
  PaintFigureLayer(dc);
  DrawPoints(FigurePointLayer(), dc, -1, SlotColour(*this, kFigureColourSlot));
  DrawMeasureTexts(dc);
  DrawTexts(dc, kTextBackgroundSlot);
  DrawPictures(dc);
}

void TKestEWin::DrawMeasureTexts(DeviceContext& dc) {
  ValueTextLayer texts = MeasureTextLayer();
  // The exports keep no boxes for the mouse.
  const bool keepBoxes = !PictexActive() && !SvgActive();
  DrawValueTexts(texts, dc, SlotColour(*this, kValueTextColourSlot), keepBoxes);
}

void TKestEWin::DrawFigureShapes(DeviceContext& dc) {
  PaintSegments(dc);
  PaintCircles(dc);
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

void TKestEWin::PaintSegments(DeviceContext& dc) {
  if (HideLines != 0) return;
  const ObjectTable<SegmentRecord>& segments = Objects().segments;
  for (int i = 0; i <= segments.Last(); ++i) {
    const SegmentRecord& segment = segments[i];
    if (segment.alive != 0 && segment.pen.style != kNeverPaintedStyle) DrawSegmentRecord(dc, i);
  }
}

void TKestEWin::DrawSegmentRecord(DeviceContext& dc, int index) {
  const SegmentRecord& segment = Objects().segments[index];
  // Slots 1 to n hold the points along the line.
  const short first = segment.count > 0 ? segment.points[1] : short{-1};
  const short last = SegmentLastPoint(segment);
  if (!Points().Alive(first) || !Points().Alive(last)) return;
  const PointArrays& arrays = FigurePoints();
  const HyperbolicCurve* curve = HyperbolicFlag() ? &Objects().segmentCurves[static_cast<std::size_t>(index)] : nullptr;
  DrawPlaneLine(dc, arrays.plane[first], arrays.plane[last], segment.extendsBeforeFirst != 0,
                segment.extendsAfterLast != 0, segment.pen, curve);
}

void TKestEWin::DrawPlaneLine(DeviceContext& dc, Point2 P, Point2 Q, bool openAtStart, bool openAtEnd,
                              const PenSpec& pen, const HyperbolicCurve* curve) {
  if (curve == nullptr) {
    const Point2 d{(Q.x - P.x) * kOpenEndStretch, (Q.y - P.y) * kOpenEndStretch};
    if (openAtStart) P = Point2{P.x - d.x, P.y - d.y};
    if (openAtEnd) Q = Point2{Q.x + d.x, Q.y + d.y};
    DrawSegmentInView(*this, dc, P, Q, pen);
    return;
  }
  const Point2 p0 = curve->points[0];
  const Point2 p1 = curve->points[1];
  const Point2 p2 = curve->points[2];
  if (curve->flag != 0) {
    DrawSegmentInView(*this, dc, openAtStart ? p0 : P, openAtEnd ? p1 : Q, pen);
    return;
  }
  // The arcs draw with the device's pen.
  dc.SaveState();
  dc.SetPen(MakePen(pen));
  if (openAtStart && openAtEnd) {
    DrawAngleArcOrdered(dc, p2, p0, p1, pen);
  } else {
    DrawAngleArc(dc, p2, openAtStart ? p0 : P, openAtEnd ? p1 : Q, pen);
  }
  dc.RestoreState();
}

void TKestEWin::PaintCircles(DeviceContext& dc) {
  const ObjectTable<CircleRecord>& circles = Objects().circles;
  for (int i = 0; i <= circles.Last(); ++i) {
    const CircleRecord& circle = circles[i];
    if (circle.alive != 0 && circle.pen.style != kNeverPaintedStyle) DrawCircleRecord(dc, i);
  }
}

void TKestEWin::DrawCircleRecord(DeviceContext& dc, int index) {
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
  if (circle.secondFlag != 0) {
    dc.SaveState();
    dc.SetPen(MakePen(circle.pen));
    DrawArcAroundCentre(dc, E, S, sweep, circle.pen);
    dc.RestoreState();
  } else if (circle.count >= 2) {
    const short last = circle.points[circle.count - 1];
    if (Points().Alive(last)) DrawSegmentInView(*this, dc, S, arrays.plane[last], circle.pen);
  }
}
