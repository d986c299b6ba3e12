/*
 * Draws by taking notes: each drawing call appends a record holding its points and a copy of the
 * current drawing state, and the list can be filtered by kind or turned into text. With a target
 * bitmap, some calls also change pixels: solid fills, thin solid horizontal and vertical lines,
 * rectangle borders, single pixels and bitmaps. Other shapes and text are only recorded. All
 * painting ends in PaintPixel, which checks the bounds and applies the raster operation, and text
 * is measured with fixed metrics.
 */
#include "platform/headless/RecordingDeviceContext.h"

#include <algorithm>
#include <cstdint>

#include "platform/FixedFontMetrics.h"

namespace {

// Works on 24-bit colors; the mask drops the high byte, which the complement would otherwise fill.
// Source 0xFF0000 on 0xFFFFFF gives 0x00FFFF with Xor and 0xFF0000 with NotXor. Applying either
// one twice with the same source restores the destination.
ColorRef Combine(ColorRef source, ColorRef dest, RasterOp op) {
  switch (op) {
    case RasterOp::Copy: return source;
    case RasterOp::Xor: return (source ^ dest) & 0xFFFFFF;
    case RasterOp::NotXor: return ~(source ^ dest) & 0xFFFFFF;
  }
  return source;
}

const char* KindName(DrawKind kind) {
  switch (kind) {
    case DrawKind::Line: return "Line";
    case DrawKind::Polyline: return "Polyline";
    case DrawKind::Arc: return "Arc";
    case DrawKind::Polygon: return "Polygon";
    case DrawKind::Rectangle: return "Rectangle";
    case DrawKind::Ellipse: return "Ellipse";
    case DrawKind::Chord: return "Chord";
    case DrawKind::Pie: return "Pie";
    case DrawKind::FillRect: return "FillRect";
    case DrawKind::Pixel: return "Pixel";
    case DrawKind::Text: return "Text";
    case DrawKind::Bitmap: return "Bitmap";
  }
  return "?";
}

std::string PenText(const DevicePen& pen) {
  // Indexed by the numeric value of PenStyle, so the order must follow that enumeration. A null
  // pen is answered before the lookup, without width or color.
  static const char* const styles[] = {"solid", "dot", "dash", "dashdot", "dashdotdot", "null"};
  if (pen.style == PenStyle::Null) return "pen null";
  return std::string("pen ") + styles[static_cast<int>(pen.style)] + " " + std::to_string(pen.width) + " " +
         ColorHex(pen.color);
}

std::string BrushText(const DeviceBrush& brush) {
  switch (brush.style) {
    case BrushStyle::Null: return "brush null";
    case BrushStyle::Solid: return "brush " + ColorHex(brush.color);
    case BrushStyle::Hatched:
      return "brush hatch" + std::to_string(static_cast<int>(brush.hatch)) + " " + ColorHex(brush.color);
  }
  return "brush ?";
}

// Each record stores the pen and brush of the state, used or not; these two tests keep the unused
// ones out of the description.
bool HasPen(DrawKind kind) { return kind != DrawKind::FillRect && kind != DrawKind::Pixel && kind != DrawKind::Text && kind != DrawKind::Bitmap; }
bool HasBrush(DrawKind kind) {
  return kind == DrawKind::Polygon || kind == DrawKind::Rectangle || kind == DrawKind::Ellipse ||
         kind == DrawKind::Chord || kind == DrawKind::Pie || kind == DrawKind::FillRect;
}

}  // namespace

