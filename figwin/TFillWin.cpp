#include "figwin/TFillWin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "base/Angles.h"
#include "base/NumberText.h"
#include "base/RealText.h"
#include "base/StatusCodes.h"
#include "docwin/Palette.h"
#include "docwin/StringResource.h"
#include "draw/PolygonClip.h"
#include "figwin/ArcClip.h"
#include "figwin/ArcSampling.h"
#include "resources/CommandIds.h"
#include "figwin/FillGeometry.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"
#include "shell/TInpDlg.h"

namespace {

constexpr int kInputCaption = 5;        // "unos"
constexpr int kThickerPrompt = 331;     // "deblja"
constexpr std::size_t kWidthBufferSize = 30;
constexpr int kHalfPlaneColorSlot = 10;
constexpr Real kFullTurnTolerance = 1e-6L;

// The entries before the first negative one.
std::span<const int16_t> VertexNumbers(std::span<const int16_t> list) {
  const auto end = std::find_if(list.begin(), list.end(), [](int16_t point) { return point < 0; });
  return list.first(static_cast<std::size_t>(end - list.begin()));
}

}  // namespace

TFillWin::TFillWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : CommandLayer(parent, title, std::move(figure)) {}

TFillWin::~TFillWin() = default;

CommandTable<TFillWin> TFillWin::Commands() {
  static constexpr CommandEntry<TFillWin> kTable[] = {
      {CM_HIDE_LINES, &TFillWin::CmHideLines, nullptr},
      {CM_HIDE_COLORS, &TFillWin::CmHideColors, nullptr},
      {CM_THICKER_PRINT, &TFillWin::CmThickerPrint, nullptr},
  };
  return kTable;
}

void TFillWin::RefreshMenuChecks(bool redrawMenuBar) {
  GetMenu().Check(CM_HIDE_LINES, HideLines != 0);
  GetMenu().Check(CM_HIDE_COLORS, HideColors != 0);
  TPreKestWin::RefreshMenuChecks(redrawMenuBar);
}

void TFillWin::RepaintFigureLayer() {
  RefreshMenuChecks(false);
  InvalidateLayer(1);
  Invalidate();
}

void TFillWin::CmHideLines() {
  HideLines = HideLines == 0 ? 1 : 0;
  RepaintFigureLayer();
}

void TFillWin::CmHideColors() {
  HideColors = HideColors == 0 ? 1 : 0;
  RepaintFigureLayer();
}

void TFillWin::CmThickerPrint() {
  std::string text = std::to_string(PrinterPenWidth());
  TInpDlg dialog(this, StringResource(kInputCaption), StringResource(kThickerPrompt), &text, kWidthBufferSize);
  if (dialog.Execute() != kIdOk) return;
  const int32_t width = ParseLeadingInteger(text);
  if (width < 0) {
    ErrorBox(ERR_NOT_POSITIVE);
    return;
  }
  // The width is kept as an int16: a larger one would turn negative.
  if (width > std::numeric_limits<int16_t>::max()) {
    ErrorBox(ERR_OUT_OF_RANGE);
    return;
  }
  SetPrinterPenWidth(static_cast<int16_t>(width));
}

DevicePoint TFillWin::ToDevice(Point2 p) const {
  const View& view = GetView();
  return {RoundToInt(view.WorldToScreenXReal(p.x)), RoundToInt(view.WorldToScreenYReal(p.y))};
}

int TFillWin::SampleArc(Point2 Z, Point2 V, Real angle, Point2* out) const {
  return ::SampleArc(GetView(), Z, V, angle, out);
}

// Fills of figure points.

TFillWin::FillPointSource TFillWin::FillPoints() const {
  const PointArrays& arrays = FigurePoints();
  return {arrays.plane, arrays.planeCount, arrays.alive, HyperbolicFlag(), SphericalFlag(),
          HalfPlaneFlag() ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk};
}

bool TFillWin::FillPointPolygon(DeviceContext& dc, std::span<const int16_t> list, const FillPolygon& fill) {
  const FillPointSource source = FillPoints();
  if (source.hyperbolic) return FillHyperbolicPolygon(dc, list, fill);
  if (source.spherical) return FillSphericalPolygon(dc, list, fill);
  std::vector<Point2> points;
  if (!GatherPolygonPoints(list, points)) return false;
  return FillWorldPolygon(dc, points, fill.color, true, fill.hatch);
}

