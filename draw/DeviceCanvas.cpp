#include "draw/DeviceCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/RealText.h"
#include "draw/ArcSampling.h"
#include "draw/Arrowhead.h"
#include "draw/Clipping.h"
#include "draw/Markers.h"
#include "draw/PrimitiveFingerprint.h"
#include "draw/PolygonClip.h"

namespace {

constexpr int kDiagonalCrossMarker = 8;
constexpr int kUprightCrossMarker = 9;

DeviceRect DiscBounds(DevicePoint p, int r) { return {p.x - r, p.y - r, p.x + r + 1, p.y + r + 1}; }

// The whole number at or below x (|x| far below 2^63), as std::floor gives it but without switching the x87
// rounding mode there and back, a stall each time: a whole paint that keeps parts tells the rows of every
// primitive. llrint rounds in the mode that is set, whichever it is; one step down when it rounded up.
Real WholeBelow(Real x) {
  const long long n = std::llrint(x);
  return static_cast<Real>(n) > x ? static_cast<Real>(n - 1) : static_cast<Real>(n);
}

}  // namespace

DeviceCanvas::DeviceCanvas(DeviceContext& dc, const View& view, bool paper)
    : Canvas(view, dc, kDeviceForm), dc_(dc), paper_(paper) {
  dc_.SaveState();
}

DeviceCanvas::~DeviceCanvas() { dc_.RestoreState(); }

DevicePoint DeviceCanvas::ToDevice(Point2 p) const {
  return {RoundToInt(GetView().WorldToScreenXReal(p.x)), RoundToInt(GetView().WorldToScreenYReal(p.y))};
}

DevicePoint DeviceCanvas::ToPicture(Point2 p) const {
  DevicePoint device;
  GetView().WorldToScreen(p, device);
  return device;
}

void DeviceCanvas::ApplyPen(const DevicePen& pen) {
  if (pen_ && *pen_ == pen) return;
  dc_.SetPen(pen);
  pen_ = pen;
}

void DeviceCanvas::ApplyBrush(const DeviceBrush& brush) {
  if (brush_ && *brush_ == brush) return;
  dc_.SetBrush(brush);
  brush_ = brush;
}

void DeviceCanvas::ApplyRasterOp(RasterOp op) {
  if (rasterOp_ && *rasterOp_ == op) return;
  dc_.SetRasterOp(op);
  rasterOp_ = op;
}

void DeviceCanvas::ApplyStyle() {
  ApplyPen(CurrentState().pen.device);
  ApplyBrush(CurrentState().brush.device);
  ApplyRasterOp(CurrentState().rasterOp);
}

bool DeviceCanvas::HeldBack(uint64_t fingerprint, RasterOp op) {
  return sieve_ != nullptr && !sieve_->Pass(fingerprint, op == RasterOp::Copy);
}

bool DeviceCanvas::LineHeldBack(uint64_t fingerprint, Point2 from, Point2 to) {
  const State& state = CurrentState();
  if (AreaWanted(fingerprint)) {
    const DevicePoint p = ToPicture(from);
    const DevicePoint q = ToPicture(to);
    TellArea(p.x, q.x, p.y, q.y, PenMargin(state.pen.device));
    sieve_->Line(p, q);
  }
  return HeldBack(fingerprint, state.rasterOp);
}

void DeviceCanvas::TellArea(Real left, Real right, Real top, Real bottom, int margin) {
  // Not told: the primitive may draw anywhere.
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Far beyond the picture is as good as just beyond it.
  // Without std::floor, std::ceil or casts of 80-bit reals: each switches the x87 rounding mode and back.
  static constexpr Real kFar = 1e9;
  const auto from = [margin](Real v) {
    v = std::clamp(v, -2 * kFar, 2 * kFar);
    return static_cast<int>(std::llrint(std::clamp(WholeBelow(v) - margin, -kFar, kFar)));
  };
  const auto to = [margin](Real v) {
    v = std::clamp(v, -2 * kFar, 2 * kFar);
    return static_cast<int>(std::llrint(std::clamp(-WholeBelow(-v) + margin + 1, -kFar, kFar)));
  };
  sieve_->Area({from(left), from(top), to(right), to(bottom)});
}

