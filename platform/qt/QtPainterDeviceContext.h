#pragma once
// The device context over a QPainter: the picture layers (a painter on an image over a Bitmap's memory) and the
// printer. Drawing is aliased, as the xor raster operations need exact pixels.
#include "platform/DeviceState.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <memory>

class QPaintDevice;

// The Qt font for a logical font: the faces the workbench names get fixed substitutes from Debian's fonts.
QFont QtFontFor(const LogFontRecord& font);
QString QtTextFor(const LogFontRecord& font, std::string_view text);

class QtPainterDeviceContext : public StatefulDeviceContext {
 public:
  DeviceCaps Caps() const override { return caps_; }
  void LineTo(int x, int y) override;
  void Polyline(std::span<const DevicePoint> points) override;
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
  QPainter& PainterOf() { return painter_; }

 private:
  // Applies the drawing state (pen, brush, raster operation, background, clip) to the painter.
  void ApplyState(bool withPen, bool withBrush);
  void ApplyRasterOp(RasterOp op);

  DeviceCaps caps_;
  QPainter painter_;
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

 private:
  Bitmap& target_;
  QImage image_;
};
