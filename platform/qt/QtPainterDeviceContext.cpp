#include "platform/qt/QtPainterDeviceContext.h"

#include "platform/FontFaces.h"
#include "platform/SymbolFont.h"
#include "platform/qt/QtText.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <numbers>
#include <span>
#include <vector>

namespace {

QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

Qt::PenStyle ToQtPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Null: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

QBrush ToQBrush(const DeviceBrush& brush) {
  switch (brush.style) {
    case BrushStyle::Null: return QBrush(Qt::NoBrush);
    case BrushStyle::Solid: return QBrush(ToQColor(brush.color));
    case BrushStyle::Hatched: break;
  }
  Qt::BrushStyle pattern = Qt::CrossPattern;
  switch (brush.hatch) {
    case HatchStyle::BackwardDiagonal: pattern = Qt::BDiagPattern; break;
    case HatchStyle::Cross: pattern = Qt::CrossPattern; break;
    case HatchStyle::DiagonalCross: pattern = Qt::DiagCrossPattern; break;
    case HatchStyle::ForwardDiagonal: pattern = Qt::FDiagPattern; break;
    case HatchStyle::Horizontal: pattern = Qt::HorPattern; break;
    case HatchStyle::Vertical: pattern = Qt::VerPattern; break;
  }
  return QBrush(ToQColor(brush.color), pattern);
}

QPen ToQPen(const DevicePen& devicePen) {
  QPen pen(ToQColor(devicePen.color));
  pen.setStyle(ToQtPenStyle(devicePen.style));
  pen.setWidth(devicePen.width <= 1 ? 0 : devicePen.width);
  pen.setCapStyle(devicePen.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QPolygon ToQPolygon(std::span<const DevicePoint> points) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const DevicePoint& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

// The angle, in degrees counter-clockwise from three o'clock, of the ray from the centre of `r` through `p`.
double RayAngle(const DeviceRect& r, DevicePoint p) {
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  return std::atan2(-(p.y - cy), p.x - cx) * 180.0 / std::numbers::pi;
}

// Start and span of a counter-clockwise arc in sixteenths of a degree; equal rays give the whole ellipse.
std::pair<int, int> ArcAngles(const DeviceRect& r, DevicePoint start, DevicePoint end) {
  const double a = RayAngle(r, start);
  double span = RayAngle(r, end) - a;
  while (span <= 0) span += 360.0;
  return {static_cast<int>(std::lround(a * 16)), static_cast<int>(std::lround(span * 16))};
}

QRect ShapeRect(const DeviceRect& r) { return QRect(r.left, r.top, std::max(0, r.Width() - 1), std::max(0, r.Height() - 1)); }

// An arc, chord or pie of the ellipse in `bounds` from the ray through `start` counter-clockwise to the ray through
// `end`, drawn by `draw` (QPainter's drawArc, drawChord or drawPie).
void DrawBoxedCurve(QPainter& painter, void (QPainter::*draw)(const QRect&, int, int), const DeviceRect& bounds,
                    DevicePoint start, DevicePoint end) {
  const auto [a, span] = ArcAngles(bounds, start, end);
  (painter.*draw)(ShapeRect(bounds), a, span);
}


}  // namespace

QFont QtFontFor(const LogFontRecord& font) {
  QFont q(ToQt(DrawnFaceName(font.FaceName())));
  q.setPixelSize(FontEmPixels(font.height));
  if (font.weight > 0) q.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(font.weight), 1, 1000)));
  q.setItalic(font.italic != 0);
  q.setUnderline(font.underline != 0);
  q.setStrikeOut(font.strikeOut != 0);
  q.setStyleStrategy(QFont::NoAntialias);
  return q;
}

QString QtTextFor(const LogFontRecord& font, std::string_view text) {
  if (IsSymbolFace(font.FaceName())) return QString::fromStdString(SymbolTextToUtf8(text));
  return ToQt(std::string(text));
}