// Builds one line: kind, points, then only what matters for that kind. A line drawn with a solid
// pen of width 1 reads "Line (0,0)-(10,5) pen solid 1" and the color. A plain copy operation is
// not mentioned, so only the two xor modes leave a suffix.
std::string DescribeRecord(const DrawRecord& r) {
  std::string out = KindName(r.kind);
  out += ' ';
  for (size_t i = 0; i < r.points.size(); ++i) {
    if (i > 0) out += '-';
    out += '(';
    out += std::to_string(r.points[i].x);
    out += ',';
    out += std::to_string(r.points[i].y);
    out += ')';
  }
  // Appended piece by piece: g++ 12 warns falsely about the temporaries of a chain of operator+.
  if (r.kind == DrawKind::Text) {
    out += " \"";
    out += r.text;
    out += "\" ";
    out += ColorHex(r.color);
  }
  if (r.kind == DrawKind::Pixel) out.append(" ").append(ColorHex(r.color));
  if (HasPen(r.kind)) out.append(" ").append(PenText(r.pen));
  if (HasBrush(r.kind)) out.append(" ").append(BrushText(r.brush));
  if (r.op == RasterOp::Xor) out += " xor";
  if (r.op == RasterOp::NotXor) out += " notxor";
  return out;
}

// For a bitmap the resolution is the bitmap's size, whatever the given caps say. Only the pointer
// is kept, so the bitmap must outlive the context.
RecordingDeviceContext::RecordingDeviceContext(DeviceCaps caps, Bitmap* target) : caps_(caps), target_(target) {
  if (target_ != nullptr) {
    caps_.horzRes = target_->Width();
    caps_.vertRes = target_->Height();
  }
}

DeviceCaps RecordingDeviceContext::DefaultCaps() {
  DeviceCaps caps;
  caps.technology = DeviceTechnology::RasterDisplay;
  caps.horzRes = 1280;
  caps.vertRes = 1024;
  // 254 tenths of a millimeter make an inch, and 960 is ten times the 96 pixels per inch. Integer
  // division rounds down, giving 338 by 270 mm.
  caps.horzSizeMm = 1280 * 254 / 960;
  caps.vertSizeMm = 1024 * 254 / 960;
  caps.logPixelsX = caps.logPixelsY = 96;
  return caps;
}

// Describes an A4 sheet, 210 by 297 mm, with an unprintable margin of a sixth of an inch on each
// side. At 300 ppi the sheet is 2480 by 3507 pixels, the margin 50, the printable area 2380 by
// 3407 pixels or 201 by 288 mm. The multiplications come first so that rounding happens once per
// value. The resolution must not be 0, as it is a divisor further down.
DeviceCaps RecordingDeviceContext::PrinterCaps(int ppi, bool color) {
  DeviceCaps caps;
  caps.technology = DeviceTechnology::Printer;
  caps.logPixelsX = caps.logPixelsY = ppi;
  caps.physicalWidth = 210 * ppi * 10 / 254;
  caps.physicalHeight = 297 * ppi * 10 / 254;
  caps.physicalOffsetX = caps.physicalOffsetY = ppi / 6;
  caps.horzRes = caps.physicalWidth - 2 * caps.physicalOffsetX;
  caps.vertRes = caps.physicalHeight - 2 * caps.physicalOffsetY;
  caps.horzSizeMm = caps.horzRes * 254 / (ppi * 10);
  caps.vertSizeMm = caps.vertRes * 254 / (ppi * 10);
  caps.color = color;
  caps.bitsPerPixel = color ? 24 : 1;
  return caps;
}

std::vector<DrawRecord> RecordingDeviceContext::RecordsOf(DrawKind kind) const {
  std::vector<DrawRecord> out;
  std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
               [kind](const DrawRecord& r) { return r.kind == kind; });
  return out;
}

std::vector<std::string> RecordingDeviceContext::Describe() const {
  std::vector<std::string> out;
  for (const DrawRecord& r : records_) out.push_back(DescribeRecord(r));
  return out;
}

