/*
 * Turns drawing requests into an optional text journal and calls to the output's own Draw methods.
 * A primitive is noted first, if a journal is set, and then passed on if the current state shares
 * a form bit with the canvas; a polyline makes that choice once, at its beginning. Pen, brush,
 * forms, raster operation and tag live in one state value, which the save stack copies whole. Text
 * measuring borrows the measuring device and can go through a cache.
 */
#include "draw/Canvas.h"

#include <utility>

#include "base/RealText.h"
#include "docwin/Palette.h"
#include "draw/PolygonClip.h"

namespace {

std::string Number(Real value) {
  std::string text;
  FormatReal(value, 1, 4, text);
  return text;
}

std::string At(Point2 p) { return "(" + Number(p.x) + "," + Number(p.y) + ")"; }

std::string Points(std::span<const Point2> points) {
  std::string text;
  for (Point2 p : points) text += At(p);
  return text;
}

}  // namespace

// Both the view and the measuring device are kept by reference, so they must outlive the canvas.
Canvas::Canvas(const View& view, DeviceContext& measure, uint8_t ownForm)
    : view_(view), measure_(measure), ownForm_(ownForm) {}

// The cache is told the measuring device's caps before its first lookup here. It is not owned and
// must live as long as it is set; null returns to direct measuring.
void Canvas::UseExtentCache(TextExtentCache* cache) {
  extents_ = cache;
  if (cache != nullptr) cache->MeasureOn(measure_.Caps());
}

// Without a cache the font is selected between a save and a restore, because the measuring device
// may be the one being drawn on and must keep its own font.
DeviceSize Canvas::TextExtent(const LogFontRecord& font, std::string_view text) {
  if (extents_ != nullptr) return extents_->Extent(measure_, font, text);
  measure_.SaveState();
  measure_.SetFont(font);
  const DeviceSize extent = measure_.TextExtent(text);
  measure_.RestoreState();
  return extent;
}

ArcInView Canvas::CutArc(Point2 Z, Point2 S, Real angle) {
  return arcCuts_ != nullptr ? arcCuts_->Cut(view_, Z, S, angle) : CutArcToView(view_, Z, S, angle);
}

TextMetrics Canvas::Metrics(const LogFontRecord& font) {
  measure_.SaveState();
  measure_.SetFont(font);
  const TextMetrics metrics = measure_.GetTextMetrics();
  measure_.RestoreState();
  return metrics;
}

// The state is updated before the hook runs, so an override of PenChanged finds the new pen in
// CurrentState.
void Canvas::SetPen(const CanvasPen& pen) {
  state_.pen = pen;
  PenChanged();
}

// Journal, caches and an open polyline are not part of the state, so a restore leaves them as they
// are.
void Canvas::SaveState() { saved_.push_back(state_); }

void Canvas::RestoreState() {
  if (saved_.empty()) return;
  state_ = std::move(saved_.back());
  saved_.pop_back();
  PenChanged();
}

// Dereferences the journal unchecked: callers test it for null first, which also spares building
// the text when nothing is recorded.
void Canvas::Note(const std::string& primitive) {
  const State& s = state_;
  const CanvasPen& pen = s.pen;
  journal_->push_back(primitive + " | forms " + std::to_string(s.forms) + " pen " + ColorHex(pen.device.color) + "/" +
                      std::to_string(pen.device.width) + "/" + std::to_string(static_cast<int>(pen.device.style)) +
                      " spec " + std::to_string(pen.spec.color) + "/" + std::to_string(pen.spec.width) + "/" +
                      std::to_string(pen.spec.style) + " brush " + ColorHex(s.brush.device.color) + "/" +
                      std::to_string(static_cast<int>(s.brush.device.style)) + " " + std::to_string(s.brush.colour) +
                      "/" + std::to_string(s.brush.hatch) + " op " + std::to_string(static_cast<int>(s.rasterOp)) +
                      " tag " + std::to_string(s.tag.kind) + ":" + std::to_string(s.tag.index));
}

void Canvas::Line(Point2 P, Point2 Q, bool endPixel) {
  if (journal_ != nullptr) Note("Line " + At(P) + "-" + At(Q) + (endPixel ? " with end" : ""));
  if (Shown()) DrawLine(P, Q, endPixel);
}

// The form test is remembered until EndPolyline. Changing the forms midway therefore cannot leave
// an output with a begun but unended line, or with pieces that have no beginning.
void Canvas::BeginPolyline(Point2 first) {
  if (journal_ != nullptr) Note("Polyline " + At(first));
  inPolyline_ = Shown();
  if (inPolyline_) DrawBeginPolyline(first);
}

void Canvas::PolylineTo(Point2 next) {
  if (journal_ != nullptr) Note("  to " + At(next));
  if (inPolyline_) DrawPolylineTo(next);
}

