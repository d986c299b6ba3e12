/*
 * Replays the records of an enhanced metafile on a device context, scaled to fill a target
 * rectangle. Run works out the scale from the header, sets the starting state and hands the
 * records one after another to Apply, which changes the state, fills the object table or draws.
 * Points pass through Map before they are drawn or put in a path, so a path holds target pixels
 * and later transform records do not move it. Pens and fonts stay in logical units in s_ and are
 * scaled when they are used. Saving and restoring must treat s_ and the device context as a pair.
 */
#include "platform/EmfPlayer.h"

#include "base/Angles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>
#include <vector>

using namespace emf;

namespace {

// x' = x m11 + y m21 + dx, y' = x m12 + y m22 + dy.
struct Affine {
  // The defaults are the identity, which mode 1 of the world transform record relies on for its
  // reset.
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
};

// First a, then b.
Affine Then(const Affine& a, const Affine& b) {
  // The order matters. Doubling and then shifting by 10 gives dx = 10, so x = 3 becomes 16;
  // shifting first gives dx = 10 * 2 = 20, and the same x becomes 26.
  return {a.m11 * b.m11 + a.m12 * b.m21, a.m11 * b.m12 + a.m12 * b.m22, a.m21 * b.m11 + a.m22 * b.m21,
          a.m21 * b.m12 + a.m22 * b.m22, a.dx * b.m11 + a.dy * b.m21 + b.dx, a.dx * b.m12 + a.dy * b.m22 + b.dy};
}

struct PointD {
  double x = 0;
  double y = 0;
};

// The values are the mode numbers stored in the map mode record, from 1 to 8, and are compared
// with it directly, so the order must not change.
enum : uint32_t { kMapText = 1, kMapLoMetric, kMapHiMetric, kMapLoEnglish, kMapHiEnglish, kMapTwips, kMapIsotropic,
                  kMapAnisotropic };

// The state that a save record copies whole and a restore record brings back. Text colours, raster
// operation and fill mode are not here; they live in the device context, which is saved alongside.
struct PlayState {
  Affine world;
  uint32_t mapMode = kMapText;
  double windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
  double viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
  DevicePen pen;    // widths in logical units
  DeviceBrush brush = DeviceBrush::Solid(0xFFFFFF);
  LogFontRecord font;
  PointD position;  // logical
  uint32_t textAlign = 0;
  bool clipped = false;
  DeviceRect clipBox;  // the box of the clip, in target pixels
};

using GdiObject = std::variant<std::monostate, DevicePen, DeviceBrush, LogFontRecord>;

// Limits before rounding, so that 3e9 becomes 100000000 instead of overflowing. The difference of
// two results is at most 2e8 and still fits an int, which the width and height sums on rectangles
// need. NaN and infinities give 0.
int ClampToInt(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -1e8, 1e8)));
}

