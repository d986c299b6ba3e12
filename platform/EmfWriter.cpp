/*
 * Records drawing calls as metafile records in memory. A drawing call first brings the metafile's
 * clip, modes and objects in line with the current drawing state, as far as its record needs them;
 * the Sync methods compare that state with what was last written and add records only for
 * differences. Then the record itself is put between Begin and End, and Extend grows the picture's
 * bounds. Finish adds the EOF record and builds the header last, because bounds, byte count and
 * record count are known only then. Once it has run, drawing calls add no more records.
 */
#include "platform/EmfWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/FixedFontMetrics.h"

using namespace emf;

namespace {

uint32_t PenStyleCode(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return kPenSolid;
    case PenStyle::Dot: return kPenDot;
    case PenStyle::Dash: return kPenDash;
    case PenStyle::DashDot: return kPenDashDot;
    case PenStyle::DashDotDot: return kPenDashDotDot;
    case PenStyle::Null: return kPenNull;
  }
  // Reached only by a value outside the enumeration, which is drawn solid.
  return kPenSolid;
}

uint32_t HatchCode(HatchStyle hatch) {
  switch (hatch) {
    // The two diagonals carry opposite names in HatchStyle and in the metafile numbers; pairing
    // them by name would mirror the hatching.
    case HatchStyle::BackwardDiagonal: return kHatchForwardDiagonal;  // top left to bottom right
    case HatchStyle::Cross: return kHatchCross;
    case HatchStyle::DiagonalCross: return kHatchDiagonalCross;
    case HatchStyle::ForwardDiagonal: return kHatchBackwardDiagonal;  // bottom left to top right
    case HatchStyle::Horizontal: return kHatchHorizontal;
    case HatchStyle::Vertical: return kHatchVertical;
  }
  return kHatchCross;
}

// The codes share bits: centre (6) contains right (2), and baseline (24) contains bottom (8). So
// at most one horizontal and one vertical code is added, as in centre with baseline, 6 | 24 = 30.
// Any other alignment adds nothing.
uint32_t AlignCode(TextAlign align) {
  uint32_t code = 0;
  if (align.horizontal == HorizontalAlign::Center) code |= kAlignCenter;
  if (align.horizontal == HorizontalAlign::Right) code |= kAlignRight;
  if (align.vertical == VerticalAlign::Baseline) code |= kAlignBaseline;
  if (align.vertical == VerticalAlign::Bottom) code |= kAlignBottom;
  return code;
}

uint32_t RopCode(RasterOp op) {
  switch (op) {
    case RasterOp::Copy: return kRop2Copy;
    case RasterOp::Xor: return kRop2Xor;
    case RasterOp::NotXor: return kRop2NotXor;
  }
  return kRop2Copy;
}

uint32_t FillCode(FillMode mode) { return mode == FillMode::Winding ? kFillWinding : kFillAlternate; }

void PutUtf16Field(std::vector<uint8_t>& out, const std::u16string& text, size_t chars) {
  // The field has a fixed width because later fields follow at fixed offsets. The last unit is
  // zero in any case, so a field of 32 holds at most 31 characters of text and longer text is cut.
  for (size_t i = 0; i < chars; ++i) PutU16(out, i + 1 < chars && i < text.size() ? text[i] : 0);
}

void PutFloat(std::vector<uint8_t>& out, float value) {
  uint32_t bits = 0;
  // Copies the bit pattern; a cast to an integer would convert the value instead.
  std::memcpy(&bits, &value, sizeof bits);
  PutU32(out, bits);
}

}  // namespace

EmfWriter::EmfWriter(const DeviceCaps& screen, const Rect32& frame, std::string_view description)
    : screen_(screen), frame_(frame), description_(Utf16FromCp1250(description)) {}

// Callers see the reference screen's figures, with only the technology telling them that they draw
// into a metafile.
DeviceCaps EmfWriter::Caps() const {
  DeviceCaps caps = screen_;
  caps.technology = DeviceTechnology::Metafile;
  return caps;
}