// Copies the state by value, so later changes of pen, brush or font do not alter old records. The
// returned reference lets a caller adjust the new record, but only until the next Add, which may
// move the whole vector.
DrawRecord& RecordingDeviceContext::Add(DrawKind kind, std::vector<DevicePoint> points) {
  const DeviceDrawingState& s = State();
  DrawRecord r;
  r.kind = kind;
  r.points = std::move(points);
  r.pen = s.pen;
  r.brush = s.brush;
  r.op = s.rasterOp;
  r.fillMode = s.fillMode;
  r.color = s.textColor;
  r.backgroundColor = s.backgroundColor;
  r.backgroundMode = s.backgroundMode;
  r.font = s.font;
  r.align = s.align;
  r.clipped = s.clipped;
  records_.push_back(std::move(r));
  return records_.back();
}

// Stores four points in a fixed order: the two corners of the box, then the start and end points.
void RecordingDeviceContext::AddBoxed(DrawKind kind, const DeviceRect& b, DevicePoint start, DevicePoint end) {
  Add(kind, {{b.left, b.top}, {b.right, b.bottom}, start, end});
}

// Reads the old pixel for the raster operation. Without a target, or outside it, nothing happens,
// so callers need no bounds checks of their own.
void RecordingDeviceContext::PaintPixel(int x, int y, ColorRef color, RasterOp op) {
  if (target_ == nullptr || !target_->Contains(x, y)) return;
  target_->SetPixel(x, y, Combine(color, target_->Pixel(x, y), op));
}

// Right and bottom are exclusive. Clamping first keeps a huge rectangle from costing more than the
// bitmap's own pixels, and an inverted one paints nothing.
void RecordingDeviceContext::PaintRect(const DeviceRect& rect, ColorRef color, RasterOp op) {
  if (target_ == nullptr) return;
  const int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
  const int right = std::min(rect.right, target_->Width()), bottom = std::min(rect.bottom, target_->Height());
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) PaintPixel(x, y, color, op);
  }
}

void RecordingDeviceContext::PaintStraightLine(DevicePoint from, DevicePoint to) {
  if (target_ == nullptr) return;
  const DeviceDrawingState& s = State();
  if (s.pen.style != PenStyle::Solid || s.pen.width > 1) return;
  if (from.x != to.x && from.y != to.y) return;  // slanted lines are only recorded
  if (from == to) return;
  // From the first pixel up to, not including, the last one; only the part on the target is walked.
  const bool across = from.y == to.y;
  const int64_t a = across ? from.x : from.y, b = across ? to.x : to.y;
  // Turns both directions into one ascending range without the end point: 2 to 5 covers 2, 3, 4,
  // and 5 to 2 covers 3, 4, 5. The 64-bit values keep b + 1 from overflowing at the largest int.
  const int64_t first = b > a ? a : b + 1, last = b > a ? b - 1 : a;
  const int64_t extent = across ? target_->Width() : target_->Height();
  for (int64_t i = std::max<int64_t>(first, 0); i <= std::min<int64_t>(last, extent - 1); ++i) {
    const int at = static_cast<int>(i);
    PaintPixel(across ? at : from.x, across ? from.y : at, s.pen.color, s.rasterOp);
  }
}

// The current position is the start of the line, so it may move only after recording and painting.
void RecordingDeviceContext::LineTo(int x, int y) {
  Add(DrawKind::Line, {CurrentPosition(), {x, y}});
  PaintStraightLine(CurrentPosition(), {x, y});
  MoveTo(x, y);
}

// Since each segment leaves out its end, a shared corner is painted once, which matters with Xor,
// where a second pass would undo it. The last point stays unpainted.
void RecordingDeviceContext::Polyline(std::span<const DevicePoint> points) {
  Add(DrawKind::Polyline, {points.begin(), points.end()});
  for (size_t i = 1; i < points.size(); ++i) PaintStraightLine(points[i - 1], points[i]);
}

void RecordingDeviceContext::Arc(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  AddBoxed(DrawKind::Arc, bounds, start, end);
}

void RecordingDeviceContext::Polygon(std::span<const DevicePoint> points) {
  Add(DrawKind::Polygon, {points.begin(), points.end()});
}