// Copies the bit pattern rather than converting the number: 0x3F800000 becomes 1.0, not
// 1065353216.
float GetFloat(const uint8_t* p) {
  const uint32_t bits = GetU32(p);
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Bits outside the style mask are ignored, and an unknown style draws as a solid line.
PenStyle PenStyleFromCode(uint32_t code) {
  switch (code & kPenStyleMask) {
    case kPenDash: return PenStyle::Dash;
    case kPenDot: return PenStyle::Dot;
    case kPenDashDot: return PenStyle::DashDot;
    case kPenDashDotDot: return PenStyle::DashDotDot;
    case kPenNull: return PenStyle::Null;
    default: return PenStyle::Solid;
  }
}

// A style that is neither null nor hatched falls back to a solid brush, and an unknown hatch to
// the cross.
DeviceBrush BrushFromCodes(uint32_t style, ColorRef color, uint32_t hatch) {
  if (style == kBrushNull) return DeviceBrush::Null();
  if (style != kBrushHatched) return DeviceBrush::Solid(color);
  switch (hatch) {
    case kHatchHorizontal: return DeviceBrush::Hatched(color, HatchStyle::Horizontal);
    case kHatchVertical: return DeviceBrush::Hatched(color, HatchStyle::Vertical);
    case kHatchForwardDiagonal: return DeviceBrush::Hatched(color, HatchStyle::BackwardDiagonal);
    case kHatchBackwardDiagonal: return DeviceBrush::Hatched(color, HatchStyle::ForwardDiagonal);
    case kHatchDiagonalCross: return DeviceBrush::Hatched(color, HatchStyle::DiagonalCross);
    default: return DeviceBrush::Hatched(color, HatchStyle::Cross);
  }
}

// Several closed figures as one polygon: each figure is entered from the first figure's first point and left
// back to it, so under the alternate rule the connecting edges cancel out and holes stay holes.
std::vector<DevicePoint> JoinFigures(const std::vector<std::vector<DevicePoint>>& figures) {
  // A lone figure needs no connecting edges and goes back unchanged, without its first point
  // repeated.
  if (figures.size() == 1) return figures.front();
  std::vector<DevicePoint> out;
  for (const auto& f : figures) {
    if (f.size() < 2) continue;
    // Returns to the common first point before the next figure. Triangles A B C and D E F give A B
    // C A A D E F D, and the closing edge from D to A cancels the edge from A to D.
    if (!out.empty()) out.push_back(out.front());
    out.insert(out.end(), f.begin(), f.end());
    out.push_back(f.front());
  }
  return out;
}

// Plays one picture once. It keeps references to the picture and the device context, so both must
// outlive it, and Run counts on the members still having their initial values.
class Player {
 public:
  Player(const EmfPicture& picture, DeviceContext& dc, const DeviceRect& target)
      : picture_(picture), dc_(dc), target_(target) {}

  void Run();

 private:
  // Logical coordinates to target pixels.
  PointD Map(double x, double y) const;
  DevicePoint MapPoint(double x, double y) const {
    const PointD p = Map(x, y);
    return {ClampToInt(p.x), ClampToInt(p.y)};
  }
  // Reference-device pixels (region data) to target pixels.
  DevicePoint MapDevice(double x, double y) const {
    // The world transform and the mapping mode play no part here, so a region lands in the same
    // place whatever s_ holds.
    return {ClampToInt(target_.left + (x - sourceLeft_) * kx_), ClampToInt(target_.top + (y - sourceTop_) * ky_)};
  }
  double ScaleX() const;
  double ScaleY() const;
  bool Mirrored() const;
  // True for a turn or a shear, where a logical box is no longer parallel to the axes. Pure
  // scaling or mirroring leaves both terms 0.
  bool Rotated() const { return s_.world.m12 != 0 || s_.world.m21 != 0; }
  DeviceRect MapRect(const uint8_t* r) const;

  void Apply(uint32_t type, const uint8_t* r, size_t size);
  void ApplyPen();
  void ApplyBrush() { dc_.SetBrush(s_.brush); }
  void ApplyFont();
  std::vector<DevicePoint> ReadPoints(const uint8_t* p, uint32_t count, bool small) const;
  std::vector<DevicePoint> Bezier(DevicePoint from, const std::vector<DevicePoint>& controls) const;
  void Stroke(const std::vector<DevicePoint>& points, bool closed);
  void Fill(const std::vector<std::vector<DevicePoint>>& figures, bool outline);
  void AddToPath(std::vector<DevicePoint> points, bool closed);
  void LineFromPosition(const std::vector<DevicePoint>& points, PointD lastLogical);
  void Text(const uint8_t* r, size_t size, bool wide);
  void Picture(const uint8_t* r, size_t size, int32_t xDest, int32_t yDest, int32_t cxDest, int32_t cyDest,
               int32_t xSrc, int32_t ySrc, int32_t cxSrc, int32_t cySrc, uint32_t offBmi, uint32_t cbBmi,
               uint32_t offBits, uint32_t cbBits, uint32_t rop);
  void SetClipBox(const DeviceRect& box, bool intersect);
  void Select(uint32_t index);

  const EmfPicture& picture_;
  DeviceContext& dc_;
  DeviceRect target_;
  // The picture's top left corner in reference-device pixels, and the target pixels for each such
  // pixel. Run sets them before the first record is applied.
  double sourceLeft_ = 0, sourceTop_ = 0, kx_ = 1, ky_ = 1;
  double pixelsPerMmX_ = 1, pixelsPerMmY_ = 1;
  PlayState s_;
  // Holds one entry for each SaveState made by a save record. Run uses its size at the end to undo
  // those still open.
  std::vector<PlayState> saved_;
  // The handle table, sized by Run from the header; monostate marks an empty slot.
  std::vector<GdiObject> objects_;
  bool inPath_ = false;
  // The figures of the path in target pixels, with the closed flags in a parallel vector. The two
  // must always have the same length, and the last entry is the one that lines go on extending.
  std::vector<std::vector<DevicePoint>> path_;
  std::vector<bool> pathClosed_;
};

// World transform first, then the mapping mode, then the placing in the target. With an identity
// world, zero origins, window extent 1000, viewport extent 500 and kx_ = 0.5, x = 200 becomes 100
// reference pixels and lands 50 pixels right of the target's left edge.
PointD Player::Map(double x, double y) const {
  const Affine& w = s_.world;
  const double wx = x * w.m11 + y * w.m21 + w.dx, wy = x * w.m12 + y * w.m22 + w.dy;
  double sx = 1, sy = 1;
  switch (s_.mapMode) {
    // The fixed modes have physical units: 0.1 mm, 0.01 mm, 0.01 inch (0.254 mm), 0.001 inch and
    // 1/1440 inch. Their y axis runs upwards, hence the minus sign: at 4 pixels per mm, y = 50 in
    // the first of them gives -20.
    case kMapLoMetric: sx = pixelsPerMmX_ / 10; sy = -pixelsPerMmY_ / 10; break;
    case kMapHiMetric: sx = pixelsPerMmX_ / 100; sy = -pixelsPerMmY_ / 100; break;
    case kMapLoEnglish: sx = pixelsPerMmX_ * 0.254; sy = -pixelsPerMmY_ * 0.254; break;
    case kMapHiEnglish: sx = pixelsPerMmX_ * 0.0254; sy = -pixelsPerMmY_ * 0.0254; break;
    case kMapTwips: sx = pixelsPerMmX_ * 25.4 / 1440; sy = -pixelsPerMmY_ * 25.4 / 1440; break;
    case kMapIsotropic:
    case kMapAnisotropic:
      sx = s_.viewportExtX / s_.windowExtX;
      sy = s_.viewportExtY / s_.windowExtY;
      if (s_.mapMode == kMapIsotropic) {
        // Both axes take the smaller scale but keep their own direction: 2 and -0.5 become 0.5 and
        // -0.5.
        const double m = std::min(std::fabs(sx), std::fabs(sy));
        sx = std::copysign(m, sx);
        sy = std::copysign(m, sy);
      }
      break;
    default: break;
  }
  const double px = (wx - s_.windowOrgX) * sx + s_.viewportOrgX, py = (wy - s_.windowOrgY) * sy + s_.viewportOrgY;
  return {target_.left + (px - sourceLeft_) * kx_, target_.top + (py - sourceTop_) * ky_};
}

// Measures the mapped length of one logical unit, not just its x part, so a quarter turn does not
// make it 0. The offsets cancel in the subtraction.
double Player::ScaleX() const {
  const PointD a = Map(0, 0), b = Map(1, 0);
  return std::hypot(b.x - a.x, b.y - a.y);
}

double Player::ScaleY() const {
  const PointD a = Map(0, 0), b = Map(0, 1);
  return std::hypot(b.x - a.x, b.y - a.y);
}

bool Player::Mirrored() const {
  const PointD o = Map(0, 0), a = Map(1, 0), b = Map(0, 1);
  // The sign of the determinant tells whether the axes changed handedness. Flipping y alone gives
  // 1 * -1 = -1, so true; flipping both axes gives a positive value, which is only a half turn.
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x) < 0;
}