// Returns an offset, not a pointer, since body_ may move in memory as it grows. The offset goes to
// End, and no other record may be started in between.
size_t EmfWriter::Begin(RecordType type) {
  const size_t start = body_.size();
  PutU32(body_, type);
  PutU32(body_, 0);  // the size, filled in by End
  return start;
}

// Pads the record with zeros to a multiple of 4 and writes its size, padding included, over the
// placeholder left by Begin. The count kept here goes into the header, so a record that bypassed
// End would make the header's count wrong.
void EmfWriter::End(size_t start) {
  while ((body_.size() - start) % 4 != 0) body_.push_back(0);
  const uint32_t size = static_cast<uint32_t>(body_.size() - start);
  for (int i = 0; i < 4; ++i) body_[start + 4 + static_cast<size_t>(i)] = static_cast<uint8_t>((size >> (8 * i)) & 0xFF);
  ++records_;
}

// For records made up of 32-bit fields alone. Signed values are passed as uint32_t and keep their
// bit pattern.
void EmfWriter::Simple(RecordType type, std::initializer_list<uint32_t> values) {
  const size_t start = Begin(type);
  for (uint32_t v : values) PutU32(body_, v);
  End(start);
}

void EmfWriter::Extend(int x, int y) {
  // What the clip hides is not part of the picture: the bounds stay inside the clip's box.
  const DeviceDrawingState& s = State();
  if (s.clipped) {
    // Such a clip hides everything, so nothing drawn under it may grow the bounds.
    if (s.clip.size() < 3) return;
    int left = s.clip[0].x, top = s.clip[0].y, right = left, bottom = top;
    for (const DevicePoint& p : s.clip) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x);
      bottom = std::max(bottom, p.y);
    }
    // The clip's right and bottom edges are outside it.
    x = std::clamp(x, left, std::max(left, right - 1));
    // For a clip box from 10 to 20, a y of 25 becomes 19. The inner max matters for a box without
    // height: std::clamp requires that the upper limit is not below the lower one.
    y = std::clamp(y, top, std::max(top, bottom - 1));
  }
  // The first point sets the box by itself; growing a box that starts at zero would draw the
  // origin into every picture.
  if (!anything_) {
    bounds_ = {x, y, x, y};
    anything_ = true;
    return;
  }
  bounds_.left = std::min(bounds_.left, x);
  bounds_.top = std::min(bounds_.top, y);
  bounds_.right = std::max(bounds_.right, x);
  bounds_.bottom = std::max(bounds_.bottom, y);
}

// Accepts edges in either order. The bounds are inclusive while a rectangle's right and bottom
// edges are not, so 0, 0, 10, 5 adds the points 0, 0 and 9, 4. The subtraction is done in 64 bits
// so that it cannot overflow.
void EmfWriter::ExtendRect(const DeviceRect& rect) {
  Extend(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom));
  Extend(SaturatedInt(int64_t{std::max(rect.left, rect.right)} - 1),
         SaturatedInt(int64_t{std::max(rect.top, rect.bottom)} - 1));
}

void EmfWriter::WriteBrush(uint32_t handle, const DeviceBrush& brush) {
  const uint32_t style = brush.style == BrushStyle::Solid    ? kBrushSolid
                         : brush.style == BrushStyle::Null   ? kBrushNull
                                                             : kBrushHatched;
  Simple(kCreateBrushIndirect,
         {handle, style, brush.color, brush.style == BrushStyle::Hatched ? HatchCode(brush.hatch) : 0u});
}