bool TFillWin::GatherPolygonPoints(std::span<const int16_t> list, std::vector<Point2>& out) const {
  const FillPointSource source = FillPoints();
  if (source.plane == nullptr || source.alive == nullptr) return false;
  for (int16_t point : VertexNumbers(list)) {
    if (point >= source.planeCount || point >= POINT_CAPACITY || source.alive[point] == 0) return false;
    out.push_back(source.plane[point]);
  }
  return true;
}

bool TFillWin::FillHyperbolicPolygon(DeviceContext& dc, std::span<const int16_t> list, const FillPolygon& fill) {
  std::vector<Point2> vertices;
  if (!GatherPolygonPoints(list, vertices)) return false;
  const std::vector<Point2> outline = HyperbolicPolygonOutline(GetView(), FillPoints().model, vertices);
  return FillWorldPolygon(dc, outline, fill.color, true, fill.hatch);
}

// Fills of world polygons and circles.

bool TFillWin::FillWorldPolygon(DeviceContext& dc, std::span<const Point2> points, int16_t color, bool clip,
                                int16_t hatch) {
  if (!PictexActive() && !SvgActive() && !Printing()) return PaintPolygonRegion(dc, points);
  std::vector<Point2> cut;
  if (clip) {
    cut = ClipPolygonToView(GetView(), points);
    points = cut;
  }
  // Nothing of the polygon is in the view.
  if (points.size() < 3) return false;
  if (PictexActive()) {
    const int count = static_cast<int>(points.size());
    return Pictex()->WriteShadedPolygon(points.data(), count, true, color) ||
           Pictex()->WriteShadedPolygon(points.data(), count, false, color);
  }
  if (SvgActive()) {
    Svg()->WriteWorldPolygon(points.data(), static_cast<int>(points.size()), false, PaletteColor(color), -1,
                             PaletteColor(0), hatch);
    return true;
  }
  return DrawWorldPolygon(dc, points);
}

bool TFillWin::PaintPolygonRegion(DeviceContext& dc, std::span<const Point2> points) {
  if (points.size() < 3) return false;
  const View& view = GetView();
  std::vector<Point2> device;
  device.reserve(points.size());
  for (Point2 p : points) device.push_back({view.WorldToScreenXReal(p.x), view.WorldToScreenYReal(p.y)});
  // Cut to the picture (one pixel round it), so far-away vertices never reach the device.
  const Real left = view.OriginX() - 1;
  const Real top = view.OriginY() - 1;
  const WorldRect picture{left, left + view.PictureWidth() + 2, top, top + view.PictureHeight() + 2};
  const std::vector<Point2> inside = ClipPolygonToBox(picture, device);
  if (inside.size() < 3) return true;
  std::vector<DevicePoint> pixels;
  pixels.reserve(inside.size());
  for (Point2 p : inside) pixels.push_back({RoundToInt(p.x), RoundToInt(p.y)});
  dc.SaveState();
  dc.SetPen(DevicePen::Null());
  dc.SetFillMode(FillMode::Winding);
  dc.Polygon(pixels);
  dc.RestoreState();
  return true;
}

bool TFillWin::DrawWorldPolygon(DeviceContext& dc, std::span<const Point2> points) {
  if (points.size() < 3) return false;
  std::vector<DevicePoint> pixels;
  pixels.reserve(points.size());
  for (Point2 p : points) pixels.push_back(ToDevice(p));
  dc.Polygon(pixels);
  return true;
}