DeviceRect Player::MapRect(const uint8_t* r) const {
  const DevicePoint a = MapPoint(GetI32(r), GetI32(r + 4)), b = MapPoint(GetI32(r + 8), GetI32(r + 12));
  // Sorting keeps left at or below right and top at or below bottom when an axis is flipped, as y
  // is in the metric modes.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void Player::ApplyPen() {
  DevicePen pen = s_.pen;
  // Works on a copy, so s_.pen stays logical and is not scaled twice. Width 0 stays 0, while a
  // positive width never vanishes: 3 units at scale 0.1 round to 0 and are raised to 1.
  if (pen.width > 0) pen.width = std::max(1, ClampToInt(pen.width * ScaleX()));
  dc_.SetPen(pen);
}

void Player::ApplyFont() {
  LogFontRecord font = s_.font;
  // The scales are lengths and so not negative, which means a negative font height keeps its sign.
  font.height = ClampToInt(font.height * ScaleY());
  font.width = ClampToInt(font.width * ScaleX());
  ClampFontSizes(font);
  dc_.SetFont(font);
}

std::vector<DevicePoint> Player::ReadPoints(const uint8_t* p, uint32_t count, bool small) const {
  std::vector<DevicePoint> out;
  out.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    if (small) {
      // Small points take 4 bytes, two signed 16-bit values. Without the cast 0xFFFF would read as
      // 65535 instead of -1.
      out.push_back(MapPoint(static_cast<int16_t>(GetU16(p + 4 * i)), static_cast<int16_t>(GetU16(p + 4 * i + 2))));
    } else {
      out.push_back(MapPoint(GetI32(p + 8 * i), GetI32(p + 8 * i + 4)));
    }
  }
  return out;
}

// Flattens a chain of cubic curves. Each three points are two controls and an end, and that end
// starts the next curve; one or two left over are dropped. The start point is not in the result,
// so callers add it: 6 control points give 32 points.
std::vector<DevicePoint> Player::Bezier(DevicePoint from, const std::vector<DevicePoint>& controls) const {
  std::vector<DevicePoint> out;
  DevicePoint p0 = from;
  constexpr int kSteps = 16;
  for (size_t i = 0; i + 2 < controls.size(); i += 3) {
    const DevicePoint p1 = controls[i], p2 = controls[i + 1], p3 = controls[i + 2];
    // Begins at 1 because the start is already known, and ends at t = 1, which hits p3 exactly so
    // that neighbouring curves meet.
    for (int k = 1; k <= kSteps; ++k) {
      const double t = static_cast<double>(k) / kSteps, u = 1 - t;
      const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
      const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
      out.push_back({ClampToInt(x), ClampToInt(y)});
    }
    p0 = p3;
  }
  return out;
}

void Player::Stroke(const std::vector<DevicePoint>& points, bool closed) {
  if (points.size() < 2) return;
  ApplyPen();
  if (!closed) {
    dc_.Polyline(points);
    return;
  }
  // Polyline draws no closing edge, so a closed figure is drawn from a copy with its first point
  // repeated.
  std::vector<DevicePoint> ring = points;
  ring.push_back(points.front());
  dc_.Polyline(ring);
}

void Player::Fill(const std::vector<std::vector<DevicePoint>>& figures, bool outline) {
  std::vector<std::vector<DevicePoint>> usable;
  for (const auto& f : figures) {
    // Figures of two points are kept: they have no area, but their outline still shows.
    if (f.size() >= 2) usable.push_back(f);
  }
  if (usable.empty()) return;
  ApplyBrush();
  // A single outlined figure can be filled and outlined in one call, under the fill mode the
  // picture has set.
  if (usable.size() == 1 && outline) {
    ApplyPen();
    dc_.Polygon(usable.front());
    return;
  }
  const FillMode mode = dc_.GetFillMode();
  // Without the null pen the edges that connect the joined figures would show as lines. It stays
  // selected afterwards, so each later outline has to call ApplyPen first.
  dc_.SetPen(DevicePen::Null());
  dc_.SetFillMode(FillMode::Alternate);
  dc_.Polygon(JoinFigures(usable));
  dc_.SetFillMode(mode);
  if (outline) {
    // The outlines are drawn after the fill and figure by figure, so they lie on top and leave out
    // the connecting edges.
    for (const auto& f : usable) Stroke(f, true);
  }
}

void Player::AddToPath(std::vector<DevicePoint> points, bool closed) {
  // Keeps empty figures out and lets both vectors grow together, so the flags stay matched to the
  // figures.
  if (points.empty()) return;
  path_.push_back(std::move(points));
  pathClosed_.push_back(closed);
}

// Lines and curves that go on from the current position: drawn, or added to the open figure of the path.
void Player::LineFromPosition(const std::vector<DevicePoint>& points, PointD lastLogical) {
  // The old position is the start of the line, so it is read before being replaced. The position
  // is kept in logical units, which is why callers pass the end unmapped beside the mapped points;
  // it moves even when there is nothing to draw.
  const PointD from = s_.position;
  s_.position = lastLogical;
  if (points.empty()) return;
  if (inPath_) {
    // With no figure, or after a closed one, a new figure begins at the old position. Otherwise
    // the open figure already ends there, and repeating the point is not needed.
    if (path_.empty() || pathClosed_.back()) AddToPath({MapPoint(from.x, from.y)}, false);
    path_.back().insert(path_.back().end(), points.begin(), points.end());
    return;
  }
  const DevicePoint start = MapPoint(from.x, from.y);
  if (points.size() == 1) {
    ApplyPen();
    dc_.MoveTo(start.x, start.y);
    dc_.LineTo(points.front().x, points.front().y);
    return;
  }
  std::vector<DevicePoint> line{start};
  line.insert(line.end(), points.begin(), points.end());
  Stroke(line, false);
}