namespace {

// Stamps: small pictures of a shape or text drawn once on a transparent image and then copied wherever the same
// shape or text is drawn again. Aliased drawing with solid colours puts only whole pixels down, at the same
// offsets from a whole-pixel position wherever that is, so a stamp copied over the surface leaves exactly the
// pixels that drawing there would. Stamps are used only where that holds: on images, with the copy raster
// operation, solid pens and plain brushes, unturned text.
constexpr int kMaxStampSide = 96;
// The stamps kept, together, at most; when a new one would pass this, all are dropped and made again as needed.
constexpr std::size_t kMaxStampBytes = std::size_t{32} << 20;

}  // namespace

struct QtSurfaceStamp {
  QImage image;
  QPoint origin;  // where the reference point of what was drawn lies in the image
  bool wholePixels = false;  // every pixel either fully covered or untouched
  // With whole pixels: the covered pixels as runs along the rows.
  struct Run {
    int y = 0;
    int x = 0;
    int length = 0;
  };
  std::vector<Run> runs;
};

namespace {

using Stamp = QtSurfaceStamp;

// Notes whether the stamp's pixels are all either opaque or untouched and, if so, the runs of opaque pixels, so
// that it can be copied run by run.
void FinishStamp(Stamp& stamp) {
  stamp.wholePixels = true;
  stamp.runs.clear();
  for (int y = 0; y < stamp.image.height() && stamp.wholePixels; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(stamp.image.constScanLine(y));
    for (int x = 0; x < stamp.image.width(); ++x) {
      const int alpha = qAlpha(row[x]);
      if (alpha == 0) continue;
      if (alpha != 255) {
        stamp.wholePixels = false;
        break;
      }
      if (!stamp.runs.empty() && stamp.runs.back().y == y && stamp.runs.back().x + stamp.runs.back().length == x) {
        ++stamp.runs.back().length;
      } else {
        stamp.runs.push_back({y, x, 1});
      }
    }
  }
  if (!stamp.wholePixels) stamp.runs.clear();
}

std::size_t StampBytes(const Stamp& stamp) { return static_cast<std::size_t>(stamp.image.sizeInBytes()); }

QImage TransparentImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void BeginStampPainter(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
}

// A Qt font made once for a logical font, with its metrics and the texts measured in it (and their stamps, by
// colour). Surfaces last one paint of a layer, the figure's labels and texts many paints: the fonts and texts are
// kept across surfaces (per thread, as Qt's fonts are), the fonts last used first, so that no text is converted,
// measured or laid out twice.
class CachedFont {
 public:
  explicit CachedFont(const LogFontRecord& record)
      : record_(record),
        font_(QtFontFor(record)),
        metrics_(font_),
        symbol_(IsSymbolFace(record.FaceName())),
        ascent_(metrics_.ascent()),
        descent_(metrics_.descent()),
        height_(metrics_.height()) {
    thread_local uint64_t made = 0;
    number_ = ++made;
  }

  const LogFontRecord& Record() const { return record_; }
  // Never the same for two fonts made on one thread, so a surface can tell whether its painter holds this one.
  uint64_t Number() const { return number_; }
  const QFont& Font() const { return font_; }
  const QFontMetrics& Metrics() const { return metrics_; }

  struct Text {
    QString text;
    int width = 0;
    // By text colour and, for an opaque box behind the text, its colour (kNoColor: no box).
    std::vector<std::pair<std::pair<ColorRef, ColorRef>, Stamp>> stamps;
  };
  Text& TextFor(std::string_view bytes) {
    const auto found = texts_.find(bytes);
    if (found != texts_.end()) return found->second;
    // The kept texts are bounded: a font that has seen very many different texts starts afresh.
    if (texts_.size() >= kMaxTexts) DropTexts();
    Text text;
    text.text = symbol_ ? QString::fromStdString(SymbolTextToUtf8(bytes)) : ToQt(std::string(bytes));
    text.width = metrics_.horizontalAdvance(text.text);
    return texts_.emplace(std::string(bytes), std::move(text)).first->second;
  }

  // The text in the colour, over its box in the box colour unless that is kNoColor, drawn with its base line's
  // start at the stamp's origin; null when it is too large.
  const Stamp* TextStamp(Text& text, ColorRef colour, ColorRef box);
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return height_; }