void TFillWin::FillCircleRegion(DeviceContext& dc, Point2 Z, Point2 S, Real degrees, int16_t strokeColor,
                                int16_t fillColor, int16_t hatch) {
  const CircleRegion region = CircleRegionOutline(GetView(), Z, S, degrees);
  if (region.radius < EPS_ZERO) return;
  if (SvgActive() && region.full) {
    Svg()->WriteCircle(Z, region.start, PenSpec{strokeColor, 1, 0}, fillColor, hatch);
    return;
  }
  if (region.full && !PictexActive() && !SvgActive()) {
    const Real r = region.radius;
    const DevicePoint topLeft = ToDevice({Z.x - r, Z.y + r});
    const DevicePoint bottomRight = ToDevice({Z.x + r, Z.y - r});
    dc.Ellipse({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    return;
  }
  if (region.empty) return;
  FillWorldPolygon(dc, region.outline, fillColor, region.leavesView, hatch);
}

bool TFillWin::FillUpperHalfPlane(DeviceContext& dc) {
  const View& view = GetView();
  const int x0 = view.OriginX();
  const int y0 = view.OriginY();
  const int width = view.PictureWidth();
  const int bottom = y0 + std::min(view.WorldToScreenY(0), view.PictureHeight());
  const DevicePoint corners[4] = {{x0, bottom}, {x0 + width, bottom}, {x0 + width, y0}, {x0, y0}};
  if (PictexActive()) return true;  // PiCTeX gets no background
  if (SvgActive()) {
    Svg()->WritePolygon(corners, 4, false, PaletteColor(ColorSlots()[kHalfPlaneColorSlot]), 1, PaletteColor(0), 0);
    return true;
  }
  dc.Polygon(corners);
  return true;
}

// Circle arcs.

void TFillWin::DrawArcAroundCentre(DeviceContext& dc, Point2 Z, Point2 S, Real angle, const PenSpec& pen) {
  const ArcInView arc = CutArcToView(GetView(), Z, S, angle);
  if (arc.wholeCircleInside) {
    if (SvgActive() && arc.full) {
      Svg()->WriteCircle(Z, S, pen, -1, 0);
    } else {
      DrawArcPrimitive(dc, Z, arc.start, arc.end, arc.angle, pen);
    }
    return;
  }
  for (const ArcPiece& piece : arc.pieces) DrawArcPrimitive(dc, Z, piece.start, piece.end, piece.angle, pen);
}

void TFillWin::DrawArcPrimitive(DeviceContext& dc, Point2 Z, Point2 S, Point2 E, Real angle, const PenSpec& pen) {
  if (PictexActive()) {
    WritePictexPenArc(Z, S, angle * DEGREES_PER_RADIAN, pen.width);
    return;
  }
  // The back ends below draw counter-clockwise: a clockwise arc is the same arc run from its end.
  if (angle < 0) {
    std::swap(S, E);
    angle = -angle;
  }
  if (SvgActive()) {
    // An SVG arc whose ends coincide draws nothing: the full turn is a circle.
    if (angle + kFullTurnTolerance > 2 * PI) {
      Svg()->WriteCircle(Z, S, pen, -1, 0);
    } else {
      Svg()->WriteArc(Z, S, angle, pen);
    }
    return;
  }
  const Real r = ArcRadius(S - Z);
  if (Printing()) {
    const DevicePoint topLeft = ToDevice({Z.x - r, Z.y + r});
    const DevicePoint bottomRight = ToDevice({Z.x + r, Z.y - r});
    dc.Arc({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, ToDevice(S), ToDevice(E));
    return;
  }
  const int count = ScreenArcChordCount(r, GetView().UnitsPerPixel().x, angle);
  if (count == 0) return;
  const Real step = angle / count;
  const Real c = std::cos(step);
  const Real s = std::sin(step);
  Point2 V = S - Z;
  Point2 previous = S;
  for (int i = 1; i <= count; ++i) {
    V = {c * V.x - s * V.y, s * V.x + c * V.y};
    const Point2 next = i == count ? E : Z + V;
    DrawClippedSegment(dc, previous, next, false);
    previous = next;
  }
}

void TFillWin::WritePictexPenArc(Point2 Z, Point2 S, Real degrees, int16_t width) {
  PictexWriter* pictex = Pictex();
  if (pictex == nullptr) return;
  // An arc of a large radius goes as a polyline in the normal plot symbol.
  if (pictex->WriteArcAsPolyline(Z, S, degrees)) return;
  if (width >= 2) pictex->WritePlotSymbol(width == 2 ? 7 : 10);
  pictex->WriteArc(S, Z, degrees);
  if (width >= 2) pictex->WritePlotSymbol(5);
}

void TFillWin::DrawAngleArc(DeviceContext& dc, Point2 V, Point2 A, Point2 B, const PenSpec& pen) {
  const Real alpha = VertexAngle(A, V, B);
  if (alpha < 0) std::swap(A, B);
  DrawArcAroundCentre(dc, V, A, std::fabs(alpha), pen);
}

void TFillWin::DrawAngleArcOrdered(DeviceContext& dc, Point2 V, Point2 A, Point2 B, const PenSpec& pen) {
  if (B.x > A.x) std::swap(A, B);
  DrawAngleArc(dc, V, A, B, pen);
}