void RecordingDeviceContext::Rectangle(const DeviceRect& rect) {
  Add(DrawKind::Rectangle, {{rect.left, rect.top}, {rect.right, rect.bottom}});
  const DeviceDrawingState& s = State();
  // The fill covers the border area too, so it must come before the pen; with Copy the pen then
  // replaces it along the edge.
  if (s.brush.style == BrushStyle::Solid) PaintRect(rect, s.brush.color, s.rasterOp);
  if (s.pen.style == PenStyle::Solid && s.pen.width <= 1 && rect.Width() > 0 && rect.Height() > 0) {
    // Top and bottom take the full width and the sides only the rows between, so from two pixels
    // in each direction no corner is painted twice.
    PaintRect({rect.left, rect.top, rect.right, rect.top + 1}, s.pen.color, s.rasterOp);
    PaintRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, s.pen.color, s.rasterOp);
    PaintRect({rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, s.pen.color, s.rasterOp);
    PaintRect({rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, s.pen.color, s.rasterOp);
  }
}

void RecordingDeviceContext::Ellipse(const DeviceRect& bounds) {
  Add(DrawKind::Ellipse, {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}});
}

void RecordingDeviceContext::Chord(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  AddBoxed(DrawKind::Chord, bounds, start, end);
}

void RecordingDeviceContext::Pie(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  AddBoxed(DrawKind::Pie, bounds, start, end);
}

void RecordingDeviceContext::FillRect(const DeviceRect& rect, const DeviceBrush& brush) {
  // The given brush replaces the one in the record only; the drawing state keeps its own.
  Add(DrawKind::FillRect, {{rect.left, rect.top}, {rect.right, rect.bottom}}).brush = brush;
  if (brush.style == BrushStyle::Solid) PaintRect(rect, brush.color, State().rasterOp);
}

// Paints with Copy whatever raster operation is set, and records the given color in place of the
// text color.
void RecordingDeviceContext::SetPixel(int x, int y, ColorRef color) {
  Add(DrawKind::Pixel, {{x, y}}).color = color;
  PaintPixel(x, y, color, RasterOp::Copy);
}

ColorRef RecordingDeviceContext::Pixel(int x, int y) const {
  if (target_ == nullptr) return kNoColor;
  return target_->Pixel(x, y);
}

void RecordingDeviceContext::TextOut(int x, int y, std::string_view text) {
  Add(DrawKind::Text, {{x, y}}).text = std::string(text);
}

// Only the font and the number of bytes count, so texts of equal length measure the same.
DeviceSize RecordingDeviceContext::TextExtent(std::string_view text) const {
  return FixedTextExtent(State().font, text.size());
}

TextMetrics RecordingDeviceContext::GetTextMetrics() const { return FixedTextMetrics(State().font); }

void RecordingDeviceContext::DrawBitmap(int x, int y, DeviceSize size, const Bitmap& bitmap, int srcX, int srcY,
                                        RasterOp op) {
  // The three points are the destination corner, the size and the source corner, in that order;
  // the operation passed in replaces the one from the state.
  DrawRecord& r = Add(DrawKind::Bitmap, {{x, y}, {size.width, size.height}, {srcX, srcY}});
  r.op = op;
  if (target_ == nullptr) return;
  for (int dy = 0; dy < size.height; ++dy) {
    for (int dx = 0; dx < size.width; ++dx) {
      // Source positions outside the bitmap are skipped and leave the target as it was.
      if (bitmap.Contains(srcX + dx, srcY + dy)) PaintPixel(x + dx, y + dy, bitmap.Pixel(srcX + dx, srcY + dy), op);
    }
  }
}

// The new context has its own record list, so drawing on it does not show up here. It inherits
// these caps, except for the technology and the resolution, which the constructor takes from the
// target.
std::unique_ptr<DeviceContext> RecordingDeviceContext::CreateBitmapContext(Bitmap& target) {
  DeviceCaps caps = caps_;
  caps.technology = DeviceTechnology::Memory;
  return std::make_unique<RecordingDeviceContext>(caps, &target);
}