  // Forgets every stamp; returns their bytes.
  std::size_t DropStamps() {
    std::size_t bytes = 0;
    for (auto& [key, text] : texts_) {
      for (const auto& [c, stamp] : text.stamps) bytes += StampBytes(stamp);
      text.stamps.clear();
    }
    return bytes;
  }

 private:
  static constexpr std::size_t kMaxTexts = 8192;
  void DropTexts();

  LogFontRecord record_;
  uint64_t number_ = 0;
  QFont font_;
  QFontMetrics metrics_;
  bool symbol_;
  int ascent_;
  int descent_;
  int height_;
  std::map<std::string, Text, std::less<>> texts_;
};

// What the surfaces of one thread keep: the fonts last used and the stamps of ellipses.
struct SurfaceCaches {
  struct EllipseKey {
    int width = 0;
    int height = 0;
    DevicePen pen;  // a Null pen: no outline
    DeviceBrush brush;
    // Qt rasterises an outlined ellipse differently with an opaque background, whatever its colour.
    bool opaque = false;
    ColorRef background = 0;  // when opaque
    bool operator<(const EllipseKey& o) const {
      auto tie = [](const EllipseKey& k) {
        return std::tuple(k.width, k.height, static_cast<int>(k.pen.style), k.pen.width, k.pen.color,
                          static_cast<int>(k.brush.style), k.brush.style == BrushStyle::Null ? 0u : k.brush.color,
                          k.opaque, k.background);
      };
      return tie(*this) < tie(o);
    }
  };

  std::list<CachedFont> fonts;
  std::map<EllipseKey, Stamp> ellipses;
  std::size_t stampBytes = 0;

  // Makes room for a stamp of the given size: over the budget, every stamp goes.
  void RoomFor(std::size_t bytes) {
    if (stampBytes + bytes <= kMaxStampBytes) return;
    for (CachedFont& font : fonts) font.DropStamps();
    ellipses.clear();
    stampBytes = 0;
  }
};

SurfaceCaches& Caches() {
  thread_local SurfaceCaches caches;
  return caches;
}

const Stamp* CachedFont::TextStamp(Text& text, ColorRef colour, ColorRef box) {
  const std::pair<ColorRef, ColorRef> key{colour, box};
  for (const auto& [k, stamp] : text.stamps) {
    if (k == key) return &stamp;
  }
  const int margin = std::max(2, height_ / 4);
  const QRect cell(0, -ascent_, text.width, height_);
  const QRect area = metrics_.boundingRect(text.text).united(cell).adjusted(-margin, -margin, margin, margin);
  if (area.width() > 4 * kMaxStampSide || area.height() > kMaxStampSide) return nullptr;
  Stamp stamp{TransparentImage(area.width(), area.height()), QPoint(-area.left(), -area.top()), false, {}};
  Caches().RoomFor(StampBytes(stamp));
  QPainter painter;
  BeginStampPainter(painter, stamp.image);
  if (box != kNoColor) painter.fillRect(cell.translated(stamp.origin), ToQColor(box));
  painter.setFont(font_);
  painter.setPen(ToQColor(colour));
  painter.drawText(stamp.origin, text.text);
  painter.end();
  FinishStamp(stamp);
  Caches().stampBytes += StampBytes(stamp);
  text.stamps.emplace_back(key, std::move(stamp));
  return &text.stamps.back().second;
}

void CachedFont::DropTexts() {
  Caches().stampBytes -= std::min(Caches().stampBytes, DropStamps());
  texts_.clear();
}

CachedFont& FontFor(const LogFontRecord& record) {
  static constexpr std::size_t kMaxFonts = 16;
  std::list<CachedFont>& fonts = Caches().fonts;
  for (auto it = fonts.begin(); it != fonts.end(); ++it) {
    if (it->Record() == record) {
      if (it != fonts.begin()) fonts.splice(fonts.begin(), fonts, it);
      return fonts.front();
    }
  }
  if (fonts.size() >= kMaxFonts) {
    Caches().stampBytes -= std::min(Caches().stampBytes, fonts.back().DropStamps());
    fonts.pop_back();
  }
  fonts.emplace_front(record);
  return fonts.front();
}