template <typename Value, typename Make>
void EmfWriter::SyncObject(ObjectSlot<Value>& slot, const Value& value, Make make) {
  // The object already exists in the metafile. It is selected again only if something else, such
  // as FillRect, has taken its place since.
  if (slot.handle != 0 && slot.value == value) {
    if (!slot.selected) Simple(kSelectObject, {slot.handle});
    slot.selected = true;
    return;
  }
  // A slot uses two handles in turn. With firstHandle 1, the first object gets 1, the next 2, the
  // one after that 1 again, so the table does not grow with the number of changes.
  const uint32_t handle = slot.handle == slot.firstHandle ? slot.firstHandle + 1 : slot.firstHandle;
  make(handle);
  Simple(kSelectObject, {handle});
  // The old object goes only after the new one is selected, so that no object is deleted while
  // still in use.
  if (slot.handle != 0) Simple(kDeleteObject, {slot.handle});
  slot = {slot.firstHandle, handle, true, value};
}

void EmfWriter::SyncPen() {
  const DevicePen& pen = State().pen;
  SyncObject(pen_, pen, [&](uint32_t handle) {
    // The width is stored as a point whose second coordinate is unused, hence the zero. A negative
    // width becomes 0.
    Simple(kCreatePen, {handle, PenStyleCode(pen.style), static_cast<uint32_t>(std::max(pen.width, 0)), 0u, pen.color});
  });
}

void EmfWriter::SyncBrush() {
  const DeviceBrush& brush = State().brush;
  SyncObject(brush_, brush, [&](uint32_t handle) { WriteBrush(handle, brush); });
}

void EmfWriter::SyncFont() {
  const LogFontRecord& font = State().font;
  // The fields must add up to kFontRecordSize: 12 bytes up to the handle, 20 of numbers, 8 single
  // bytes, names of 64, 128 and 64 bytes, then 24 and 12, together 332.
  SyncObject(font_, font, [&](uint32_t handle) {
    const size_t start = Begin(kExtCreateFontIndirectW);
    PutU32(body_, handle);
    PutI32(body_, font.height);
    PutI32(body_, font.width);
    PutI32(body_, font.escapement);
    PutI32(body_, font.orientation);
    PutI32(body_, font.weight);
    for (uint8_t b : {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
                      font.clipPrecision, font.quality, font.pitchAndFamily}) {
      body_.push_back(b);
    }
    const std::u16string face = Utf16FromCp1250(font.FaceName());
    PutUtf16Field(body_, face, 32);  // face name
    PutUtf16Field(body_, face, 64);  // full name
    PutUtf16Field(body_, u"", 32);   // style
    for (int i = 0; i < 6; ++i) PutU32(body_, 0);  // version, style size, match, reserved, vendor, culture
    body_.insert(body_.end(), 12, 0);              // panose and its padding
    End(start);
  });
}

void EmfWriter::SyncModes(bool text) {
  const DeviceDrawingState& s = State();
  // Writes the mode only if it differs from the last value written, and remembers the new one. A
  // mode record written elsewhere must update the same field, as SyncClip does for the fill mode.
  auto set = [this](int64_t& written, uint32_t value, RecordType type) {
    if (written == static_cast<int64_t>(value)) return;
    Simple(type, {value});
    written = value;
  };
  set(backgroundColor_, s.backgroundColor, kSetBkColor);
  set(backgroundMode_, s.backgroundMode == BackgroundMode::Opaque ? kBkOpaque : kBkTransparent, kSetBkMode);
  set(rop_, RopCode(s.rasterOp), kSetRop2);
  set(fillMode_, FillCode(s.fillMode), kSetPolyFillMode);
  // Changes of text colour and alignment wait until text is drawn; other drawing does not depend
  // on them.
  if (text) {
    set(textColor_, s.textColor, kSetTextColor);
    set(align_, AlignCode(s.align), kSetTextAlign);
  }
}