void Player::SetClipBox(const DeviceRect& box, bool intersect) {
  DeviceRect b = box;
  // Without an earlier clip there is nothing to intersect with, and the box is taken as it is.
  if (intersect && s_.clipped) {
    b = {std::max(b.left, s_.clipBox.left), std::max(b.top, s_.clipBox.top), std::min(b.right, s_.clipBox.right),
         std::min(b.bottom, s_.clipBox.bottom)};
    // Boxes that do not meet give a clip of zero size rather than a negative one: 0 to 100 against
    // 150 to 200 gives left 150 and right 100, and right is raised to 150.
    if (b.right < b.left) b.right = b.left;
    if (b.bottom < b.top) b.bottom = b.top;
  }
  s_.clipped = true;
  s_.clipBox = b;
  const DevicePoint corners[] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
  dc_.SetClipPolygon(corners, FillMode::Winding);
}

void Player::Select(uint32_t index) {
  // Stock objects carry a flag bit and are not in the handle table, so they must be caught before
  // the index is used. Numbers not listed change nothing.
  if (index & kStockObject) {
    switch (index & ~kStockObject) {
      case 0: s_.brush = DeviceBrush::Solid(MakeRgb(255, 255, 255)); break;
      case 1: s_.brush = DeviceBrush::Solid(MakeRgb(192, 192, 192)); break;
      case 2: s_.brush = DeviceBrush::Solid(MakeRgb(128, 128, 128)); break;
      case 3: s_.brush = DeviceBrush::Solid(MakeRgb(64, 64, 64)); break;
      case 4: s_.brush = DeviceBrush::Solid(0); break;
      case 5: s_.brush = DeviceBrush::Null(); break;
      case 6: s_.pen = DevicePen::Solid(MakeRgb(255, 255, 255)); break;
      case 7: s_.pen = DevicePen::Solid(0); break;
      case 8: s_.pen = DevicePen::Null(); break;
      case 10: case 11: case 12: case 13: case 14: case 16: case 17: s_.font = LogFontRecord{}; break;
      default: break;
    }
    return;
  }
  if (index >= objects_.size()) return;
  const GdiObject& o = objects_[index];
  // The object is copied into s_, so a later delete record empties the slot without touching the
  // pen, brush or font in use. An empty slot matches none of the three and changes nothing.
  if (const auto* pen = std::get_if<DevicePen>(&o)) s_.pen = *pen;
  if (const auto* brush = std::get_if<DeviceBrush>(&o)) s_.brush = *brush;
  if (const auto* font = std::get_if<LogFontRecord>(&o)) s_.font = *font;
}

void Player::Text(const uint8_t* r, size_t size, bool wide) {
  const uint32_t chars = GetU32(r + 44), offset = GetU32(r + 48), options = GetU32(r + 52);
  std::string text;
  // Wide text is stored as 16-bit units and converted to code page 1250; narrow text is taken byte
  // for byte. The offset counts from the start of the record.
  if (wide) {
    std::u16string units;
    for (uint32_t i = 0; i < chars; ++i) units += static_cast<char16_t>(GetU16(r + offset + 2 * i));
    text = Cp1250FromUtf16(units);
  } else {
    text.assign(reinterpret_cast<const char*>(r + offset), chars);
  }
  (void)size;
  if (options & 2) {  // opaque rectangle
    const DeviceRect box = MapRect(r + 56);
    if (box.Width() > 0 && box.Height() > 0) dc_.FillRect(box, DeviceBrush::Solid(dc_.BackgroundColor()));
  }
  // Tested after the opaque rectangle, since a record without characters may still ask for that
  // fill.
  if (text.empty()) return;
  PointD at{static_cast<double>(GetI32(r + 36)), static_cast<double>(GetI32(r + 40))};
  // With this flag the text starts at the current position and the point in the record is ignored.
  if (s_.textAlign & kAlignUpdateCp) at = s_.position;
  // The centre and baseline values serve as masks because they contain the bits of right and
  // bottom: centre is 6 and right is 2. The results are therefore compared for equality, as a test
  // of single bits would take centre for right.
  const uint32_t horizontal = s_.textAlign & kAlignCenter, vertical = s_.textAlign & kAlignBaseline;
  TextAlign align;
  align.horizontal = horizontal == kAlignCenter  ? HorizontalAlign::Center
                     : horizontal == kAlignRight ? HorizontalAlign::Right
                                                 : HorizontalAlign::Left;
  align.vertical = vertical == kAlignBaseline ? VerticalAlign::Baseline
                   : vertical == kAlignBottom ? VerticalAlign::Bottom
                                              : VerticalAlign::Top;
  dc_.SetTextAlign(align);
  ApplyFont();
  const DevicePoint p = MapPoint(at.x, at.y);
  dc_.TextOut(p.x, p.y, text);
}

