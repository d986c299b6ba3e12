/*
 * Paints filled polygons, circle regions and arcs, and maps a drawing onto a printer page. A
 * polygon given as point numbers starts in FillPointPolygon, which picks the geometry by the model
 * flags; the plane and hyperbolic routes turn the numbers into coordinates and end in
 * FillWorldPolygon, while the spherical one goes to a virtual method. The circle and arc methods
 * hand their arguments on to the painter functions. The menu commands flip the flags in
 * fillDisplay and mark the figure layer for repainting, or set the printer pen width.
 */
#include "figwin/TFillWin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "base/NumberText.h"
#include "base/RealText.h"
#include "base/StatusCodes.h"
#include "docwin/StringResource.h"
#include "draw/DeviceCanvas.h"
#include "draw/ArcSampling.h"
#include "figwin/painters/ArcPainter.h"
#include "figwin/painters/FillGeometry.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"
#include "shell/TInpDlg.h"

namespace {

constexpr std::size_t kWidthBufferSize = 30;

// The entries before the first negative one.
std::span<const int16_t> VertexNumbers(std::span<const int16_t> list) {
  // With no negative entry the whole list counts; {4, 7, 2, -1, 9} gives 4, 7, 2.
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
  GetMenu().Check(CM_HIDE_LINES, fillDisplay.hideLines);
  GetMenu().Check(CM_HIDE_COLORS, fillDisplay.hideColors);
  // The base call comes last, so both checks are already set if it redraws the menu bar.
  TPreKestWin::RefreshMenuChecks(redrawMenuBar);
}

void TFillWin::RepaintFigureLayer() {
  RefreshMenuChecks(false);
  InvalidateLayer(1);
  Invalidate();
}

void TFillWin::CmHideLines() {
  fillDisplay.hideLines = !fillDisplay.hideLines;
  RepaintFigureLayer();
}

void TFillWin::CmHideColors() {
  fillDisplay.hideColors = !fillDisplay.hideColors;
  RepaintFigureLayer();
}

void TFillWin::CmThickerPrint() {
  std::string text = std::to_string(PrinterPenWidth());
  TInpDlg dialog(this, StringResource(STR_INPUT_CAPTION), StringResource(STR_THICKER_PROMPT), &text, kWidthBufferSize);
  // Leaving the dialog in any other way keeps the old width.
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

int TFillWin::SampleArc(Point2 Z, Point2 V, Real angle, Point2* out) const {
  // The leading :: picks the free function; the bare name would find this member, which takes no
  // view.
  return ::SampleArc(GetView(), Z, V, angle, out);
}

// Fills of figure points.

// The fill source carries the model flags to the fill code, which maps each model's own coordinates.
TFillWin::FillPointSource TFillWin::FillPoints() const {
  const PointArrays& arrays = FigurePoints();
  return {arrays.plane, arrays.planeCount, arrays.alive, HyperbolicFlag(), SphericalFlag(),
          HalfPlaneFlag() ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk};
}

bool TFillWin::FillPointPolygon(Canvas& canvas, std::span<const int16_t> list, const FillPolygon& fill) {
  const FillPointSource source = FillPoints();
  // Hyperbolic is tested first, so it wins if both flags are set.
  if (source.hyperbolic) return FillHyperbolicPolygon(canvas, list, fill);
  if (source.spherical) return FillSphericalPolygon(canvas, list, fill);
  std::vector<Point2> points;
  // One unusable point stops the whole polygon, since dropping just that corner would fill a
  // different shape.
  if (!GatherPolygonPoints(list, points)) return false;
  return FillWorldPolygon(canvas, points, true);
}

// An empty list succeeds when both arrays are present and adds nothing; FillWorldPolygon then
// refuses it for having fewer than three points.
bool TFillWin::GatherPolygonPoints(std::span<const int16_t> list, std::vector<Point2>& out) const {
  const FillPointSource source = FillPoints();
  if (source.plane == nullptr || source.alive == nullptr) return false;
  for (int16_t point : VertexNumbers(list)) {
    // The limits are tested before the number is used as an index into alive, so the order of
    // these tests matters.
    if (point >= source.planeCount || point >= POINT_CAPACITY || source.alive[point] == 0) return false;
    out.push_back(source.plane[point]);
  }
  return true;
}

bool TFillWin::FillHyperbolicPolygon(Canvas& canvas, std::span<const int16_t> list, const FillPolygon& /*fill*/) {
  std::vector<Point2> vertices;
  if (!GatherPolygonPoints(list, vertices)) return false;
  // Hyperbolic sides are in general curved in both models, so the fill takes this outline instead
  // of joining the vertices by straight lines.
  const std::vector<Point2> outline = HyperbolicPolygonOutline(GetView(), FillPoints().model, vertices);
  return FillWorldPolygon(canvas, outline, true);
}

// Fills of world polygons and circles.

bool TFillWin::FillWorldPolygon(Canvas& canvas, std::span<const Point2> points, bool clip) {
  if (points.size() < 3) return false;
  canvas.FillPolygon(points, clip);
  return true;
}

void TFillWin::FillCircleRegion(Canvas& canvas, Point2 Z, Point2 S, Real degrees) {
  PaintCircleRegion(canvas, Z, S, degrees);
}

bool TFillWin::FillUpperHalfPlane(Canvas& canvas) {
  PaintUpperHalfPlane(canvas);
  return true;
}

void TFillWin::DrawArcAroundCentre(Canvas& canvas, Point2 Z, Point2 S, Real angle) {
  PaintArcAroundCentre(canvas, Z, S, angle);
}

void TFillWin::DrawAngleArc(Canvas& canvas, Point2 V, Point2 A, Point2 B) { PaintAngleArc(canvas, V, A, B); }

void TFillWin::DrawAngleArcOrdered(Canvas& canvas, Point2 V, Point2 A, Point2 B) {
  PaintAngleArcOrdered(canvas, V, A, B);
}

// Borrows the window's own view for the page: points it at the picture, lets `draw` paint, then
// puts the saved copy back. The canvas lives only during that call, so `draw` must not keep a
// reference to it.
void TFillWin::DrawPrinterPage(DeviceContext& dc, const PicturePlacement& picture,
                               const std::function<void(Canvas&)>& draw) {
  View& view = GetView();
  // A copy, not a reference, since the steps below change the view itself.
  const View screenView = view;
  MeasureTextScale(dc);
  ScaleFontsForDevice(true, DevicePixelsPerInch());
  view.SetPicture(picture.Width(), picture.Height(), picture.left, picture.top);
  view.UpdateScale();
  dc.SaveState();
  const DevicePoint corners[] = {{picture.left, picture.top}, {picture.right, picture.top},
                                 {picture.right, picture.bottom}, {picture.left, picture.bottom}};
  dc.SetClipPolygon(corners, FillMode::Alternate);
  {
    // The inner block destroys the canvas before the device state under it is restored.
    DeviceCanvas canvas(dc, view, PaperOutput());
    draw(canvas);
  }
  dc.RestoreState();
  ScaleFontsForDevice(false, 0);
  view = screenView;
}
