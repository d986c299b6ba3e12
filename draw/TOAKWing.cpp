#include "draw/TOAKWing.h"

#include <array>
#include <cmath>

#include "docwin/Palette.h"
#include "draw/Arrowhead.h"
#include "draw/Clipping.h"
#include "draw/Labels.h"
#include "draw/Markers.h"
#include "kernel/Constants.h"
#include "base/RealText.h"
#include "shell/TextUtilities.h"

namespace {

PenStyle ToPenStyle(DevicePenStyle style) {
  switch (style) {
    case DevicePenStyle::Null: return PenStyle::Null;
    case DevicePenStyle::Dotted: return PenStyle::Dot;
    case DevicePenStyle::Dashed: return PenStyle::Dash;
    case DevicePenStyle::DashDot: return PenStyle::DashDot;
    case DevicePenStyle::DashDotDot: return PenStyle::DashDotDot;
    default: return PenStyle::Solid;
  }
}

}  // namespace

TOAKWing::TOAKWing(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TOAKWing::~TOAKWing() = default;

DeviceSize TOAKWing::ClientPictureSize() const {
  // The drawing area: inside the window's decorations and below its menu bar, as the screen shows it.
  const ScreenSize client = ClientSize();
  return {client.width, client.height};
}

void TOAKWing::SyncPicture() {
  const DeviceSize size = ClientPictureSize();
  view_.SetPicture(size.width, size.height);
}

void TOAKWing::RecomputeView() {
  SyncPicture();
  view_.Recompute();
  UpdateWorldMarkSizes();
}

void TOAKWing::PopView() {
  if (!view_.PopView()) return;
  RecomputeView();
  RefreshMenuChecks(false);
  Invalidate();
}

void TOAKWing::SetViewCentre(Real cx, Real cy, Real halfWidth) {
  SyncPicture();
  view_.SetViewCentre(cx, cy, halfWidth);
  RecomputeView();  // deeper layers follow every view change there
  RefreshMenuChecks(false);
  Invalidate();
  SetModified();
}

void TOAKWing::SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) {
  SyncPicture();
  view_.SetViewBox(cx, cy, halfWidth, halfHeight, exact);
  RecomputeView();
  RefreshMenuChecks(false);
  Invalidate();
  SetModified();
}

void TOAKWing::SetView(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) {
  if (exact) {
    SetViewBox(cx, cy, halfWidth, halfHeight, true);
  } else {
    SetViewCentre(cx, cy, halfWidth);
  }
}

void TOAKWing::ResetView() {
  view_.ResetView();
  RecomputeView();
  RefreshMenuChecks(false);
  ResetTickIntervals();
}

void TOAKWing::ZoomView(bool out) {
  const Point2 half = view_.HalfSizes();
  const Point2 scaled = out ? half * zoomFactor : half * (1 / zoomFactor);
  const Point2 centre = view_.Centre();
  if (view_.CornerMode()) {
    SetViewBox(centre.x, centre.y, scaled.x, scaled.y, true);
  } else {
    SetViewCentre(centre.x, centre.y, scaled.x);
  }
}

void TOAKWing::PanView(Real dx, Real dy) {
  const Point2 half = view_.HalfSizes();
  const Point2 centre{view_.Centre().x + 2 * dx * half.x, view_.Centre().y + 2 * dy * half.y};
  if (view_.CornerMode()) {
    SetViewBox(centre.x, centre.y, half.x, half.y, true);
  } else {
    SetViewCentre(centre.x, centre.y, half.x);
  }
}

ColorRef TOAKWing::ContrastingColor(int index) const {
  if (index == ColorSlots()[0] && !penOutput_.printing) return index == 0 ? PaletteColor(1) : PaletteColor(0);
  return PaletteColor(index);
}

DevicePen TOAKWing::MakePen(const PenSpec& spec) const {
  PenOutput output = penOutput_;
  output.coloredDottedLines = coloredDottedLines;
  output.dottedLineColor = dottedLineColor;
  const PenChoice choice = ChoosePen(spec, output);
  const ColorRef color = choice.black ? MakeRgb(0, 0, 0) : ContrastingColor(choice.colorIndex);
  return {ToPenStyle(choice.style), choice.width, color};
}

DevicePen TOAKWing::MakePenFromValues(int16_t color, int16_t width, int16_t style) const {
  PenSpec spec;
  return MakePen(SetPenSpec(spec, color, width, style));
}

DevicePen TOAKWing::CreateScaledPen(ColorRef color, int width, PenStyle style) const {
  return {style, ScaledPenWidth(width, penOutput_), color};
}

int TOAKWing::DevicePenWidth(const DeviceContext& dc) {
  devicePenWidth_ = DevicePenWidthFor(dc.Caps().horzRes, thickness, penOutput_);
  return devicePenWidth_;
}

bool TOAKWing::DrawClippedSegment(DeviceContext& dc, Point2 P, Point2 Q, bool clip) {
  if (clip && !ClipSegmentToView(view_, P, Q)) return false;
  DevicePoint p;
  DevicePoint q;
  view_.WorldToScreen(P, p);
  view_.WorldToScreen(Q, q);
  dc.MoveTo(p.x, p.y);
  dc.LineTo(q.x, q.y);
  return true;
}

