#include "draw/SvgCanvas.h"

#include <string>
#include <utility>

#include "base/RealText.h"
#include "base/TextEncoding.h"
#include "docwin/Palette.h"
#include "draw/ArcSampling.h"
#include "draw/Arrowhead.h"
#include "kernel/Constants.h"
#include "platform/FontFaces.h"
#include "platform/SymbolFont.h"

namespace {

// An arc this close to a full turn is written as a circle: an SVG arc whose ends coincide draws nothing.
constexpr Real kFullTurnTolerance = 1e-6L;

}  // namespace

SvgCanvas::SvgCanvas(const View& view, SvgWriter& writer, DeviceContext& measure)
    : Canvas(view, measure, kSvgForm), svg_(writer) {}

DevicePoint SvgCanvas::ToPicture(Point2 p) const {
  DevicePoint device;
  GetView().WorldToScreen(p, device);
  return device;
}

void SvgCanvas::DrawLine(Point2 P, Point2 Q, bool /*endPixel*/) {
  if (Pen().Hidden()) return;
  svg_.WriteLine(P, Q, Pen().spec);
}

void SvgCanvas::DrawBeginPolyline(Point2 first) {
  polyline_.clear();
  polyline_.push_back(ToPicture(first));
}

void SvgCanvas::DrawPolylineTo(Point2 next) { polyline_.push_back(ToPicture(next)); }

void SvgCanvas::DrawEndPolyline() {
  if (!Pen().Hidden() && !polyline_.empty()) {
    int last = static_cast<int>(polyline_.size()) - 1;
    svg_.WritePolyline(polyline_.data(), last, PaletteColor(Pen().spec.color), Pen().spec.width);
  }
  polyline_.clear();
}

void SvgCanvas::DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) {
  if (Pen().Hidden()) return;
  // SVG arcs here run counter-clockwise: a clockwise arc is the same arc run from its end.
  if (sweep < 0) {
    std::swap(S, E);
    sweep = -sweep;
  }
  if (sweep + kFullTurnTolerance > 2 * PI) {
    svg_.WriteCircle(Z, S, Pen().spec, -1, 0);
  } else {
    svg_.WriteArc(Z, S, sweep, Pen().spec);
  }
}

void SvgCanvas::DrawArrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) {
  Point2 A;
  Point2 B;
  if (!ArrowheadPoints(direction, length, GetView().Aspect(), widthRatio, A, B)) return;
  svg_.WriteArrowhead(tip + A, tip, tip + B, filled, Pen().spec);
}

void SvgCanvas::DrawMarker(Point2 at, MarkerShape shape, int radius, int /*radiusY*/) {
  const DevicePoint p = ToPicture(at);
  const ColorRef outline = PaletteColor(Pen().spec.color);
  switch (shape) {
    case MarkerShape::BlackDisc:
    case MarkerShape::FilledDisc: svg_.WriteEllipse(p, radius, PaletteColor(Brush().colour), outline); break;
    case MarkerShape::SmallCross: svg_.WriteCrossMark(p.x, p.y, RoundToInt(0.8L * radius), outline, true); break;
    case MarkerShape::Cross:
    case MarkerShape::GridDot: svg_.WriteCrossMark(p.x, p.y, radius, outline, false); break;
  }
}

void SvgCanvas::DrawFillPolygon(std::span<const Point2> points, bool clip) {
  std::vector<Point2> cut;
  points = CutToView(points, clip, cut);
  if (points.size() < 3) return;
  const ColorRef fill = Brush().exactColour != kNoColor ? Brush().exactColour : PaletteColor(Brush().colour);
  svg_.WriteWorldPolygon(points.data(), static_cast<int>(points.size()), false, fill, -1, PaletteColor(0),
                         Brush().hatch);
}

void SvgCanvas::DrawFillDisc(Point2 Z, Real /*radius*/, Point2 start, std::span<const Point2> /*outline*/,
                             bool /*outlineLeavesView*/) {
  svg_.WriteCircle(Z, start, Pen().spec, Brush().colour, Brush().hatch);
}

void SvgCanvas::DrawText(const CanvasText& text) {
  // The text as the screen sets it: the box placed as the device places it, the base line one ascent below the
  // box's top, the size the em of the screen's font, in the face the screen uses.
  DeviceContext& measure = MeasuringContext();
  measure.SaveState();
  measure.SetFont(text.font);
  const DeviceSize extent = measure.TextExtent(text.text);
  const TextMetrics metrics = measure.GetTextMetrics();
  measure.RestoreState();
  const DevicePoint corner = PlaceTextBox(text.at, extent, text.h, text.v);
  if (text.skipBeyondOrigin && (corner.x < 0 || corner.y < 0)) return;
  if (text.exportBox.width > 0) {
    svg_.WriteRect(corner.x, corner.y, text.exportBox.width, text.exportBox.height, text.boxColour);
  }
  const std::string face = text.font.FaceName();
  SvgText svg;
  // The anchor keeps the text's own alignment where a reader sets it in another face.
  svg.anchor = text.h;
  svg.x = text.h == 1 ? corner.x : SaturatedInt(int64_t{corner.x} + (text.h == 0 ? extent.width / 2 : extent.width));
  svg.baseline = SaturatedInt(int64_t{corner.y} + metrics.ascent);
  svg.utf8 = IsSymbolFace(face) ? SymbolTextToUtf8(text.text) : Cp1250ToUtf8(text.text);
  svg.colour = text.colour;
  // Face names are kept in code page 1250, as the fonts of a document are; the file is UTF-8 throughout.
  svg.families = Cp1250ToUtf8(SvgFontFamilies(face));
  svg.pixelSize = FontEmPixels(text.font.height);
  svg.angleTenths = text.exportAngle;
  svg.pivot = corner;
  svg_.WriteText(svg);
}