void Player::Picture(const uint8_t* r, size_t, int32_t xDest, int32_t yDest, int32_t cxDest, int32_t cyDest,
                     int32_t xSrc, int32_t ySrc, int32_t cxSrc, int32_t cySrc, uint32_t offBmi, uint32_t cbBmi,
                     uint32_t offBits, uint32_t cbBits, uint32_t rop) {
  // The far corner is summed as a double, because position plus size can exceed 32 bits. A
  // negative size puts it on the other side, which the sorting below absorbs.
  const DevicePoint a = MapPoint(xDest, yDest), b = MapPoint(static_cast<double>(xDest) + cxDest,
                                                             static_cast<double>(yDest) + cyDest);
  const DeviceRect dest{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  if (dest.Width() <= 0 || dest.Height() <= 0) return;
  if (cbBmi == 0) {  // no picture: a fill with the brush
    dc_.FillRect(dest, s_.brush);
    return;
  }
  // The basic bitmap header takes 40 bytes, and the fields read below all lie inside it.
  if (cbBmi < 40) return;
  const uint8_t* info = r + offBmi;
  const int32_t width = GetI32(info + 4), rawHeight = GetI32(info + 8);
  const uint16_t bits = GetU16(info + 14);
  const uint32_t compression = GetU32(info + 16);
  const uint32_t infoSize = GetU32(info);
  // Height may be negative, which marks rows stored top first. Compression 0 is plain pixels and 3
  // is bit fields; packed formats are skipped.
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || (compression != 0 && compression != 3)) return;
  const int64_t height = rawHeight < 0 ? -static_cast<int64_t>(rawHeight) : rawHeight;
  // Allows 4096 by 4096 pixels and no more. Multiplying in 64 bits keeps large header values from
  // wrapping past the limit.
  if (static_cast<int64_t>(width) * height > (int64_t(1) << 24)) return;
  if (bits != 8 && bits != 24 && bits != 32) return;
  std::vector<ColorRef> palette;
  if (bits == 8) {
    uint32_t colours = GetU32(info + 32);
    // A count of 0 means the full table of 256 colours, and an 8-bit pixel cannot use more than
    // that.
    if (colours == 0 || colours > 256) colours = 256;
    const uint64_t tableStart = std::max<uint32_t>(infoSize, 40);
    if (tableStart + colours * 4ull > cbBmi) return;
    for (uint32_t i = 0; i < colours; ++i) {
      const uint8_t* c = info + tableStart + 4 * i;
      // Table entries are stored as blue, green, red and an unused byte, hence the reversed order.
      palette.push_back(MakeRgb(c[2], c[1], c[0]));
    }
  }
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits need 15 bytes, and (120 + 31) /
  // 32 * 4 gives 16.
  const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  if (stride * static_cast<uint64_t>(height) > cbBits) return;
  const int64_t destArea = static_cast<int64_t>(dest.Width()) * dest.Height();
  if (destArea > (int64_t(1) << 24) || cxSrc == 0 || cySrc == 0) return;
  // Only the part inside the target is made: a picture stretched far beyond it costs no more than the target.
  const DeviceRect shown{std::max(dest.left, target_.left), std::max(dest.top, target_.top),
                         std::min(dest.right, target_.right), std::min(dest.bottom, target_.bottom)};
  if (shown.Width() <= 0 || shown.Height() <= 0) return;
  const uint8_t* pixels = r + offBits;
  Bitmap picture(shown.Width(), shown.Height());
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      // Measured from the edge of the whole destination, not the shown part, so cutting at the
      // target does not shift the picture.
      const int64_t dx = static_cast<int64_t>(shown.left - dest.left) + x;
      const int64_t dy = static_cast<int64_t>(shown.top - dest.top) + y;
      // Picks one source pixel without blending: with 4 source columns over 8 target pixels, dx =
      // 5 gives 20 / 8 = 2. A negative source size steps backwards from xSrc.
      const int64_t sx = xSrc + dx * cxSrc / dest.Width();
      const int64_t sy = ySrc + dy * cySrc / dest.Height();
      if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
      // A positive height means the bottom row is stored first: in 10 rows, sy = 0 reads row 9.
      const int64_t row = rawHeight > 0 ? height - 1 - sy : sy;
      const uint8_t* px = pixels + static_cast<uint64_t>(row) * stride + static_cast<uint64_t>(sx) * bits / 8;
      ColorRef c = 0;
      if (bits == 8) {
        // An index beyond a short colour table gives black.
        c = px[0] < palette.size() ? palette[px[0]] : 0;
      } else {
        c = MakeRgb(px[2], px[1], px[0]);
      }
      picture.SetPixel(x, y, c);
    }
  }
  dc_.DrawBitmap(shown.left, shown.top, {shown.Width(), shown.Height()}, picture, 0, 0,
                 rop == kRopSrcInvert ? RasterOp::Xor : RasterOp::Copy);
}

