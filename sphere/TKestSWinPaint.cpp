// Painting the sphere: the rim in the background layer, the fills, axes, arcs and circles in the figure layer, the
// measure texts, texts, points and pictures in the overlay. The printer page, the metafile, SVG and PiCTeX are
// painted by the same code through their canvases.
#include <cmath>

#include "base/Angles.h"
#include "docwin/Palette.h"
#include "draw/DeviceCanvas.h"
#include "kernel/Constants.h"
#include "figwin/PointDrawing.h"
#include "figwin/PointDrawingColours.h"
#include "figwin/PointDrawingValueTexts.h"
#include "space/Painter3D.h"
#include "sphere/TKestSWin.h"

namespace {

// A curve of this style is not drawn.
constexpr short kNeverPaintedStyle = 5;
constexpr int kRimPieces = 101;
// The outputs whose fills cover what lies under them get the rim as a filled disk; the others only its circle.
constexpr uint8_t kCovered = FormsThatCan(kCanvasFills);
constexpr uint8_t kUncovered = FormsThatCannot(kCanvasFills);

ColorRef SlotColour(const TKestSWin& window, int slot) { return PaletteColor(window.ColorSlotAt(slot).index); }

// The window's rule of which points of the sphere are seen, for the 3-D painter.
class SphereVisibility : public PointVisibility3 {
 public:
  explicit SphereVisibility(const TKestSWin& window) : window_(window) {}
  bool Visible(const Point3& P) const override { return window_.SeenPoint(P); }

 private:
  const TKestSWin& window_;
};

}  // namespace

void TKestSWin::PaintBackground(DeviceContext& dc) {
  TSpaceViewWin::PaintBackground(dc);
  DeviceCanvas canvas(dc, GetView(), PaperOutput());
  DrawSphereRim(canvas);
}

void TKestSWin::DrawHyperbolicModel(Canvas& canvas) {
  CanvasForms forms(canvas, kCovered);
  DrawSphereRim(canvas);
}

void TKestSWin::DrawSphereRim(Canvas& canvas) {
  const int16_t rimColour = ColorSlotAt(kRimColourSlot).index;
  const int16_t face = ColorSlotAt(kFaceColourSlot).index;
  const int16_t background = ColorSlotAt(kBackgroundColourSlot).index;
  PenSpec pen;
  SetPenSpec(pen, rimColour, 1, 0);
  if (rimColour != face && rimColour != background) {
    CanvasForms uncovered(canvas, kUncovered);
    CanvasStateScope scope(canvas);
    canvas.SetPen(FigurePen(pen));
    const Point2 centre = ProjectSpacePoint(rim_.centre);
    const Point2 start = ProjectSpacePoint(rim_.centre + rim_.radiusU);
    canvas.Arc(centre, start, start, TWO_PI);
  }
  CanvasForms others(canvas, kCovered);
  const SphereVisibility visibility(*this);
  Painter3D painter(*this, canvas, CameraPart(), visibility, RenderSettings());
  painter.DrawSpaceCircle(rim_.centre, rim_.radiusU, rim_.radiusW, 0, TWO_PI, kRimPieces, pen, face, false);
}

void TKestSWin::PaintFigureLayer(Canvas& canvas) {
  // The mouse finds points by their pixels: they follow the figure and the view.
  ProjectAllPoints(-1);
  PrepareVisibility();
  if (RenderSettings().displayMode == DISPLAY_COLOURED && !SlowReplayRunning()) PaintFills(canvas);
  DrawSpaceAxes(canvas);
  DrawFigureShapes(canvas);
}

void TKestSWin::DrawFigureShapes(Canvas& canvas) {
  DrawArcs(canvas);
  DrawSphericalCircles(canvas);
}

int TKestSWin::DrawSpaceAxes(Canvas& canvas) {
  const SphereVisibility visibility(*this);
  Painter3D painter(*this, canvas, CameraPart(), visibility, RenderSettings());
  painter.DrawSpaceAxes(ColorSlotAt(kAxesColourSlot).index);
  return 0;
}

void TKestSWin::PaintOverlay(Canvas& canvas, int flags) {
  if (History().DoneList().empty()) {
    DrawTexts(canvas, kFaceColourSlot);
    DrawPictures(canvas);
    return;
  }
  ValueTextLayer texts = MeasureTextLayer();
  DrawValueTexts(texts, canvas, SlotColour(*this, kValueTextColourSlot));
  DrawTexts(canvas, kFaceColourSlot);
  const PointLayer points = FigurePointLayer();
  DrawPoints(points, canvas, -1, SlotColour(*this, kFigureColourSlot));
  DrawPictures(canvas);
  if (flags >= 0 && highlightMovedPoint) DrawPoints(points, canvas, flags, SlotColour(*this, kMovedPointColourSlot));
  DrawBand(canvas);
}

