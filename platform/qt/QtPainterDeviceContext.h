#pragma once
// The device context over a QPainter: the picture layers (a painter on an image over a Bitmap's memory) and the
// printer. Drawing is aliased, as the xor raster operations need exact pixels.
#include "platform/DeviceState.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

class QPaintDevice;
struct QtSurfaceStamp;

// The Qt font for a logical font: the faces the workbench names get fixed substitutes from Debian's fonts.
QFont QtFontFor(const LogFontRecord& font);
QString QtTextFor(const LogFontRecord& font, std::string_view text);

class QtPainterDeviceContext : public StatefulDeviceContext {
 public:
  DeviceCaps Caps() const override { return caps_; }
  void LineTo(int x, int y) override;
  void Polyline(std::span<const DevicePoint> points) override;
  void Lines(std::span<const DeviceLine> lines) override;
  void Arc(const DeviceRect& bounds, DevicePoint start, DevicePoint end) override;
  void Polygon(std::span<const DevicePoint> points) override;
  void Rectangle(const DeviceRect& rect) override;
  void Ellipse(const DeviceRect& bounds) override;
  void Chord(const DeviceRect& bounds, DevicePoint start, DevicePoint end) override;
  void Pie(const DeviceRect& bounds, DevicePoint start, DevicePoint end) override;
  void FillRect(const DeviceRect& rect, const DeviceBrush& brush) override;
  void SetPixel(int x, int y, ColorRef color) override;
  ColorRef Pixel(int x, int y) const override;
  void TextOut(int x, int y, std::string_view text) override;
  DeviceSize TextExtent(std::string_view text) const override;
  TextMetrics GetTextMetrics() const override;
  void DrawBitmap(int x, int y, DeviceSize size, const Bitmap& bitmap, int srcX, int srcY, RasterOp op) override;
  std::unique_ptr<DeviceContext> CreateBitmapContext(Bitmap& target) override;

 protected:
  explicit QtPainterDeviceContext(DeviceCaps caps) : caps_(caps) {}
  // Begins painting on the device; the derived class calls it once its device exists.
  void Begin(QPaintDevice* device);
  void End();
  // The image drawn on, when there is one (pixels can be read back).
  virtual const Bitmap* Target() const { return nullptr; }
  // Images may take shapes and texts as stamps drawn once and copied (never a printer: it keeps them as shapes).
  void AllowStamps() { stamps_ = true; }
  // The image drawn on, when the surface is one, for stamps copied pixel by pixel.
  virtual QImage* TargetImage() { return nullptr; }
  QPainter& PainterOf() { return painter_; }

 private:
  // What the painter was last given, so that a primitive sets only what changed since (a figure draws thousands
  // of primitives with a handful of pens). Forgotten when painting begins.
  struct AppliedState {
    enum class PenKind : uint8_t { Unknown, None, Device, Text };
    PenKind penKind = PenKind::Unknown;
    DevicePen pen;        // PenKind::Device
    ColorRef textColor = 0;  // PenKind::Text
    bool brushKnown = false;
    bool brushOn = false;
    DeviceBrush brush;
    bool backgroundKnown = false;
    ColorRef background = 0;
    bool backgroundModeKnown = false;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    bool rasterOpKnown = false;
    RasterOp rasterOp = RasterOp::Copy;
    bool clipKnown = false;
    bool clipped = false;
    std::vector<DevicePoint> clip;
    FillMode clipMode = FillMode::Winding;
    uint64_t font = 0;  // the number of the cached font last set (0: none)
  };

  // Applies the drawing state (pen, brush, raster operation, background, clip) to the painter.
  void ApplyState(bool withPen, bool withBrush);
  void UseRasterOp(RasterOp op);
  void UseBackgroundMode(BackgroundMode mode);
  void UseTextPen(ColorRef color);
  // Copies a stamp (a shape or text drawn once, see the .cpp) with its origin at the point.
  void PutStamp(const QtSurfaceStamp& stamp, QPoint at);

  DeviceCaps caps_;
  QPainter painter_;
  AppliedState applied_;
  bool stamps_ = false;
};

// Draws on the pages of a printer or PDF file.
class QtPrinterDeviceContext : public QtPainterDeviceContext {
 public:
  QtPrinterDeviceContext(QPaintDevice& printer, DeviceCaps caps) : QtPainterDeviceContext(caps) { Begin(&printer); }
  ~QtPrinterDeviceContext() override { End(); }
  QPainter& Painter() { return PainterOf(); }
};

// Draws into a Bitmap's memory.
class QtImageDeviceContext : public QtPainterDeviceContext {
 public:
  QtImageDeviceContext(Bitmap& target, DeviceCaps caps);
  ~QtImageDeviceContext() override;

 protected:
  const Bitmap* Target() const override { return &target_; }
  QImage* TargetImage() override { return &image_; }

 private:
  Bitmap& target_;
  QImage image_;
};