// Carries out one record. The type and size take the first 8 bytes, so the fields start at offset
// 8. Types without a case are passed over.
void Player::Apply(uint32_t type, const uint8_t* r, size_t size) {
  switch (type) {
    case kSetMapMode: s_.mapMode = GetU32(r + 8); break;
    case kSetWindowExtEx:
    case kSetViewportExtEx: {
      const int32_t cx = GetI32(r + 8), cy = GetI32(r + 12);
      // Map divides by the window extents. They start at 1, and leaving out zeros here keeps them
      // usable as divisors.
      if (cx == 0 || cy == 0) break;
      if (type == kSetWindowExtEx) {
        s_.windowExtX = cx;
        s_.windowExtY = cy;
      } else {
        s_.viewportExtX = cx;
        s_.viewportExtY = cy;
      }
      break;
    }
    case kSetWindowOrgEx: s_.windowOrgX = GetI32(r + 8); s_.windowOrgY = GetI32(r + 12); break;
    case kSetViewportOrgEx: s_.viewportOrgX = GetI32(r + 8); s_.viewportOrgY = GetI32(r + 12); break;
    case kSetWorldTransform:
    case kModifyWorldTransform: {
      Affine x{GetFloat(r + 8), GetFloat(r + 12), GetFloat(r + 16), GetFloat(r + 20), GetFloat(r + 24),
               GetFloat(r + 28)};
      for (double v : {x.m11, x.m12, x.m21, x.m22, x.dx, x.dy}) {
        // One infinite or NaN term drops the whole record and keeps the old transform, as it would
        // otherwise spread to every later point.
        if (!std::isfinite(v)) return;
      }
      // Mode 1 resets, 2 puts the new transform before the present one, 3 puts it after, and 4
      // replaces it, which is also what the plain set record does.
      const uint32_t mode = type == kSetWorldTransform ? 4 : GetU32(r + 32);
      if (mode == 1) s_.world = Affine{};
      if (mode == 2) s_.world = Then(x, s_.world);
      if (mode == 3) s_.world = Then(s_.world, x);
      if (mode == 4) s_.world = x;
      break;
    }
    case kSetBkMode:
      dc_.SetBackgroundMode(GetU32(r + 8) == kBkTransparent ? BackgroundMode::Transparent : BackgroundMode::Opaque);
      break;
    case kSetPolyFillMode:
      dc_.SetFillMode(GetU32(r + 8) == kFillWinding ? FillMode::Winding : FillMode::Alternate);
      break;
    case kSetRop2: {
      const uint32_t op = GetU32(r + 8);
      dc_.SetRasterOp(op == kRop2Xor ? RasterOp::Xor : op == kRop2NotXor ? RasterOp::NotXor : RasterOp::Copy);
      break;
    }
    case kSetTextAlign: s_.textAlign = GetU32(r + 8); break;
    // The mask keeps the three colour bytes and drops the fourth.
    case kSetTextColor: dc_.SetTextColor(GetU32(r + 8) & 0xFFFFFF); break;
    case kSetBkColor: dc_.SetBackgroundColor(GetU32(r + 8) & 0xFFFFFF); break;
    case kSaveDc:
      // Both saves sit under the same test. If only one were made at the depth limit, later
      // restores would bring back states that do not belong together.
      if (saved_.size() < 1024) {
        saved_.push_back(s_);
        dc_.SaveState();
      }
      break;
    case kRestoreDc: {
      const int32_t n = GetI32(r + 8);
      size_t pops = 0;
      // A negative number counts back from the newest save, so -1 undoes one. A positive number
      // names a level: with 3 saves, 1 undoes all three and 3 only the last. Zero or a level that
      // does not exist undoes nothing. Negating in 64 bits covers INT32_MIN as well.
      if (n < 0) pops = std::min<size_t>(static_cast<size_t>(-static_cast<int64_t>(n)), saved_.size());
      if (n > 0 && static_cast<size_t>(n) <= saved_.size()) pops = saved_.size() - static_cast<size_t>(n) + 1;
      for (size_t i = 0; i < pops; ++i) {
        s_ = saved_.back();
        saved_.pop_back();
        dc_.RestoreState();
      }
      break;
    }
    case kCreatePen:
      objects_[GetU32(r + 8)] = DevicePen{PenStyleFromCode(GetU32(r + 12)), GetI32(r + 16), GetU32(r + 24) & 0xFFFFFF};
      break;
    case kExtCreatePen:
      // The mask clears the top bit so that the unsigned width cannot turn negative as an int.
      objects_[GetU32(r + 8)] = DevicePen{PenStyleFromCode(GetU32(r + 28)), static_cast<int>(GetU32(r + 32) & 0x7FFFFFFF),
                                          GetU32(r + 40) & 0xFFFFFF};
      break;
    case kCreateBrushIndirect:
      objects_[GetU32(r + 8)] = BrushFromCodes(GetU32(r + 12), GetU32(r + 16) & 0xFFFFFF, GetU32(r + 20));
      break;
    case kCreateMonoBrush:
    case kCreateDibPatternBrushPt:
      objects_[GetU32(r + 8)] = DeviceBrush::Solid(MakeRgb(128, 128, 128));  // patterns drawn as grey
      break;
    case kExtCreateFontIndirectW: {
      LogFontRecord f;
      f.height = GetI32(r + 12);
      f.width = GetI32(r + 16);
      f.escapement = GetI32(r + 20);
      f.orientation = GetI32(r + 24);
      f.weight = GetI32(r + 28);
      f.italic = r[32];
      f.underline = r[33];
      f.strikeOut = r[34];
      f.charSet = r[35];
      f.outPrecision = r[36];
      f.clipPrecision = r[37];
      f.quality = r[38];
      f.pitchAndFamily = r[39];
      std::u16string face;
      // The face name has room for 32 units and ends at the first zero, or at the end of the field
      // if there is none.
      for (int i = 0; i < 32; ++i) {
        const char16_t c = GetU16(r + 40 + 2 * i);
        if (c == 0) break;
        face += c;
      }
      f.SetFaceName(Cp1250FromUtf16(face));
      objects_[GetU32(r + 8)] = f;
      break;
    }
    // Palettes are not used, but the slot is emptied so that a pen or brush that held the number
    // before cannot be selected through it.
    case kCreatePalette: objects_[GetU32(r + 8)] = std::monostate{}; break;
    case kSelectObject: Select(GetU32(r + 8)); break;
    case kDeleteObject: {
      const uint32_t index = GetU32(r + 8);
      if (index < objects_.size()) objects_[index] = std::monostate{};
      break;
    }
    case kMoveToEx:
      s_.position = {static_cast<double>(GetI32(r + 8)), static_cast<double>(GetI32(r + 12))};
      // Starts a new figure of one point, which following lines extend. If none follow, Fill and
      // Stroke skip it as too short.
      if (inPath_) AddToPath({MapPoint(s_.position.x, s_.position.y)}, false);
      break;
    case kLineTo: {
      const PointD to{static_cast<double>(GetI32(r + 8)), static_cast<double>(GetI32(r + 12))};
      LineFromPosition({MapPoint(to.x, to.y)}, to);
      break;
    }
    case kPolyline: case kPolyline16: case kPolygon: case kPolygon16: case kPolyBezier: case kPolyBezier16: {
      // Relies on the numbering of the record types: the 16-bit forms start at kPolyBezier16 (85),
      // above all the 32-bit forms in this case.
      const bool small = type >= kPolyBezier16;
      std::vector<DevicePoint> points = ReadPoints(r + 28, GetU32(r + 24), small);
      if (points.empty()) break;
      const bool closed = type == kPolygon || type == kPolygon16;
      if (type == kPolyBezier || type == kPolyBezier16) {
        const DevicePoint first = points.front();
        // These records carry their own start point and neither use nor move the current position.
        // Bezier leaves the start out, so it is put in front here.
        std::vector<DevicePoint> curve{first};
        const std::vector<DevicePoint> rest = Bezier(first, {points.begin() + 1, points.end()});
        curve.insert(curve.end(), rest.begin(), rest.end());
        points = std::move(curve);
      }
      if (inPath_) {
        AddToPath(std::move(points), closed);
      } else if (closed) {
        Fill({points}, true);
      } else {
        Stroke(points, false);
      }
      break;
    }
    case kPolyLineTo: case kPolylineTo16: case kPolyBezierTo: case kPolyBezierTo16: {
      const bool small = type >= kPolyBezier16;
      const uint32_t count = GetU32(r + 24);
      // Stops before count - 1 below, which would wrap round for zero.
      if (count == 0) break;
      std::vector<DevicePoint> points = ReadPoints(r + 28, count, small);
      // The last point is read a second time because points holds target pixels, while the current
      // position must stay logical.
      const uint8_t* last = r + 28 + (count - 1) * (small ? 4 : 8);
      const PointD end = small ? PointD{static_cast<double>(static_cast<int16_t>(GetU16(last))),
                                        static_cast<double>(static_cast<int16_t>(GetU16(last + 2)))}
                               : PointD{static_cast<double>(GetI32(last)), static_cast<double>(GetI32(last + 4))};
      if (type == kPolyBezierTo || type == kPolyBezierTo16) {
        // All points in the record are controls and ends here; the curve starts at the current
        // position. LineFromPosition adds that start itself.
        points = Bezier(MapPoint(s_.position.x, s_.position.y), points);
      }
      LineFromPosition(points, end);
      break;
    }
    case kPolyPolyline: case kPolyPolygon: case kPolyPolyline16: case kPolyPolygon16: {
      const bool small = type >= kPolyPolyline16;
      const uint32_t polys = GetU32(r + 24);
      // The points of all figures follow the table of counts: with 2 figures they begin at 32 + 8
      // = 40. Then p moves on by each figure's own length.
      const uint8_t* p = r + 32 + static_cast<size_t>(polys) * 4;
      std::vector<std::vector<DevicePoint>> figures;
      for (uint32_t i = 0; i < polys; ++i) {
        const uint32_t count = GetU32(r + 32 + 4 * i);
        figures.push_back(ReadPoints(p, count, small));
        p += static_cast<size_t>(count) * (small ? 4 : 8);
      }
      const bool closed = type == kPolyPolygon || type == kPolyPolygon16;
      if (inPath_) {
        for (auto& f : figures) AddToPath(std::move(f), closed);
      } else if (closed) {
        Fill(figures, true);
      } else {
        for (const auto& f : figures) Stroke(f, false);
      }
      break;
    }
    case kRectangle: case kRoundRect: case kEllipse: {
      const DeviceRect box = MapRect(r + 8);
      // A path needs points, and the device calls below take only a box parallel to the axes, so
      // both cases build the outline and map it point by point.
      if (inPath_ || Rotated()) {
        // The corners as reals: their sums and differences need more than 32 bits.
        const double l = GetI32(r + 8), t = GetI32(r + 12), rt = GetI32(r + 16), b = GetI32(r + 20);
        std::vector<DevicePoint> ring;
        if (type == kEllipse) {
          // The ellipse becomes 64 points computed in logical units, so the mapping can turn or
          // shear it. At k = 16, a quarter turn, the point is the middle of the edge at b.
          for (int k = 0; k < 64; ++k) {
            const double a = k * static_cast<double>(TWO_PI) / 64;
            ring.push_back(
                MapPoint((l + rt) / 2 + (rt - l) / 2 * std::cos(a), (t + b) / 2 + (b - t) / 2 * std::sin(a)));
          }
        } else {
          ring = {MapPoint(l, t), MapPoint(rt, t), MapPoint(rt, b), MapPoint(l, b)};
        }
        if (inPath_) {
          AddToPath(std::move(ring), true);
        } else {
          Fill({ring}, true);
        }
        break;
      }
      ApplyPen();
      ApplyBrush();
      if (type == kEllipse) {
        dc_.Ellipse(box);
      } else {
        dc_.Rectangle(box);
      }
      break;
    }
    case kArc: case kChord: case kPie: case kArcTo: {
      const DeviceRect box = MapRect(r + 8);
      DevicePoint start = MapPoint(GetI32(r + 24), GetI32(r + 28)), end = MapPoint(GetI32(r + 32), GetI32(r + 36));
      if (Mirrored()) std::swap(start, end);  // counter-clockwise turns clockwise on a mirrored page
      ApplyPen();
      ApplyBrush();
      if (type == kArc || type == kArcTo) {
        dc_.Arc(box, start, end);
      } else if (type == kChord) {
        dc_.Chord(box, start, end);
      } else {
        dc_.Pie(box, start, end);
      }
      break;
    }
    case kSetPixelV: {
      const DevicePoint p = MapPoint(GetI32(r + 8), GetI32(r + 12));
      dc_.SetPixel(p.x, p.y, GetU32(r + 16) & 0xFFFFFF);
      break;
    }
    case kBeginPath:
      inPath_ = true;
      path_.clear();
      pathClosed_.clear();
      break;
    // The figures stay in path_ after the path ends, because the fill, stroke or clip record that
    // uses them comes later.
    case kEndPath: inPath_ = false; break;
    case kCloseFigure:
      // Marks the newest figure only. The next line then begins a new figure, as LineFromPosition
      // checks this flag.
      if (!pathClosed_.empty()) pathClosed_.back() = true;
      break;
    case kFillPath: case kStrokeAndFillPath: case kStrokePath:
      // Filled first so the strokes lie on top. Fill draws no outline here because it would close
      // every figure, while the strokes follow each figure's own flag.
      if (type != kStrokePath) Fill(path_, false);
      if (type != kFillPath) {
        for (size_t i = 0; i < path_.size(); ++i) Stroke(path_[i], pathClosed_[i]);
      }
      path_.clear();
      pathClosed_.clear();
      break;
    case kSelectClipPath: {
      const std::vector<DevicePoint> joined = JoinFigures(path_);
      // Fewer than three points enclose no area, and the clip then stays as it was, though the
      // path is still used up.
      if (joined.size() >= 3) {
        s_.clipped = true;
        int l = joined[0].x, t = joined[0].y, rt = l, b = t;
        for (const DevicePoint& p : joined) {
          l = std::min(l, p.x), t = std::min(t, p.y), rt = std::max(rt, p.x), b = std::max(b, p.y);
        }
        // A later intersecting record works with this box.
        s_.clipBox = {l, t, rt, b};
        // Joined figures need the alternate rule for their connecting edges to cancel; a single
        // figure follows the picture's fill mode.
        dc_.SetClipPolygon(joined, path_.size() > 1 ? FillMode::Alternate : dc_.GetFillMode());
      }
      path_.clear();
      pathClosed_.clear();
      break;
    }
    case kIntersectClipRect: SetClipBox(MapRect(r + 8), true); break;
    case kExtSelectClipRgn: {
      const uint32_t bytes = GetU32(r + 8), mode = GetU32(r + 12);
      // Copy mode without region data removes the clip. Other modes without data change nothing.
      if (bytes == 0) {
        if (mode == kRegionCopy) {
          s_.clipped = false;
          dc_.ClearClip();
        }
        break;
      }
      if (bytes < 32) break;
      // The region data starts at offset 16, and its bounding box comes 16 bytes further on, which
      // is why at least 32 bytes are required. The box stands for the whole region.
      const uint8_t* box = r + 16 + 16;
      const DevicePoint a = MapDevice(GetI32(box), GetI32(box + 4)), b = MapDevice(GetI32(box + 8), GetI32(box + 12));
      const DeviceRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
      if (mode == kRegionCopy) SetClipBox(rect, false);
      // Mode 1 intersects with the present clip. Modes other than this and copy leave the clip
      // alone.
      if (mode == 1) SetClipBox(rect, true);
      break;
    }
    case kExtTextOutA: case kExtTextOutW: Text(r, size, type == kExtTextOutW); break;
    case kStretchDiBits:
      // This record keeps its destination size at the end, at 72 and 76, after the source
      // rectangle, the data offsets and the raster operation.
      Picture(r, size, GetI32(r + 24), GetI32(r + 28), GetI32(r + 72), GetI32(r + 76), GetI32(r + 32), GetI32(r + 36),
              GetI32(r + 40), GetI32(r + 44), GetU32(r + 48), GetU32(r + 52), GetU32(r + 56), GetU32(r + 60),
              GetU32(r + 68));
      break;
    case kBitBlt:
      // A plain block copy has no source size of its own, so the destination size is passed for
      // both and one source pixel answers to one logical unit.
      Picture(r, size, GetI32(r + 24), GetI32(r + 28), GetI32(r + 32), GetI32(r + 36), GetI32(r + 44), GetI32(r + 48),
              GetI32(r + 32), GetI32(r + 36), GetU32(r + 84), GetU32(r + 88), GetU32(r + 92), GetU32(r + 96),
              GetU32(r + 40));
      break;
    default: break;
  }
}