const Stamp* EllipseStamp(const DeviceRect& bounds, const DeviceDrawingState& state) {
  const DevicePen& pen = state.pen;
  const DeviceBrush& brush = state.brush;
  const int width = bounds.Width();
  const int height = bounds.Height();
  if (width <= 0 || height <= 0 || width > kMaxStampSide || height > kMaxStampSide) return nullptr;
  const bool outlined = pen.style != PenStyle::Null;
  if ((outlined && pen.style != PenStyle::Solid) || brush.style == BrushStyle::Hatched) return nullptr;
  SurfaceCaches& caches = Caches();
  const bool opaque = state.backgroundMode == BackgroundMode::Opaque;
  const SurfaceCaches::EllipseKey key{width,  height, outlined ? pen : DevicePen::Null(), brush, opaque,
                                      opaque ? state.backgroundColor : ColorRef{0}};
  const auto found = caches.ellipses.find(key);
  if (found != caches.ellipses.end()) return &found->second;
  const int pad = (outlined ? std::max(pen.width, 1) : 0) + 2;
  Stamp stamp{TransparentImage(width + 2 * pad, height + 2 * pad), QPoint(pad, pad), false, {}};
  caches.RoomFor(StampBytes(stamp));
  QPainter painter;
  BeginStampPainter(painter, stamp.image);
  painter.setPen(outlined ? ToQPen(pen) : QPen(Qt::NoPen));
  painter.setBrush(ToQBrush(brush));
  painter.setBackground(QBrush(ToQColor(key.background)));
  painter.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter.drawEllipse(ShapeRect(DeviceRect{pad, pad, pad + width, pad + height}));
  painter.end();
  FinishStamp(stamp);
  caches.stampBytes += StampBytes(stamp);
  return &caches.ellipses.emplace(key, std::move(stamp)).first->second;
}

}  // namespace

