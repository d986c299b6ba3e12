#include "platform/qt/QtPainterDeviceContext.h"

#include "platform/SymbolFont.h"
#include "platform/qt/QtText.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>
#include <cstdlib>
#include <list>
#include <map>
#include <string>
#include <numbers>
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

QString SubstituteFace(const std::string& face) {
  if (face == "Courier New" || face == "Courier" || face.empty()) return "Liberation Mono";
  if (face == "Times New Roman" || face == "Times" || IsSymbolFace(face)) return "Liberation Serif";
  if (face == "Arial" || face == "Helvetica") return "Liberation Sans";
  return ToQt(face);
}

}  // namespace

QFont QtFontFor(const LogFontRecord& font) {
  QFont q(SubstituteFace(font.FaceName()));
  const int h = std::abs(font.height);
  // A positive height counts the internal leading too; the face's em is then a little smaller.
  q.setPixelSize(h == 0 ? 16 : (font.height > 0 ? std::max(1, h * 7 / 8) : h));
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

// A Qt font made once for a logical font, with its metrics and the texts measured in it. Surfaces last one paint
// of a layer, the figure's labels and texts many paints: the fonts and texts are kept across surfaces (per
// thread, as Qt's fonts are), the fonts last used first, so that no text is converted or measured twice.
class CachedFont {
 public:
  explicit CachedFont(const LogFontRecord& record)
      : record_(record), font_(QtFontFor(record)), metrics_(font_), symbol_(IsSymbolFace(record.FaceName())) {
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
  };
  const Text& TextFor(std::string_view bytes) {
    const auto found = texts_.find(bytes);
    if (found != texts_.end()) return found->second;
    // The kept texts are bounded: a font that has seen very many different texts starts afresh.
    if (texts_.size() >= kMaxTexts) texts_.clear();
    Text text;
    text.text = symbol_ ? QString::fromStdString(SymbolTextToUtf8(bytes)) : ToQt(std::string(bytes));
    text.width = metrics_.horizontalAdvance(text.text);
    return texts_.emplace(std::string(bytes), std::move(text)).first->second;
  }

 private:
  static constexpr std::size_t kMaxTexts = 8192;

  LogFontRecord record_;
  uint64_t number_ = 0;
  QFont font_;
  QFontMetrics metrics_;
  bool symbol_;
  std::map<std::string, Text, std::less<>> texts_;
};

CachedFont& FontFor(const LogFontRecord& record) {
  static constexpr std::size_t kMaxFonts = 16;
  thread_local std::list<CachedFont> fonts;
  for (auto it = fonts.begin(); it != fonts.end(); ++it) {
    if (it->Record() == record) {
      if (it != fonts.begin()) fonts.splice(fonts.begin(), fonts, it);
      return fonts.front();
    }
  }
  if (fonts.size() >= kMaxFonts) fonts.pop_back();
  fonts.emplace_front(record);
  return fonts.front();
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

void QtPainterDeviceContext::ApplyState(bool withPen, bool withBrush) {
  using PenKind = AppliedState::PenKind;
  const DeviceDrawingState& s = State();
  if (withPen && s.pen.style != PenStyle::Null) {
    if (applied_.penKind != PenKind::Device || !(applied_.pen == s.pen)) {
      QPen pen(ToQColor(s.pen.color));
      pen.setStyle(ToQtPenStyle(s.pen.style));
      pen.setWidth(s.pen.width <= 1 ? 0 : s.pen.width);
      pen.setCapStyle(s.pen.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
      painter_.setPen(pen);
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

void QtPainterDeviceContext::Polyline(std::span<const DevicePoint> points) {
  if (points.size() < 2) return;
  ApplyState(true, false);
  painter_.drawPolyline(ToQPolygon(points));
}

void QtPainterDeviceContext::Arc(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  ApplyState(true, false);
  const auto [a, span] = ArcAngles(bounds, start, end);
  painter_.drawArc(ShapeRect(bounds), a, span);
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
  ApplyState(true, true);
  painter_.drawEllipse(ShapeRect(bounds));
}

void QtPainterDeviceContext::Chord(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  ApplyState(true, true);
  const auto [a, span] = ArcAngles(bounds, start, end);
  painter_.drawChord(ShapeRect(bounds), a, span);
}

void QtPainterDeviceContext::Pie(const DeviceRect& bounds, DevicePoint start, DevicePoint end) {
  ApplyState(true, true);
  const auto [a, span] = ArcAngles(bounds, start, end);
  painter_.drawPie(ShapeRect(bounds), a, span);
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
  const QFontMetrics& metrics = font.Metrics();
  const CachedFont::Text& shown = font.TextFor(text);
  const int width = shown.width;
  int dx = 0;
  if (s.align.horizontal == HorizontalAlign::Center) dx = -width / 2;
  if (s.align.horizontal == HorizontalAlign::Right) dx = -width;
  int baseline = metrics.ascent();
  if (s.align.vertical == VerticalAlign::Baseline) baseline = 0;
  if (s.align.vertical == VerticalAlign::Bottom) baseline = -metrics.descent();
  if (s.font.escapement != 0) {
    // Turned text: about its reference point, in a state of its own that the painter gives back afterwards.
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-s.font.escapement / 10.0);
    if (s.backgroundMode == BackgroundMode::Opaque) {
      painter_.fillRect(QRect(dx, baseline - metrics.ascent(), width, metrics.height()), ToQColor(s.backgroundColor));
    }
    painter_.setFont(font.Font());
    painter_.setPen(ToQColor(s.textColor));
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.drawText(QPoint(dx, baseline), shown.text);
    painter_.restore();
    return;
  }
  if (s.backgroundMode == BackgroundMode::Opaque) {
    painter_.fillRect(QRect(x + dx, y + baseline - metrics.ascent(), width, metrics.height()),
                      ToQColor(s.backgroundColor));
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
  if (!target.IsEmpty()) Begin(&image_);
}

QtImageDeviceContext::~QtImageDeviceContext() { End(); }