void EmfWriter::SyncClip() {
  const DeviceDrawingState& s = State();
  // While clipWritten_ is false nothing counts as the same, so the clip is written whatever it is.
  // Corners and mode are compared only if there is a clip.
  const bool same = clipWritten_ && clipped_ == s.clipped &&
                    (!s.clipped || (clipMode_ == s.clipMode && clip_.size() == s.clip.size() &&
                                    std::equal(clip_.begin(), clip_.end(), s.clip.begin())));
  if (same) return;
  if (s.clipped && s.clip.size() >= 3) {
    // The outline as a figure of the path: a move to the first corner, lines to the others, closed.
    Simple(kBeginPath, {});
    Simple(kMoveToEx, {static_cast<uint32_t>(s.clip[0].x), static_cast<uint32_t>(s.clip[0].y)});
    // The move above has used the first corner, so a clip of four corners gives one move, three
    // lines and the closing edge.
    WritePoly(kPolyLineTo, std::span<const DevicePoint>(s.clip).subspan(1));
    Simple(kCloseFigure, {});
    Simple(kEndPath, {});
    Simple(kSetPolyFillMode, {FillCode(s.clipMode)});
    // The path is turned into a region with the fill mode in force, which may differ from the mode
    // for shapes. Noting it here lets SyncModes set the shapes' mode again.
    fillMode_ = FillCode(s.clipMode);
    Simple(kSelectClipPath, {kRegionCopy});
  } else if (s.clipped) {
    // Fewer than three corners enclose nothing: an empty clip rectangle hides everything.
    Simple(kExtSelectClipRgn, {0u, kRegionCopy});
    Simple(kIntersectClipRect, {0u, 0u, 0u, 0u});
  } else {
    // The copy mode without region data removes the clip.
    Simple(kExtSelectClipRgn, {0u, kRegionCopy});
  }
  clipWritten_ = true;
  clipped_ = s.clipped;
  clip_ = s.clip;
  clipMode_ = s.clipMode;
}

// The clip comes first because it can change the fill mode, which SyncModes then puts right for
// the shape.
void EmfWriter::SyncAll(bool text) {
  SyncClip();
  SyncModes(text);
  SyncPen();
  SyncBrush();
  if (text) SyncFont();
}

// Writes each coordinate in 32 bits, so the type must not be one of the 16-bit ones. Three points
// give 28 + 24 = 52 bytes, as CheckRecordBody counts them. The box covers the points alone,
// without regard to the clip, and is separate from the picture's bounds.
void EmfWriter::WritePoly(RecordType type, std::span<const DevicePoint> points) {
  Rect32 box;
  if (!points.empty()) box = {points[0].x, points[0].y, points[0].x, points[0].y};
  for (const DevicePoint& p : points) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  const size_t start = Begin(type);
  PutRect(body_, box);
  PutU32(body_, static_cast<uint32_t>(points.size()));
  for (const DevicePoint& p : points) {
    PutI32(body_, p.x);
    PutI32(body_, p.y);
  }
  End(start);
}

// The caller must have brought the state in line before. The bounds grow by the whole box, not
// just by the part between start and end.
void EmfWriter::WriteBoxed(RecordType type, const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  const size_t at = Begin(type);
  PutRect(body_, {bounds.left, bounds.top, bounds.right, bounds.bottom});
  PutI32(body_, start.x);
  PutI32(body_, start.y);
  PutI32(body_, end.x);
  PutI32(body_, end.y);
  End(at);
  ExtendRect(bounds);
}

void EmfWriter::LineTo(int x, int y) {
  // Taken before the MoveTo below changes it. That MoveTo also runs after Finish, so the current
  // position keeps following the calls.
  const DevicePoint from = CurrentPosition();
  if (!finished_) {
    SyncAll(false);
    // The start is written for each line, because MoveTo adds no record here and a clip path may
    // have moved the metafile's own position.
    Simple(kMoveToEx, {static_cast<uint32_t>(from.x), static_cast<uint32_t>(from.y)});
    Simple(kLineTo, {static_cast<uint32_t>(x), static_cast<uint32_t>(y)});
    Extend(from.x, from.y);
    Extend(x, y);
  }
  MoveTo(x, y);
}