int DeviceCanvas::PenMargin(const DevicePen& pen) const {
  // A wide pen's round ends and joins reach half its width beyond the points; a pixel more for rounding.
  return std::max(pen.width, 1) + 2;
}

void DeviceCanvas::Segment(Point2 P, Point2 Q, bool endPixel) {
  const DevicePoint p = ToPicture(P);
  DevicePoint q = ToPicture(Q);
  if (endPixel) {
    // One pixel further along the line's longer direction, so that the end pixel is drawn too.
    const int dx = q.x - p.x;
    const int dy = q.y - p.y;
    if (std::abs(dx) >= std::abs(dy)) {
      q.x += dx >= 0 ? 1 : -1;
    } else {
      q.y += dy >= 0 ? 1 : -1;
    }
  }
  dc_.MoveTo(p.x, p.y);
  dc_.LineTo(q.x, q.y);
}

void DeviceCanvas::DrawLine(Point2 P, Point2 Q, bool endPixel) {
  if (CurrentState().pen.Hidden()) return;
  const State& state = CurrentState();
  ApplyPen(state.pen.device);
  ApplyRasterOp(state.rasterOp);
  if (sieve_ != nullptr && LineHeldBack((PrimitiveFingerprint(PrimitiveKind::Line) << P << Q << endPixel
                                          << state.pen.device << static_cast<int>(state.rasterOp)).Value(),
                                         P, Q)) {
    return;
  }
  Segment(P, Q, endPixel);
}

void DeviceCanvas::DrawBeginPolyline(Point2 first) { last_ = first; }

void DeviceCanvas::DrawPolylineTo(Point2 next) {
  Point2 from = last_;
  Point2 to = next;
  last_ = next;
  if (CurrentState().pen.Hidden() || !ClipSegmentToView(GetView(), from, to)) return;
  const State& state = CurrentState();
  ApplyPen(state.pen.device);
  ApplyRasterOp(state.rasterOp);
  if (sieve_ != nullptr && LineHeldBack((PrimitiveFingerprint(PrimitiveKind::PolylinePiece)
                                          << from << to << state.pen.device << static_cast<int>(state.rasterOp))
                                             .Value(),
                                         from, to)) {
    return;
  }
  Segment(from, to);
}