void TOAKWing::DrawWorldArc(DeviceContext& dc, Point2 centre, Real radius, Real startAngle, Real endAngle) {
  const DeviceRect box{RoundToInt(view_.WorldToScreenXReal(centre.x - radius)),
                       RoundToInt(view_.WorldToScreenYReal(centre.y + radius)),
                       RoundToInt(view_.WorldToScreenXReal(centre.x + radius)) + 1,
                       RoundToInt(view_.WorldToScreenYReal(centre.y - radius)) + 1};
  if (std::fabs(endAngle - startAngle - 2 * PI) < EPS_ZERO) {
    const DeviceBrush brush = dc.Brush();
    dc.SetBrush(DeviceBrush::Null());
    dc.Ellipse(box);
    dc.SetBrush(brush);
    return;
  }
  DevicePoint start;
  DevicePoint end;
  view_.WorldToScreen({centre.x + radius * std::cos(startAngle), centre.y + radius * std::sin(startAngle)}, start);
  view_.WorldToScreen({centre.x + radius * std::cos(endAngle), centre.y + radius * std::sin(endAngle)}, end);
  dc.Arc(box, start, end);
}

void TOAKWing::DrawMarker(DeviceContext& dc, int x, int y, int kind, int radius) {
  std::array<MarkerFigure, 3> figures;
  const int count = MarkerFigures(kind, x, y, radius, figures);
  for (int i = 0; i < count; ++i) {
    const MarkerFigure& f = figures[i];
    const std::span<const DevicePoint> points(f.points.data(), static_cast<std::size_t>(f.count));
    switch (f.part) {
      case MarkerPart::FilledRect: dc.Rectangle({f.points[0].x, f.points[0].y, f.points[1].x, f.points[1].y}); break;
      case MarkerPart::FilledEllipse: dc.Ellipse({f.points[0].x, f.points[0].y, f.points[1].x, f.points[1].y}); break;
      case MarkerPart::FilledPolygon: dc.Polygon(points); break;
      case MarkerPart::Polyline: dc.Polyline(points); break;
      case MarkerPart::Line:
        dc.MoveTo(f.points[0].x, f.points[0].y);
        dc.LineTo(f.points[1].x, f.points[1].y);
        break;
    }
  }
}

bool TOAKWing::ArrowheadPoints(Point2 direction, Real length, Point2& A, Point2& B) const {
  return ::ArrowheadPoints(direction, length, view_.Aspect(), arrowheadWidthRatio, A, B);
}

void TOAKWing::DrawArrowhead(DeviceContext& dc, Point2 A, Point2 tip, Point2 B, bool filled, const PenSpec& spec) {
  if (SvgActive()) {
    svg_->WriteArrowhead(A, tip, B, filled, spec);
    return;
  }
  if (filled) {
    std::array<DevicePoint, 3> points;
    view_.WorldToScreen(A, points[0]);
    view_.WorldToScreen(tip, points[1]);
    view_.WorldToScreen(B, points[2]);
    dc.Polygon(points);
    return;
  }
  DrawClippedSegment(dc, A, tip, false);
  DrawClippedSegment(dc, B, tip, false);
}

DeviceRect TOAKWing::PlaceLabel(DeviceContext& dc, std::string& text, Point2& point, int h, int v) const {
  if (minusReplacement) ReplaceMinusSigns(text, minusCharacter);
  const DeviceSize extent = dc.TextExtent(text);
  return ::PlaceLabel(view_, extent.width, extent.height, point, h, v);
}

void TOAKWing::DrawLabelText(DeviceContext& dc, const std::string& text, const DeviceRect& rect, int boxSlot,
                             int textSlot) {
  if (!LabelVisible(rect)) return;
  const auto& slots = ColorSlots();
  const int textIndex = slots[textSlot < 0 || textSlot >= kColorSlotCount ? 3 : textSlot];
  const ColorRef box = PaletteColor(slots[boxSlot >= 0 && boxSlot < kColorSlotCount ? boxSlot : 0]);
  dc.SaveState();
  dc.SetTextAlign({HorizontalAlign::Left, VerticalAlign::Top});
  dc.SetTextColor(ContrastingColor(textIndex));
  if (!penOutput_.metafile || ColoredBackground()) {
    dc.SetBackgroundColor(box);
    dc.SetBackgroundMode(opaqueLabels ? BackgroundMode::Opaque : BackgroundMode::Transparent);
    if (opaqueLabels) {
      dc.SetBrush(DeviceBrush::Solid(box));
      dc.SetPen(DevicePen::Solid(box, 1));
      dc.Rectangle(rect);
    }
  } else {
    dc.SetBackgroundMode(BackgroundMode::Transparent);
  }
  dc.TextOut(rect.left, rect.top, text);
  dc.RestoreState();
}

void TOAKWing::DrawWorldLabel(DeviceContext& dc, std::string text, Point2 point, int h, int v, int boxSlot) {
  const DeviceRect rect = PlaceLabel(dc, text, point, h, v);
  DrawLabelText(dc, text, rect, boxSlot, -1);
}

void TOAKWing::PrintOutputChanged() {
  penOutput_.printing = Printing();
  penOutput_.colorPrinter = GetPrintFormat().colorPrinter != 0;
  penOutput_.printerExtraWidth = PrinterPenWidth();
}