// Must be called directly before a shape's record is written: on true, the records for clip,
// modes, pen and brush are in place. On false nothing was written and the shape must be left out.
bool EmfWriter::ReadyForShape() {
  if (finished_) return false;
  SyncAll(false);
  return true;
}

void EmfWriter::WriteShape(RecordType type, std::span<const DevicePoint> points) {
  // The point count is tested first, so a call that draws nothing adds no state records either.
  if (points.size() < 2 || !ReadyForShape()) return;
  WritePoly(type, points);
  for (const DevicePoint& p : points) Extend(p.x, p.y);
}

void EmfWriter::WriteShape(RecordType type, const DeviceRect& box) {
  if (!ReadyForShape()) return;
  const size_t start = Begin(type);
  PutRect(body_, {box.left, box.top, box.right, box.bottom});
  End(start);
  ExtendRect(box);
}

void EmfWriter::Polyline(std::span<const DevicePoint> points) { WriteShape(kPolyline, points); }

void EmfWriter::Polygon(std::span<const DevicePoint> points) { WriteShape(kPolygon, points); }

void EmfWriter::Arc(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  if (ReadyForShape()) WriteBoxed(kArc, bounds, start, end);
}

void EmfWriter::Chord(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  if (ReadyForShape()) WriteBoxed(kChord, bounds, start, end);
}

void EmfWriter::Pie(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  if (ReadyForShape()) WriteBoxed(kPie, bounds, start, end);
}

void EmfWriter::Rectangle(const DeviceRect& rect) { WriteShape(kRectangle, rect); }

void EmfWriter::Ellipse(const DeviceRect& bounds) { WriteShape(kEllipse, bounds); }

void EmfWriter::FillRect(const DeviceRect& rect, const DeviceBrush& brush) {
  // An empty rectangle, or one with swapped edges, writes nothing.
  if (finished_ || rect.Width() <= 0 || rect.Height() <= 0) return;
  SyncClip();
  SyncModes(false);
  // No pen, the given brush in a scratch handle; a rectangle without a pen leaves out its right and bottom
  // edges, so it is drawn one pixel larger.
  Simple(kSelectObject, {kStockNullPen});
  // The pen still exists in the metafile but is no longer selected. With this mark SyncPen selects
  // it again instead of making a new one.
  pen_.selected = false;
  WriteBrush(kScratchBrush, brush);
  Simple(kSelectObject, {kScratchBrush});
  const size_t start = Begin(kRectangle);
  // A rectangle from 0 to 10 is written as 0 to 11 and fills pixels 0 to 9; the bounds below take
  // the rectangle as given.
  PutRect(body_, {rect.left, rect.top, SaturatedInt(int64_t{rect.right} + 1), SaturatedInt(int64_t{rect.bottom} + 1)});
  End(start);
  // Takes the scratch brush out of use before it is deleted, which frees its handle for the next
  // call.
  Simple(kSelectObject, {kStockNullBrush});
  brush_.selected = false;
  Simple(kDeleteObject, {kScratchBrush});
  ExtendRect(rect);
}

void EmfWriter::SetPixel(int x, int y, ColorRef color) {
  if (finished_) return;
  // The record carries its own colour, so only the clip matters, not pen, brush or modes.
  SyncClip();
  Simple(kSetPixelV, {static_cast<uint32_t>(x), static_cast<uint32_t>(y), color});
  Extend(x, y);
}

// Records hold no pixels to read back, so the answer is the same for every position.
ColorRef EmfWriter::Pixel(int, int) const { return kNoColor; }

// Depends on the font and the number of characters, not on which characters they are.
DeviceSize EmfWriter::TextExtent(std::string_view text) const { return FixedTextExtent(State().font, text.size()); }

TextMetrics EmfWriter::GetTextMetrics() const { return FixedTextMetrics(State().font); }

