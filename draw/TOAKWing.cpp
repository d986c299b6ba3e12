/*
 * Ties the view to the window and turns drawing settings into pens, colours and labels.
 * SetViewCentre and SetViewBox first give view_ the client size in pixels, then change it and call
 * RecomputeView, which is virtual so that derived windows can follow; menu checks and a repaint
 * come last. Zooming and panning end in one of these two. Pens are chosen from penOutput_, which
 * PrintOutputChanged brings up to date with the print settings.
 */
#include "draw/TOAKWing.h"

#include <array>
#include <cmath>

#include "docwin/Palette.h"
#include "draw/Arrowhead.h"
#include "draw/Clipping.h"
#include "kernel/Constants.h"
#include "base/RealText.h"
#include "base/TextUtilities.h"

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

// Does nothing more when view_ has no earlier view to return to. Unlike the two setters, it does
// not call SetModified.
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

// halfHeight counts only when exact is true.
void TOAKWing::SetView(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) {
  if (exact) {
    SetViewBox(cx, cy, halfWidth, halfHeight, true);
  } else {
    SetViewCentre(cx, cy, halfWidth);
  }
}

// Neither repaints nor calls SetModified; that is left to the caller, as in CmDefaultView.
void TOAKWing::ResetView() {
  view_.ResetView();
  RecomputeView();
  RefreshMenuChecks(false);
  ResetTickIntervals();
}

void TOAKWing::ZoomView(bool out) {
  const Point2 half = view_.HalfSizes();
  // A factor of 2 turns a half width of 10 into 20 when zooming out and into 5 when zooming in.
  const Point2 scaled = out ? half * viewSteps.zoomFactor : half * (1 / viewSteps.zoomFactor);
  const Point2 centre = view_.Centre();
  if (view_.CornerMode()) {
    SetViewBox(centre.x, centre.y, scaled.x, scaled.y, true);
  } else {
    SetViewCentre(centre.x, centre.y, scaled.x);
  }
}

void TOAKWing::PanView(Real dx, Real dy) {
  const Point2 half = view_.HalfSizes();
  // dx and dy are fractions of the full view: dx 0.25 with half width 10 moves the centre by 2 *
  // 0.25 * 10 = 5, a quarter of the 20 shown.
  const Point2 centre{view_.Centre().x + 2 * dx * half.x, view_.Centre().y + 2 * dy * half.y};
  if (view_.CornerMode()) {
    SetViewBox(centre.x, centre.y, half.x, half.y, true);
  } else {
    SetViewCentre(centre.x, centre.y, half.x);
  }
}

ColorRef TOAKWing::ContrastingColor(int index) const {
  // An index equal to colour slot 0 is swapped for palette entry 0, or for entry 1 if it is 0
  // itself: with 5 in the slot, index 5 gives entry 0. Printing keeps the index.
  if (index == ColorSlots()[0] && !penOutput_.printing) return index == 0 ? PaletteColor(1) : PaletteColor(0);
  return PaletteColor(index);
}

DevicePen TOAKWing::MakePen(const PenSpec& spec) const {
  PenOutput output = penOutput_;
  // The dotted line settings of the drawing go into a copy, so penOutput_ keeps only what concerns
  // the output.
  output.coloredDottedLines = drawing.coloredDottedLines;
  output.dottedLineColor = drawing.dottedLineColor;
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

int TOAKWing::DevicePenWidth(const Canvas& canvas) {
  devicePenWidth_ = DevicePenWidthFor(canvas.Caps().horzRes, drawing.thickness, penOutput_);
  return devicePenWidth_;
}

bool TOAKWing::DrawClippedSegment(Canvas& canvas, Point2 P, Point2 Q, bool clip) {
  // P and Q are copies, so clipping leaves the caller's points alone; false means that nothing was
  // drawn.
  if (clip && !ClipSegmentToView(view_, P, Q)) return false;
  canvas.Line(P, Q);
  return true;
}

void TOAKWing::DrawWorldArc(Canvas& canvas, Point2 centre, Real radius, Real startAngle, Real endAngle) {
  const Point2 start{centre.x + radius * std::cos(startAngle), centre.y + radius * std::sin(startAngle)};
  const Point2 end{centre.x + radius * std::cos(endAngle), centre.y + radius * std::sin(endAngle)};
  // The signed sweep goes along with the end points, which alone do not tell an arc from its
  // complement or a full circle from an empty arc.
  canvas.Arc(centre, start, end, endAngle - startAngle);
}

bool TOAKWing::ArrowheadPoints(Point2 direction, Real length, Point2& A, Point2& B) const {
  return ::ArrowheadPoints(direction, length, view_.Aspect(), drawing.arrowheadWidthRatio, A, B);
}

std::string TOAKWing::LabelText(std::string text) const {
  if (drawing.minusReplacement) ReplaceMinusSigns(text, drawing.minusCharacter);
  return text;
}

void TOAKWing::DrawWorldLabel(Canvas& canvas, const std::string& text, Point2 point, int h, int v, int boxSlot,
                              int fontSlot, int exportV) {
  const auto& slots = ColorSlots();
  const FontSlot& font = Fonts()[static_cast<std::size_t>(fontSlot)];
  const std::string shown = LabelText(text);
  CanvasText label;
  label.text = shown;
  label.at = {view_.WorldToScreenX(point.x), view_.WorldToScreenY(point.y)};
  label.h = h;
  label.v = v;
  label.font = font.font;
  label.colour = ContrastingColor(slots[3]);
  // A slot outside the colour table falls back to slot 0.
  const int box = boxSlot >= 0 && boxSlot < kColorSlotCount ? boxSlot : 0;
  label.boxColour = PaletteColor(slots[static_cast<std::size_t>(box)]);
  // A metafile without a coloured background keeps its labels transparent.
  const bool boxed = drawing.opaqueLabels && (!penOutput_.metafile || ColoredBackground());
  label.box = boxed ? TextBox::Outlined : TextBox::None;
  label.skipBeyondOrigin = true;
  label.exportSize = font.pointSize;
  label.exportV = exportV;
  canvas.Text(label);
}

// Must run after the print state or format changes; until then MakePen and the width functions
// still work from the old values.
void TOAKWing::PrintOutputChanged() {
  penOutput_.printing = Printing();
  penOutput_.colorPrinter = GetPrintFormat().colorPrinter != 0;
  penOutput_.printerExtraWidth = PrinterPenWidth();
}