void DeviceCanvas::DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) {
  if (CurrentState().pen.Hidden()) return;
  // Devices draw counter-clockwise: a clockwise arc is the same arc run from its end.
  if (sweep < 0) {
    std::swap(S, E);
    sweep = -sweep;
  }
  const State& state = CurrentState();
  ApplyPen(state.pen.device);
  ApplyRasterOp(state.rasterOp);
  const uint64_t f = sieve_ != nullptr ? (PrimitiveFingerprint(PrimitiveKind::Arc) << Z << S << E << sweep
                                          << state.pen.device << static_cast<int>(state.rasterOp)).Value()
                                       : 0;
  if (AreaWanted(f)) {
    // Every chord lies within the circle through the farther end and outside the one through the nearer end less
    // the chords' sagitta (at most half a pixel), and within the box of the arc's ends and the points where it
    // crosses the axes through Z.
    const Real rS = std::hypot(S.x - Z.x, S.y - Z.y);
    const Real rE = std::hypot(E.x - Z.x, E.y - Z.y);
    const Real reach = std::max(rS, rE);
    // The chords run from S round Z through the sweep, and the last one goes to E wherever it is.
    const Real start = std::atan2(S.y - Z.y, S.x - Z.x);
    const Real end = start + sweep;
    const Point2 swept{Z.x + rS * std::cos(end), Z.y + rS * std::sin(end)};
    Real left = std::min({S.x, E.x, swept.x});
    Real right = std::max({S.x, E.x, swept.x});
    Real bottom = std::min({S.y, E.y, swept.y});
    Real top = std::max({S.y, E.y, swept.y});
    constexpr Real kQuarter = std::numbers::pi_v<Real> / 2;
    for (int k = -4; k <= 8; ++k) {
      const Real angle = kQuarter * k;
      if (angle < start || angle > start + sweep) continue;
      const int side = ((k % 4) + 4) % 4;
      if (side == 0) right = Z.x + reach;
      if (side == 1) top = Z.y + reach;
      if (side == 2) left = Z.x - reach;
      if (side == 3) bottom = Z.y - reach;
    }
    const View& view = GetView();
    const int margin = PenMargin(state.pen.device);
    TellArea(view.WorldToScreenXReal(left), view.WorldToScreenXReal(right), view.WorldToScreenYReal(top),
             view.WorldToScreenYReal(bottom), margin);
    // The ring only for an arc that ends where its sweep takes it.
    const Real offEnd = std::hypot(swept.x - E.x, swept.y - E.y);
    const Point2 perPixel = view.UnitsPerPixel();
    if (offEnd <= std::min(perPixel.x, perPixel.y) / 2) {
      const Real centreX = view.WorldToScreenXReal(Z.x);
      const Real centreY = view.WorldToScreenYReal(Z.y);
      const Real inner = std::min(rS, rE);
      sieve_->Arc({static_cast<double>(centreX), static_cast<double>(centreY),
                   static_cast<double>(std::abs(view.WorldToScreenXReal(Z.x + reach) - centreX)),
                   static_cast<double>(std::abs(view.WorldToScreenYReal(Z.y + reach) - centreY)),
                   static_cast<double>(std::abs(view.WorldToScreenXReal(Z.x + inner) - centreX)) - 1.5,
                   static_cast<double>(std::abs(view.WorldToScreenYReal(Z.y + inner) - centreY)) - 1.5, margin});
    }
  }
  if (HeldBack(f, state.rasterOp)) return;
  const Real r = ArcRadius(S - Z);
  if (paper_) {
    const DevicePoint topLeft = ToDevice({Z.x - r, Z.y + r});
    const DevicePoint bottomRight = ToDevice({Z.x + r, Z.y - r});
    dc_.Arc({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, ToDevice(S), ToDevice(E));
    return;
  }
  const int count = ScreenArcChordCount(r, GetView().UnitsPerPixel().x, sweep);
  if (count == 0) return;
  const Real step = sweep / count;
  const Real c = std::cos(step);
  const Real s = std::sin(step);
  Point2 V = S - Z;
  Point2 previous = S;
  // The chords go to the device in one call.
  chords_.clear();
  for (int i = 1; i <= count; ++i) {
    V = {c * V.x - s * V.y, s * V.x + c * V.y};
    const Point2 next = i == count ? E : Z + V;
    Point2 from = previous;
    Point2 to = next;
    // Arcs that reach beyond the view (the polar grid's circles) lose the chords outside it.
    if (ClipSegmentToView(GetView(), from, to)) chords_.push_back({ToPicture(from), ToPicture(to)});
    previous = next;
  }
  dc_.Lines(chords_);
}

void DeviceCanvas::DrawArrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) {
  Point2 A;
  Point2 B;
  if (!ArrowheadPoints(direction, length, GetView().Aspect(), widthRatio, A, B)) return;
  const State& state = CurrentState();
  const auto heldBack = [&] {
    if (sieve_ == nullptr) return false;
    const uint64_t f = (PrimitiveFingerprint(PrimitiveKind::Arrowhead)
                        << tip << A << B << filled << state.pen.device
                        << (filled ? state.brush.device : DeviceBrush::Null()) << static_cast<int>(state.rasterOp))
                           .Value();
    if (AreaWanted(f)) {
      const DevicePoint a = ToPicture(tip + A);
      const DevicePoint b = ToPicture(tip + B);
      const DevicePoint t = ToPicture(tip);
      TellArea(std::min({a.x, b.x, t.x}), std::max({a.x, b.x, t.x}), std::min({a.y, b.y, t.y}),
               std::max({a.y, b.y, t.y}), PenMargin(state.pen.device));
    }
    return HeldBack(f, state.rasterOp);
  };
  if (filled) {
    ApplyStyle();
    if (heldBack()) return;
    const std::array<DevicePoint, 3> points{ToPicture(tip + A), ToPicture(tip), ToPicture(tip + B)};
    dc_.Polygon(points);
    return;
  }
  if (CurrentState().pen.Hidden()) return;
  ApplyPen(state.pen.device);
  ApplyRasterOp(state.rasterOp);
  if (heldBack()) return;
  Segment(tip + A, tip);
  Segment(tip + B, tip);
}