void EmfWriter::TextOut(int x, int y, std::string_view text) {
  if (finished_ || text.empty()) return;
  SyncAll(true);
  const std::u16string chars = Utf16FromCp1250(text);
  const DeviceSize extent = TextExtent(text);
  // Reaches one full extent to each side of the reference point, which covers the alignments
  // without working out which one applies. Text 50 wide at x 100 gives 50 to 150.
  const Rect32 box{SaturatedInt(int64_t{x} - extent.width), SaturatedInt(int64_t{y} - extent.height),
                   SaturatedInt(int64_t{x} + extent.width), SaturatedInt(int64_t{y} + extent.height)};
  const size_t start = Begin(kExtTextOutW);
  PutRect(body_, box);
  PutU32(body_, kGraphicsCompatible);
  PutFloat(body_, 0.0f);
  PutFloat(body_, 0.0f);
  PutI32(body_, x);
  PutI32(body_, y);
  PutU32(body_, static_cast<uint32_t>(chars.size()));
  const uint32_t stringOffset = 76;
  // Rounded up to a multiple of 4 so that the spacing values after the text are aligned: 3
  // characters take 6 bytes, stored as 8, and the spacing starts at 76 + 8 = 84.
  const uint32_t stringBytes = static_cast<uint32_t>((chars.size() * 2 + 3) / 4 * 4);
  PutU32(body_, stringOffset);
  PutU32(body_, 0);                // options
  PutRect(body_, {0, 0, -1, -1});  // no clipping or opaque rectangle
  PutU32(body_, stringOffset + stringBytes);
  for (char16_t c : chars) PutU16(body_, c);
  while ((body_.size() - start) % 4 != 0) body_.push_back(0);
  // One advance for each character, all equal, so that the spacing comes from the record and not
  // from the font found when it is played.
  for (size_t i = 0; i < chars.size(); ++i) PutI32(body_, FixedCharWidth(State().font));
  End(start);
  Extend(box.left, box.top);
  Extend(box.right, box.bottom);
}

void EmfWriter::DrawBitmap(int x, int y, DeviceSize size, const Bitmap& bitmap, int srcX, int srcY, RasterOp op) {
  if (finished_) return;
  // Only the part of the source inside the bitmap is written, as a picture of its own.
  const int left = std::max(srcX, 0), top = std::max(srcY, 0);
  // With srcX -2, width 10 and a bitmap 5 wide, left is 0 and right is min(8, 5) = 5. The sum is
  // taken in 64 bits so that it cannot overflow.
  const int right = static_cast<int>(std::min<int64_t>(int64_t{srcX} + size.width, bitmap.Width()));
  const int bottom = static_cast<int>(std::min<int64_t>(int64_t{srcY} + size.height, bitmap.Height()));
  if (right <= left || bottom <= top) return;
  const int w = right - left, h = bottom - top;
  // Moves the target by what was cut off at the left and top: with srcX -2 the picture starts at x
  // + 2.
  const int dx = SaturatedInt(int64_t{x} + left - srcX), dy = SaturatedInt(int64_t{y} + top - srcY);
  SyncClip();
  // Three bytes a pixel, each row padded to a multiple of 4: 5 pixels take 15 bytes, stored as 16.
  const uint32_t rowBytes = static_cast<uint32_t>((w * 3 + 3) / 4 * 4);
  const uint32_t bitsBytes = rowBytes * static_cast<uint32_t>(h);
  const size_t start = Begin(kStretchDiBits);
  PutRect(body_, {dx, dy, SaturatedInt(int64_t{dx} + w - 1), SaturatedInt(int64_t{dy} + h - 1)});
  for (int v : {dx, dy, 0, 0, w, h}) PutI32(body_, v);
  PutU32(body_, 80);  // the picture header's offset and size, then the pixels'
  PutU32(body_, 40);
  // 80 bytes of fixed fields and 40 of picture header; at 24 bits there is no colour table in
  // between.
  PutU32(body_, 120);
  PutU32(body_, bitsBytes);
  PutU32(body_, 0);  // colours given as RGB
  PutU32(body_, op == RasterOp::Copy ? kRopSrcCopy : kRopSrcInvert);
  PutI32(body_, w);
  PutI32(body_, h);
  PutU32(body_, 40);
  PutI32(body_, w);
  PutI32(body_, h);  // rows from the bottom
  PutU16(body_, 1);
  PutU16(body_, 24);
  for (int i = 0; i < 6; ++i) PutU32(body_, 0);
  // A positive height in the picture header means that the bottom row comes first, with each pixel
  // as blue, green, red.
  for (int row = bottom - 1; row >= top; --row) {
    const size_t rowStart = body_.size();
    for (int col = left; col < right; ++col) {
      const ColorRef c = bitmap.Pixel(col, row);
      body_.push_back(static_cast<uint8_t>(BlueOf(c)));
      body_.push_back(static_cast<uint8_t>(GreenOf(c)));
      body_.push_back(static_cast<uint8_t>(RedOf(c)));
    }
    while (body_.size() - rowStart < rowBytes) body_.push_back(0);
  }
  End(start);
  ExtendRect({dx, dy, SaturatedInt(int64_t{dx} + w), SaturatedInt(int64_t{dy} + h)});
}