// Clearing the flag makes a stray PolylineTo or a second end draw nothing until the next
// BeginPolyline.
void Canvas::EndPolyline() {
  if (journal_ != nullptr) Note("  end");
  if (inPolyline_) DrawEndPolyline();
  inPolyline_ = false;
}

void Canvas::Arc(Point2 Z, Point2 S, Point2 E, Real sweep) {
  if (journal_ != nullptr) Note("Arc " + At(Z) + " " + At(S) + "-" + At(E) + " sweep " + Number(sweep));
  if (Shown()) DrawArc(Z, S, E, sweep);
}

void Canvas::Arrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) {
  if (journal_ != nullptr) {
    Note("Arrowhead " + At(tip) + " along " + At(direction) + " " + Number(length) + (filled ? " filled" : "") +
         " ratio " + Number(widthRatio));
  }
  if (Shown()) DrawArrowhead(tip, direction, length, filled, widthRatio);
}

void Canvas::Marker(Point2 at, MarkerShape shape, int radius, int radiusY) {
  if (journal_ != nullptr) {
    Note("Marker " + std::to_string(static_cast<int>(shape)) + " " + At(at) + " " + std::to_string(radius) + "/" +
         std::to_string(radiusY));
  }
  if (Shown()) DrawMarker(at, shape, radius, radiusY);
}

// The journal gets the points uncut; the clip flag is handed on for the output to act on, for
// instance through CutToView.
void Canvas::FillPolygon(std::span<const Point2> points, bool clip) {
  if (journal_ != nullptr) Note("FillPolygon " + Points(points) + (clip ? " clipped" : ""));
  if (Shown()) DrawFillPolygon(points, clip);
}

void Canvas::FillDisc(Point2 Z, Real radius, Point2 start, std::span<const Point2> outline, bool outlineLeavesView) {
  if (journal_ != nullptr) {
    Note("FillDisc " + At(Z) + " " + Number(radius) + " " + At(start) + " outline " + Points(outline) +
         (outlineLeavesView ? " clipped" : ""));
  }
  if (Shown()) DrawFillDisc(Z, radius, start, outline, outlineLeavesView);
}

void Canvas::Text(const CanvasText& text) {
  if (journal_ != nullptr) {
    Note("Text '" + std::string(text.text) + "' at " + std::to_string(text.at.x) + "," + std::to_string(text.at.y) +
         " " + std::to_string(text.h) + "/" + std::to_string(text.v) + "/" + std::to_string(text.exportV) + " font " +
         text.font.FaceName() + "/" + std::to_string(text.font.height) + " " + ColorHex(text.colour) + " box " +
         std::to_string(static_cast<int>(text.box)) + " " + ColorHex(text.boxColour) + " size " +
         std::to_string(text.exportSize));
  }
  if (Shown()) DrawText(text);
}

void Canvas::Typeset(const TypesetText& text) {
  if (journal_ != nullptr) {
    Note("Typeset '" + std::string(text.text) + "' " + std::string(text.position) + " at " + At(text.point));
  }
  if (Shown()) DrawTypeset(text);
}

// Only the request is noted. The callback is not run here but handed to DrawOnDevice, whose
// default ignores it.
void Canvas::PlayOnDevice(const std::function<void(DeviceContext&)>& draw) {
  if (journal_ != nullptr) Note("OnDevice");
  if (Shown()) DrawOnDevice(draw);
}

void Canvas::PutPicture(const DeviceRect& area, ColorRef plain,
                        const std::function<void(Bitmap&, const DeviceRect&)>& paint) {
  if (journal_ != nullptr) {
    Note("Picture " + std::to_string(area.left) + "," + std::to_string(area.top) + "-" + std::to_string(area.right) +
         "," + std::to_string(area.bottom) + " plain " + ColorHex(plain));
  }
  if (Shown()) DrawPicture(area, plain, paint);
}

// The result refers either to the caller's points or to `storage`, so whichever it is must stay
// alive and unchanged while the span is used. Without clipping `storage` is not touched.
std::span<const Point2> Canvas::CutToView(std::span<const Point2> points, bool clip,
                                          std::vector<Point2>& storage) const {
  if (!clip) return points;
  storage = ClipPolygonToView(view_, points);
  return storage;
}

// For a 40 by 20 box at (100, 100), h = -1, 0, 1 gives left edges 60, 80, 100, and v = -1, 0, 1
// gives tops 100, 90, 80, as y grows downwards. Halves of odd sizes are cut towards zero.
DevicePoint PlaceTextBox(DevicePoint at, DeviceSize extent, int h, int v) {
  // In 64 bits: a text's extent may be as large as an int holds.
  return {SaturatedInt(at.x + int64_t{extent.width} * (h - 1) / 2),
          SaturatedInt(at.y - int64_t{v + 1} * extent.height / 2)};
}