void QtPainterDeviceContext::Begin(QPaintDevice* device) {
  applied_ = AppliedState{};
  painter_.begin(device);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

void QtPainterDeviceContext::End() {
  if (painter_.isActive()) painter_.end();
}

void QtPainterDeviceContext::UseRasterOp(RasterOp op) {
  if (applied_.rasterOpKnown && applied_.rasterOp == op) return;
  applied_.rasterOpKnown = true;
  applied_.rasterOp = op;
  if (painter_.paintEngine() == nullptr || !painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) return;
  switch (op) {
    case RasterOp::Copy: painter_.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    case RasterOp::Xor: painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case RasterOp::NotXor: painter_.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
  }
}

void QtPainterDeviceContext::UseBackgroundMode(BackgroundMode mode) {
  if (applied_.backgroundModeKnown && applied_.backgroundMode == mode) return;
  applied_.backgroundModeKnown = true;
  applied_.backgroundMode = mode;
  painter_.setBackgroundMode(mode == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
}

void QtPainterDeviceContext::UseTextPen(ColorRef color) {
  using PenKind = AppliedState::PenKind;
  if (applied_.penKind == PenKind::Text && applied_.textColor == color) return;
  applied_.penKind = PenKind::Text;
  applied_.textColor = color;
  painter_.setPen(ToQColor(color));
}

void QtPainterDeviceContext::PutStamp(const Stamp& stamp, QPoint at) {
  const QPoint topLeft = at - stamp.origin;
  QImage* target = TargetImage();
  if (target == nullptr || State().clipped || !stamp.wholePixels) {
    painter_.drawImage(topLeft, stamp.image);
    return;
  }
  // Whole pixels without a clip: the covered ones are copied straight into the picture, run by run.
  uchar* bits = target->bits();
  const qsizetype stride = target->bytesPerLine();
  const int width = target->width();
  const int height = target->height();
  for (const QtSurfaceStamp::Run& run : stamp.runs) {
    const int y = topLeft.y() + run.y;
    if (y < 0 || y >= height) continue;
    const int first = std::max(topLeft.x() + run.x, 0);
    const int end = std::min(topLeft.x() + run.x + run.length, width);
    if (first >= end) continue;
    const QRgb* from = reinterpret_cast<const QRgb*>(stamp.image.constScanLine(run.y)) + (first - topLeft.x());
    std::memcpy(reinterpret_cast<QRgb*>(bits + y * stride) + first, from,
                static_cast<std::size_t>(end - first) * sizeof(QRgb));
  }
}

void QtPainterDeviceContext::ApplyState(bool withPen, bool withBrush) {
  using PenKind = AppliedState::PenKind;
  const DeviceDrawingState& s = State();
  if (withPen && s.pen.style != PenStyle::Null) {
    if (applied_.penKind != PenKind::Device || !(applied_.pen == s.pen)) {
      painter_.setPen(ToQPen(s.pen));
      applied_.penKind = PenKind::Device;
      applied_.pen = s.pen;
    }
  } else if (applied_.penKind != PenKind::None) {
    painter_.setPen(Qt::NoPen);
    applied_.penKind = PenKind::None;
  }
  if (!applied_.brushKnown || applied_.brushOn != withBrush || (withBrush && !(applied_.brush == s.brush))) {
    painter_.setBrush(withBrush ? ToQBrush(s.brush) : QBrush(Qt::NoBrush));
    applied_.brushKnown = true;
    applied_.brushOn = withBrush;
    applied_.brush = s.brush;
  }
  if (!applied_.backgroundKnown || applied_.background != s.backgroundColor) {
    painter_.setBackground(QBrush(ToQColor(s.backgroundColor)));
    applied_.backgroundKnown = true;
    applied_.background = s.backgroundColor;
  }
  UseBackgroundMode(s.backgroundMode);
  UseRasterOp(s.rasterOp);
  const bool clipSame = applied_.clipKnown && applied_.clipped == s.clipped &&
                        (!s.clipped || (applied_.clipMode == s.clipMode && applied_.clip == s.clip));
  if (!clipSame) {
    if (s.clipped) {
      QPainterPath path;
      path.addPolygon(QPolygonF(ToQPolygon(s.clip)));
      path.setFillRule(s.clipMode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
      painter_.setClipPath(path);
    } else {
      painter_.setClipping(false);
    }
    applied_.clipKnown = true;
    applied_.clipped = s.clipped;
    applied_.clip = s.clip;
    applied_.clipMode = s.clipMode;
  }
}

void QtPainterDeviceContext::LineTo(int x, int y) {
  const DevicePoint from = CurrentPosition();
  ApplyState(true, false);
  // Thin lines with flat caps leave out their last pixel, as the drawing code expects.
  if (from.x != x || from.y != y) painter_.drawLine(QPoint(from.x, from.y), QPoint(x, y));
  MoveTo(x, y);
}

namespace {

// Whether two lines' pixels lie apart: their boxes, a pixel round each, do not meet.
bool LinesApart(const QLine& a, const QLine& b) {
  return std::max(a.x1(), a.x2()) + 1 < std::min(b.x1(), b.x2()) - 1 ||
         std::max(b.x1(), b.x2()) + 1 < std::min(a.x1(), a.x2()) - 1 ||
         std::max(a.y1(), a.y2()) + 1 < std::min(b.y1(), b.y2()) - 1 ||
         std::max(b.y1(), b.y2()) + 1 < std::min(a.y1(), a.y2()) - 1;
}

// Whether `next` may go to Qt in one call with the lines of `batch` and still come out as if drawn after them on
// its own. With a solid pen that puts its colour down, lines of one call come out one by one, but for a line that
// starts where the one before ended and turns back along it. With a broken pen (Qt runs its pattern on from line
// to line, and fills the gaps of all the lines before any dash over an opaque background) or another raster
// operation, only lines that share no pixel do: each going on from where the last ended (which leaves out its
// end pixel) without turning back, and lying apart from the others.
bool JoinsBatch(std::span<const QLine> batch, const QLine& next, bool apart) {
  if (batch.empty()) return true;
  const QLine& last = batch.back();
  const bool goesOn = last.p2() == next.p1();
  if (!goesOn) return !apart;
  const QPoint d1 = last.p2() - last.p1();
  const QPoint d2 = next.p2() - next.p1();
  if (int64_t{d1.x()} * d2.x() + int64_t{d1.y()} * d2.y() <= 0) return false;
  return !apart ||
         std::all_of(batch.begin(), batch.end() - 1, [&next](const QLine& line) { return LinesApart(line, next); });
}

}  // namespace

void QtPainterDeviceContext::Lines(std::span<const DeviceLine> lines) {
  if (lines.empty()) return;
  ApplyState(true, false);
  const DeviceDrawingState& s = State();
  if (s.pen.width > 1) {
    // A wide pen's lines would be stroked together as one path: one call each.
    for (const DeviceLine& line : lines) {
      if (!(line.from == line.to)) painter_.drawLine(QPoint(line.from.x, line.from.y), QPoint(line.to.x, line.to.y));
    }
    MoveTo(lines.back().to.x, lines.back().to.y);
    return;
  }
  // Thin lines go to Qt in calls of many (each call costs Qt a setup of its own),
  // each as it would be drawn on its own (JoinsBatch); lines that must lie apart in calls of a few, so that the
  // check stays short.
  const bool apart = s.pen.style != PenStyle::Solid || s.rasterOp != RasterOp::Copy;
  const std::size_t most = apart ? 16 : 64;
  std::array<QLine, 64> batch;
  std::size_t count = 0;
  const auto flush = [&] {
    if (count > 0) painter_.drawLines(batch.data(), static_cast<int>(count));
    count = 0;
  };
  for (const DeviceLine& line : lines) {
    if (line.from == line.to) continue;
    const QLine next(line.from.x, line.from.y, line.to.x, line.to.y);
    if (!JoinsBatch(std::span<const QLine>(batch.data(), count), next, apart)) flush();
    batch[count++] = next;
    if (count == most) flush();
  }
  flush();
  MoveTo(lines.back().to.x, lines.back().to.y);
}

void QtPainterDeviceContext::Polyline(std::span<const DevicePoint> points) {
  if (points.size() < 2) return;
  ApplyState(true, false);
  painter_.drawPolyline(ToQPolygon(points));
}

void QtPainterDeviceContext::Arc(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  ApplyState(true, false);
  DrawBoxedCurve(painter_, &QPainter::drawArc, bounds, start, end);
}

void QtPainterDeviceContext::Polygon(std::span<const DevicePoint> points) {
  if (points.size() < 2) return;
  ApplyState(true, true);
  painter_.drawPolygon(ToQPolygon(points), State().fillMode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
}

void QtPainterDeviceContext::Rectangle(const DeviceRect& rect) {
  ApplyState(true, true);
  painter_.drawRect(ShapeRect(rect));
}

void QtPainterDeviceContext::Ellipse(const DeviceRect& bounds) {
  const DeviceDrawingState& s = State();
  if (stamps_ && s.rasterOp == RasterOp::Copy) {
    if (const Stamp* stamp = EllipseStamp(bounds, s)) {
      ApplyState(false, false);
      PutStamp(*stamp, QPoint(bounds.left, bounds.top));
      return;
    }
  }
  ApplyState(true, true);
  painter_.drawEllipse(ShapeRect(bounds));
}

void QtPainterDeviceContext::Chord(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  ApplyState(true, true);
  DrawBoxedCurve(painter_, &QPainter::drawChord, bounds, start, end);
}

void QtPainterDeviceContext::Pie(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  ApplyState(true, true);
  DrawBoxedCurve(painter_, &QPainter::drawPie, bounds, start, end);
}

void QtPainterDeviceContext::FillRect(const DeviceRect& rect, const DeviceBrush& brush) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  ApplyState(false, false);
  painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQBrush(brush));
}

void QtPainterDeviceContext::SetPixel(int x, int y, ColorRef color) {
  ApplyState(false, false);
  UseRasterOp(RasterOp::Copy);
  painter_.fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

ColorRef QtPainterDeviceContext::Pixel(int x, int y) const {
  const Bitmap* target = Target();
  return target == nullptr ? kNoColor : target->Pixel(x, y);
}

void QtPainterDeviceContext::TextOut(int x, int y, std::string_view text) {
  const DeviceDrawingState& s = State();
  ApplyState(false, false);
  CachedFont& font = FontFor(s.font);
  CachedFont::Text& shown = font.TextFor(text);
  const int width = shown.width;
  int dx = 0;
  if (s.align.horizontal == HorizontalAlign::Center) dx = -width / 2;
  if (s.align.horizontal == HorizontalAlign::Right) dx = -width;
  int baseline = font.Ascent();
  if (s.align.vertical == VerticalAlign::Baseline) baseline = 0;
  if (s.align.vertical == VerticalAlign::Bottom) baseline = -font.Descent();
  const bool opaque = s.backgroundMode == BackgroundMode::Opaque;
  if (s.font.escapement != 0) {
    // Turned text: about its reference point, in a state of its own that the painter gives back afterwards.
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-s.font.escapement / 10.0);
    if (opaque) {
      painter_.fillRect(QRect(dx, baseline - font.Ascent(), width, font.Height()), ToQColor(s.backgroundColor));
    }
    painter_.setFont(font.Font());
    painter_.setPen(ToQColor(s.textColor));
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.drawText(QPoint(dx, baseline), shown.text);
    painter_.restore();
    return;
  }
  if (stamps_ && s.rasterOp == RasterOp::Copy) {
    // The box behind an opaque text is part of its stamp.
    if (const Stamp* stamp = font.TextStamp(shown, s.textColor, opaque ? s.backgroundColor : kNoColor)) {
      PutStamp(*stamp, QPoint(x + dx, y + baseline));
      return;
    }
  }
  if (opaque) {
    painter_.fillRect(QRect(x + dx, y + baseline - font.Ascent(), width, font.Height()), ToQColor(s.backgroundColor));
  }
  if (applied_.font != font.Number()) {
    painter_.setFont(font.Font());
    applied_.font = font.Number();
  }
  UseTextPen(s.textColor);
  UseBackgroundMode(BackgroundMode::Transparent);
  painter_.drawText(QPoint(x + dx, y + baseline), shown.text);
}

DeviceSize QtPainterDeviceContext::TextExtent(std::string_view text) const {
  CachedFont& font = FontFor(State().font);
  return {font.TextFor(text).width, font.Metrics().height()};
}

TextMetrics QtPainterDeviceContext::GetTextMetrics() const {
  const QFontMetrics& metrics = FontFor(State().font).Metrics();
  TextMetrics m;
  m.ascent = metrics.ascent();
  m.descent = metrics.descent();
  m.height = m.ascent + m.descent;
  m.externalLeading = metrics.leading();
  m.averageCharWidth = metrics.averageCharWidth();
  m.maxCharWidth = metrics.maxWidth();
  return m;
}

void QtPainterDeviceContext::DrawBitmap(int x, int y, DeviceSize size, const Bitmap& bitmap, int srcX, int srcY,
                                        RasterOp op) {
  if (bitmap.IsEmpty() || size.width <= 0 || size.height <= 0) return;
  const QImage source(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                      bitmap.Width() * 4, QImage::Format_RGB32);
  // Only the part that lies inside the bitmap is drawn.
  const QRect wanted(srcX, srcY, size.width, size.height);
  const QRect inside = wanted.intersected(source.rect());
  if (inside.isEmpty()) return;
  ApplyState(false, false);
  UseRasterOp(op);
  painter_.drawImage(QPoint(x + inside.x() - srcX, y + inside.y() - srcY), source, inside);
}

std::unique_ptr<DeviceContext> QtPainterDeviceContext::CreateBitmapContext(Bitmap& target) {
  DeviceCaps caps = caps_;
  caps.technology = DeviceTechnology::Memory;
  caps.color = true;
  caps.bitsPerPixel = 24;
  return std::make_unique<QtImageDeviceContext>(target, caps);
}

QtImageDeviceContext::QtImageDeviceContext(Bitmap& target, DeviceCaps caps)
    : QtPainterDeviceContext([&] {
        caps.horzRes = target.Width();
        caps.vertRes = target.Height();
        return caps;
      }()),
      target_(target),
      image_(reinterpret_cast<uchar*>(target.Data()), target.Width(), target.Height(), target.Width() * 4,
             QImage::Format_RGB32) {
  AllowStamps();
  if (!target.IsEmpty()) Begin(&image_);
}

QtImageDeviceContext::~QtImageDeviceContext() { End(); }