// There is no bitmap drawing surface to offer, so callers must be ready for null.
std::unique_ptr<DeviceContext> EmfWriter::CreateBitmapContext(Bitmap&) { return nullptr; }

std::vector<uint8_t> EmfWriter::Finish() {
  if (!finished_) {
    // No palette entries, their offset, and the record's size repeated as its last field, 20 bytes
    // in all.
    Simple(kEof, {0u, 16u, static_cast<uint32_t>(kEofSize)});
    finished_ = true;
  }
  // Built afresh from body_, which stays unchanged, so a second call returns the same bytes.
  std::vector<uint8_t> out;
  // An empty description is written as one zero character: some readers cannot take a header without one.
  const std::u16string text = description_.empty() ? std::u16string(1, u'\0') : description_;
  std::vector<uint8_t> description;
  for (char16_t c : text) PutU16(description, c);
  while (description.size() % 4 != 0) description.push_back(0);
  // An empty description takes 2 bytes, padded to 4, so the smallest header is 108 + 4 = 112
  // bytes.
  const size_t headerSize = kWrittenHeaderSize + description.size();
  out.reserve(headerSize + body_.size());
  PutU32(out, kHeader);
  PutU32(out, static_cast<uint32_t>(headerSize));
  // An empty picture reports bounds with right and bottom before left and top.
  PutRect(out, anything_ ? bounds_ : Rect32{0, 0, -1, -1});
  PutRect(out, frame_);
  PutU32(out, kSignature);
  PutU32(out, kVersion);
  PutU32(out, static_cast<uint32_t>(headerSize + body_.size()));
  // One more for the header, which did not go through End; CheckMetafile counts it too.
  PutU32(out, records_ + 1);
  PutU16(out, kHandles);
  PutU16(out, 0);
  PutU32(out, static_cast<uint32_t>(text.size()));
  // The description starts right after the fixed header fields.
  PutU32(out, static_cast<uint32_t>(kWrittenHeaderSize));
  PutU32(out, 0);  // palette entries
  PutI32(out, screen_.horzRes);
  PutI32(out, screen_.vertRes);
  PutI32(out, screen_.horzSizeMm);
  PutI32(out, screen_.vertSizeMm);
  PutU32(out, 0);  // no pixel format
  PutU32(out, 0);
  PutU32(out, 0);  // no OpenGL
  PutI32(out, SaturatedInt(int64_t{screen_.horzSizeMm} * 1000));
  PutI32(out, SaturatedInt(int64_t{screen_.vertSizeMm} * 1000));
  out.insert(out.end(), description.begin(), description.end());
  out.insert(out.end(), body_.begin(), body_.end());
  return out;
}