void DeviceCanvas::DrawMarker(Point2 at, MarkerShape shape, int radius, int radiusY) {
  const DevicePoint p = ToPicture(at);
  ApplyStyle();
  const State& state = CurrentState();
  if (sieve_ != nullptr) {
    const uint64_t f = (PrimitiveFingerprint(PrimitiveKind::Marker) << p << PrimitiveFingerprint::Pair(radius, radiusY)
                        << PrimitiveFingerprint::Pair(static_cast<int32_t>(shape), static_cast<int32_t>(state.rasterOp))
                        << state.pen.device << state.brush.device)
                           .Value();
    if (AreaWanted(f)) {
      const int reach = 2 * std::max(std::abs(radius), std::abs(radiusY)) + 1;
      TellArea(Real(p.x) - reach, Real(p.x) + reach, Real(p.y) - reach, Real(p.y) + reach,
               PenMargin(state.pen.device));
    }
    if (HeldBack(f, state.rasterOp)) return;
  }
  switch (shape) {
    case MarkerShape::BlackDisc:
    case MarkerShape::FilledDisc: dc_.Ellipse(DiscBounds(p, radius)); break;
    case MarkerShape::SmallCross:
      DrawMarkerFigures(dc_, kDiagonalCrossMarker, p.x, p.y, RoundToInt(0.8L * radius));
      break;
    case MarkerShape::Cross: DrawMarkerFigures(dc_, kUprightCrossMarker, p.x, p.y, radius); break;
    case MarkerShape::GridDot:
      dc_.MoveTo(p.x - radius, p.y);
      dc_.LineTo(p.x + radius + 1, p.y);
      dc_.MoveTo(p.x, p.y - radiusY);
      dc_.LineTo(p.x, p.y + radiusY + 1);
      break;
  }
}

void DeviceCanvas::TellPolygonArea(std::span<const DevicePoint> pixels, int margin) {
  int left = pixels.front().x;
  int right = left;
  int top = pixels.front().y;
  int bottom = top;
  for (DevicePoint p : pixels) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  TellArea(left, right, top, bottom, margin);
  sieve_->Polygon(pixels);
}

uint64_t DeviceCanvas::PolygonFingerprint(std::span<const DevicePoint> pixels, bool outlined) const {
  const State& state = CurrentState();
  PrimitiveFingerprint f(PrimitiveKind::FillPolygon);
  f << static_cast<uint64_t>(pixels.size());
  for (DevicePoint p : pixels) f << p;
  f << (outlined ? state.pen.device : DevicePen::Null()) << state.brush.device << static_cast<int>(state.rasterOp);
  return f.Value();
}

void DeviceCanvas::DrawFillPolygon(std::span<const Point2> points, bool clip) {
  if (points.size() < 3) return;
  if (paper_) {
    std::vector<Point2> cut;
    points = CutToView(points, clip, cut);
    if (points.size() < 3) return;
    std::vector<DevicePoint> pixels;
    pixels.reserve(points.size());
    for (Point2 p : points) pixels.push_back(ToDevice(p));
    ApplyStyle();
    if (sieve_ != nullptr) {
      const uint64_t f = PolygonFingerprint(pixels, true);
      if (AreaWanted(f)) TellPolygonArea(pixels, PenMargin(CurrentState().pen.device));
      if (HeldBack(f, CurrentState().rasterOp)) return;
    }
    dc_.Polygon(pixels);
    return;
  }
  // Cut to the picture (one pixel round it), so far-away vertices never reach the device.
  const View& view = GetView();
  std::vector<Point2> device;
  device.reserve(points.size());
  for (Point2 p : points) device.push_back({view.WorldToScreenXReal(p.x), view.WorldToScreenYReal(p.y)});
  const Real left = view.OriginX() - 1;
  const Real top = view.OriginY() - 1;
  const WorldRect picture{left, left + view.PictureWidth() + 2, top, top + view.PictureHeight() + 2};
  const std::vector<Point2> inside = ClipPolygonToBox(picture, device);
  if (inside.size() < 3) return;
  std::vector<DevicePoint> pixels;
  pixels.reserve(inside.size());
  for (Point2 p : inside) pixels.push_back({RoundToInt(p.x), RoundToInt(p.y)});
  ApplyPen(DevicePen::Null());
  ApplyBrush(CurrentState().brush.device);
  ApplyRasterOp(CurrentState().rasterOp);
  if (sieve_ != nullptr) {
    const uint64_t f = PolygonFingerprint(pixels, false);
    if (AreaWanted(f)) TellPolygonArea(pixels, 1);
    if (HeldBack(f, CurrentState().rasterOp)) return;
  }
  dc_.SaveState();
  dc_.SetFillMode(FillMode::Winding);
  dc_.Polygon(pixels);
  dc_.RestoreState();
}