void Player::Run() {
  const Header& h = picture_.Header();
  if (h.deviceWidth > 0 && h.deviceHeight > 0 && h.millimetresWidth > 0 && h.millimetresHeight > 0) {
    // A reference device 1920 pixels and 480 mm wide gives 4 pixels per mm. With unusable header
    // sizes the factor stays 1.
    pixelsPerMmX_ = static_cast<double>(h.deviceWidth) / h.millimetresWidth;
    pixelsPerMmY_ = static_cast<double>(h.deviceHeight) / h.millimetresHeight;
  }
  // The frame is in hundredths of a millimetre: a width of 10000 is 100 mm, or 400 pixels at 4
  // pixels per mm. Subtracting as doubles avoids integer overflow.
  double width = (h.frame.right - static_cast<double>(h.frame.left)) * pixelsPerMmX_ / 100;
  double height = (h.frame.bottom - static_cast<double>(h.frame.top)) * pixelsPerMmY_ / 100;
  sourceLeft_ = h.frame.left * pixelsPerMmX_ / 100;
  sourceTop_ = h.frame.top * pixelsPerMmY_ / 100;
  if (!(width > 0 && height > 0)) {  // no usable frame: the bounds
    // The bounds include their last pixel, hence the added 1: from 0 to 99 is a width of 100.
    width = h.bounds.right - static_cast<double>(h.bounds.left) + 1;
    height = h.bounds.bottom - static_cast<double>(h.bounds.top) + 1;
    sourceLeft_ = h.bounds.left;
    sourceTop_ = h.bounds.top;
  }
  // Leaves before SaveState, so there is nothing to restore, and keeps the two divisions below
  // away from zero.
  if (!(width > 0 && height > 0) || target_.Width() <= 0 || target_.Height() <= 0) return;
  // The axes are scaled separately, so the picture fills the target even when the proportions
  // differ.
  kx_ = target_.Width() / width;
  ky_ = target_.Height() / height;
  objects_.assign(h.handles, std::monostate{});

  // Pairs with the last RestoreState below, which gives the caller its settings back.
  dc_.SaveState();
  s_.pen = DevicePen::Solid(0);
  // A picture expects these defaults and may never set them itself; otherwise the caller's colours
  // and modes would show through.
  dc_.SetTextColor(0);
  dc_.SetBackgroundColor(MakeRgb(255, 255, 255));
  dc_.SetBackgroundMode(BackgroundMode::Opaque);
  dc_.SetRasterOp(RasterOp::Copy);
  dc_.SetFillMode(FillMode::Alternate);
  const std::vector<uint8_t>& bytes = picture_.Bytes();
  // The size of the header record, at byte 4, is also the position of the first record after it.
  size_t pos = GetU32(bytes.data() + 4);
  // Goes on only while the type and size fields, 8 bytes together, still fit in the data.
  while (pos + 8 <= bytes.size()) {
    const uint8_t* r = bytes.data() + pos;
    const uint32_t type = GetU32(r), size = GetU32(r + 4);
    if (type == kEof) break;
    Apply(type, r, size);
    pos += size;
  }
  // A picture may end with saves still open. Undoing them first lets the final restore reach the
  // caller's state.
  for (size_t i = 0; i < saved_.size(); ++i) dc_.RestoreState();
  dc_.RestoreState();
}

}  // namespace

// A new Player for each call means that no objects, path or transform carry over from one playing
// to the next.
void PlayMetafile(const EmfPicture& picture, DeviceContext& dc, const DeviceRect& target) {
  Player(picture, dc, target).Run();
}