void TKestSWin::DrawPointsAndTexts(Canvas& canvas) {
  {
    // The exports that draw no model area under the figure get the rim here: the circle of those that do not fill.
    CanvasForms uncovered(canvas, kUncovered);
    DrawSphereRim(canvas);
  }
  PaintFigureLayer(canvas);
  PaintOverlay(canvas, kAllOverlay);
}

// Arcs and circles.

void TKestSWin::DrawCurveOf(Painter3D& painter, const PenSpec& pen, const Point3& O, const Point3& U, const Point3& W,
                            Real a0, Real a1, int pieces) {
  painter.DrawSpaceCircle(O, U, W, a0, a1, pieces, pen, 0, true);
}

template <typename Record, typename Draw>
void TKestSWin::DrawEachPaintedCurve(Canvas& canvas, const ObjectTable<Record>& table, Draw draw) {
  const SphereVisibility visibility(*this);
  Painter3D painter(*this, canvas, CameraPart(), visibility, RenderSettings());
  const Real zoom = Zoom();
  for (int i = 0; i <= table.Last(); ++i) {
    const Record& record = table[i];
    if (record.alive != 0 && record.pen.style != kNeverPaintedStyle) draw(painter, record, i, zoom);
  }
}

void TKestSWin::DrawArcs(Canvas& canvas) {
  if (fillDisplay.hideLines) return;
  const SphereFigure& figure = Sphere();
  const auto drawArc = [&](Painter3D& painter, const SegmentRecord& seg, int i, Real zoom) {
    const ArcFrame frame = figure.SegmentFrame(i);
    if (!frame.valid) return;
    Real start = 0;
    Real end = TWO_PI;
    const bool afterLast = seg.extendsAfterLast != 0;
    const bool beforeFirst = seg.extendsBeforeFirst != 0;
    // An arc from A to B; the rest of the great circle beyond B when one end is open; the whole circle with both.
    if (!afterLast && !beforeFirst) end = frame.angle;
    if (afterLast != beforeFirst) start = frame.angle;
    DrawCurveOf(painter, seg.pen, ORIGIN3, frame.U, frame.W, start, end, GreatArcPieces(start, end, zoom));
  };
  DrawEachPaintedCurve(canvas, figure.Objects().segments, drawArc);
}

void TKestSWin::DrawSphericalCircles(Canvas& canvas) {
  const SphereFigure& figure = Sphere();
  const auto drawCircle = [&](Painter3D& painter, const CircleRecord& circle, int i, Real zoom) {
    const ArcFrame frame = figure.CircleFrame(i);
    if (!frame.valid) return;
    const Real degrees = figure.CircleArcDegrees(i);
    DrawCurveOf(painter, circle.pen, frame.U, frame.W, frame.N, 0, degrees * RADIANS_PER_DEGREE,
                CirclePieces(SphericalRadius(frame), degrees, zoom));
  };
  DrawEachPaintedCurve(canvas, figure.Objects().circles, drawCircle);
}

// Fills.

std::vector<Point2> TKestSWin::ProjectedOutline(const std::vector<Point3>& outline) const {
  std::vector<Point2> projected;
  projected.reserve(outline.size());
  for (const Point3& p : outline) projected.push_back(ProjectSpacePoint(p));
  return projected;
}

bool TKestSWin::FillSphericalPolygon(Canvas& canvas, std::span<const int16_t> list, const FillPolygon& /*fill*/) {
  const SphereFigure& figure = Sphere();
  std::vector<Point3> corners;
  for (const int16_t point : list) {
    if (point < 0) break;
    if (!figure.Points().PointExists(point)) return false;
    corners.push_back(figure.Position(point));
  }
  if (corners.size() < 3) return false;
  const std::vector<RegionEdge> sides(corners.size());
  const std::vector<Point3> outline =
      VisibleRegionOutline(Camera().eye, rim_, corners, sides, PolygonClockwise(corners));
  const std::vector<Point2> projected = ProjectedOutline(outline);
  return FillWorldPolygon(canvas, projected, true);
}

void TKestSWin::PaintCircleFill(Canvas& canvas, const FillPolygon& fill) {
  const SphereFigure& figure = Sphere();
  const int c = fill.circle;
  if (!figure.Objects().circles.InTable(c)) return;
  const CircleRecord& circle = figure.Objects().circles[c];
  if (circle.alive == 0 || !figure.Points().PointExists(circle.centre)) return;
  const ArcFrame frame = figure.CircleFrame(c);
  if (!frame.valid) return;
  std::vector<Point3> corners;
  std::vector<RegionEdge> edges;
  CircleRegion(figure.Position(circle.centre), frame.U, frame.W, frame.N, figure.CircleArcDegrees(c),
               circle.full != 0, corners, edges);
  if (corners.empty()) return;
  const std::vector<Point3> outline = VisibleRegionOutline(Camera().eye, rim_, corners, edges, false);
  FillWorldPolygon(canvas, ProjectedOutline(outline), true);
}