void DeviceCanvas::DrawFillDisc(Point2 Z, Real radius, Point2 /*start*/, std::span<const Point2> /*outline*/,
                                bool /*outlineLeavesView*/) {
  const DevicePoint topLeft = ToDevice({Z.x - radius, Z.y + radius});
  const DevicePoint bottomRight = ToDevice({Z.x + radius, Z.y - radius});
  ApplyStyle();
  const State& state = CurrentState();
  if (sieve_ != nullptr) {
    const uint64_t f = (PrimitiveFingerprint(PrimitiveKind::FillDisc) << topLeft << bottomRight << state.pen.device
                        << state.brush.device << static_cast<int>(state.rasterOp)).Value();
    if (AreaWanted(f)) TellArea(topLeft.x, bottomRight.x, topLeft.y, bottomRight.y, PenMargin(state.pen.device));
    if (HeldBack(f, state.rasterOp)) return;
  }
  dc_.Ellipse({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
}

void DeviceCanvas::DrawText(const CanvasText& text) {
  // A text is drawn with the raster operation the device was last given.
  if (sieve_ != nullptr) {
    const RasterOp op = dc_.GetRasterOp();
    PrimitiveFingerprint f(PrimitiveKind::Text);
    // The small values go in two to a word.
    f << text.text << text.at << PrimitiveFingerprint::Pair(text.h, text.v) << FontFingerprint(text.font)
      << (uint64_t{text.colour} | uint64_t{text.boxColour} << 32)
      << PrimitiveFingerprint::Pair(static_cast<int32_t>(text.box) * 2 + (text.skipBeyondOrigin ? 1 : 0),
                                    static_cast<int32_t>(op));
    if (AreaWanted(f.Value())) {
      const DeviceSize extent = TextExtent(text.font, text.text);
      const Real w = std::abs(Real(extent.width));
      const Real h = std::abs(Real(extent.height));
      const DevicePoint corner = PlaceTextBox(text.at, extent, text.h, text.v);
      // A turned text turns about the box's corner, so it stays within the box's diagonal of it. Glyphs may reach
      // a little beyond the measured box (accents, italics): a line's height more on each side.
      const Real reach = text.font.escapement != 0 || text.font.orientation != 0 ? w + h : 0;
      TellArea(Real(corner.x) - reach, Real(corner.x) + std::max(reach, w), Real(corner.y) - reach,
               Real(corner.y) + std::max(reach, h), static_cast<int>(std::min<Real>(h, 1e6)) + 2);
    }
    if (HeldBack(f.Value(), op)) return;
  }
  dc_.SaveState();
  dc_.SetFont(text.font);
  const DeviceSize extent = dc_.TextExtent(text.text);
  const DevicePoint corner = PlaceTextBox(text.at, extent, text.h, text.v);
  if (text.skipBeyondOrigin && (corner.x < 0 || corner.y < 0)) {
    dc_.RestoreState();
    return;
  }
  const DeviceRect box{corner.x, corner.y, SaturatedInt(int64_t{corner.x} + extent.width),
                       SaturatedInt(int64_t{corner.y} + extent.height)};
  dc_.SetTextAlign({HorizontalAlign::Left, VerticalAlign::Top});
  dc_.SetTextColor(text.colour);
  dc_.SetBackgroundColor(text.boxColour);
  dc_.SetBackgroundMode(text.box == TextBox::None ? BackgroundMode::Transparent : BackgroundMode::Opaque);
  if (text.box == TextBox::Filled) dc_.FillRect(box, DeviceBrush::Solid(text.boxColour));
  if (text.box == TextBox::Outlined) {
    dc_.SetBrush(DeviceBrush::Solid(text.boxColour));
    dc_.SetPen(DevicePen::Solid(text.boxColour, 1));
    dc_.Rectangle(box);
  }
  dc_.TextOut(corner.x, corner.y, text.text);
  dc_.RestoreState();
}

uint64_t DeviceCanvas::FontFingerprint(const LogFontRecord& font) {
  // Compared byte by byte: the record has no padding, and two records alike but for the bytes after the face
  // name's end only miss each other here.
  static_assert(std::has_unique_object_representations_v<LogFontRecord>);
  for (const std::optional<FontPrint>& known : fontPrints_) {
    if (known && std::memcmp(&known->font, &font, sizeof font) == 0) return known->print;
  }
  PrimitiveFingerprint f(PrimitiveKind::Text);
  f << font;
  fontPrints_[nextFontPrint_] = FontPrint{font, f.Value()};
  nextFontPrint_ = (nextFontPrint_ + 1) % fontPrints_.size();
  return f.Value();
}

// What is played on the device is new every time.
uint64_t DeviceCanvas::NewPlayFingerprint() {
  static uint64_t calls = 0;
  return ++calls;
}

void DeviceCanvas::DrawOnDevice(const std::function<void(DeviceContext&)>& draw) {
  // What it draws is not known: never the same as before, and never only whole pixels of its own.
  if (sieve_ != nullptr && HeldBack(NewPlayFingerprint(), RasterOp::Xor)) return;
  dc_.SaveState();
  draw(dc_);
  dc_.RestoreState();
}

bool DeviceCanvas::PixelsHeldBack(const DeviceRect& area, bool plain, uint64_t fingerprint) {
  if (sieve_ == nullptr) return false;
  if (sieve_->WantsArea()) {
    sieve_->Area(area);
    sieve_->Filled();
  }
  return HeldBack((PrimitiveFingerprint(PrimitiveKind::Pixels)
                   << plain << fingerprint << area.left << area.top << area.right << area.bottom)
                      .Value(),
                  RasterOp::Copy);
}

namespace {

// The picture the area of a screen's picture is made in, kept from paint to paint: a new one of a window's size
// costs more to set up than many a picture takes to make. Only the area's pixels are written and read.
Bitmap& ScreenPicture(int width, int height) {
  static Bitmap picture;
  if (picture.Width() != width || picture.Height() != height) picture = Bitmap(width, height);
  return picture;
}

}  // namespace

void DeviceCanvas::DrawPicture(const DeviceRect& area, ColorRef plain,
                               const std::function<void(Bitmap&, const DeviceRect&)>& paint) {
  const View& view = GetView();
  const int width = view.PictureWidth();
  const int height = view.PictureHeight();
  const DeviceRect whole{0, 0, std::max(width, 0), std::max(height, 0)};
  const DeviceRect inside = RectInPicture(area, whole.right, whole.bottom);
  const DeviceCaps caps = dc_.Caps();
  if (caps.IsPrinter() || caps.IsMetafile()) {
    // Pages and recordings get one picture of the whole drawing area, played as it is.
    DrawOnDevice([&](DeviceContext& dc) {
      Bitmap picture(width, height);
      paint(picture, whole);
      dc.DrawBitmap(0, 0, DeviceSize{picture.Width(), picture.Height()}, picture, 0, 0);
    });
    return;
  }
  // The plain colour is the same primitive from paint to paint; the area's pixels are new every time.
  dc_.SaveState();
  dc_.SetRasterOp(RasterOp::Copy);
  if (!IsEmptyRect(whole) && !PixelsHeldBack(whole, true, plain)) dc_.FillRect(whole, DeviceBrush::Solid(plain));
  if (!IsEmptyRect(inside) && !PixelsHeldBack(inside, false, NewPlayFingerprint())) {
    Bitmap& picture = ScreenPicture(width, height);
    paint(picture, inside);
    dc_.DrawBitmap(inside.left, inside.top, DeviceSize{inside.Width(), inside.Height()}, picture, inside.left,
                   inside.top);
  }
  dc_.RestoreState();
}
