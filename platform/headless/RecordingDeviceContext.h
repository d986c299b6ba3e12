#pragma once
// The recording surface of the tests: every primitive is kept as a DrawRecord with the pen, brush, font and modes
// it was drawn with, in drawing order. When made over a bitmap it also paints the primitives whose pixels are
// plain to predict (rectangle fills, pixels, bitmap copies, horizontal and vertical lines of thin solid pens
// without their end pixel) so that reading a pixel back works.
//
// Fixed font metrics, whatever the face (FixedFontMetrics.h): the em is |height| of the font (16 when the height is
// 0); ascent is the em less a fifth of it (integer division), descent that fifth, no leading; every character is
// |width| wide when the font gives a width, else em / 2 (at least 1). TextExtent of n bytes is therefore n * that
// width by the em.
#include "platform/DeviceState.h"

#include <string>
#include <vector>

enum class DrawKind { Line, Polyline, Arc, Polygon, Rectangle, Ellipse, Chord, Pie, FillRect, Pixel, Text, Bitmap };

// Points by kind: Line from and to; Polyline and Polygon their vertices; Rectangle, Ellipse and FillRect the
// top-left and bottom-right corners; Arc, Chord and Pie the two corners, then start and end; Pixel the pixel;
// Text the reference point; Bitmap the destination, then (width, height), then the source point.
struct DrawRecord {
  DrawKind kind = DrawKind::Line;
  std::vector<DevicePoint> points;
  DevicePen pen;
  DeviceBrush brush;  // FillRect: the brush given to it
  RasterOp op = RasterOp::Copy;
  FillMode fillMode = FillMode::Alternate;
  ColorRef color = 0;  // Pixel: its colour; Text: the text colour
  ColorRef backgroundColor = 0;
  BackgroundMode backgroundMode = BackgroundMode::Opaque;
  std::string text;
  LogFontRecord font;
  TextAlign align;
  bool clipped = false;
};

// One line of text per record, e.g. "Line (0,0)-(10,0) pen solid 1 #0000ff" (colours as #rrggbb), for readable
// expectations and failure messages.
std::string DescribeRecord(const DrawRecord& record);

class RecordingDeviceContext : public StatefulDeviceContext {
 public:
  // Without a target: a screen of the caps' size. With a target bitmap: draws the plain primitives into it.
  explicit RecordingDeviceContext(DeviceCaps caps = DefaultCaps(), Bitmap* target = nullptr);

  static DeviceCaps DefaultCaps();  // a 96 ppi colour display of 1280 by 1024 pixels
  static DeviceCaps PrinterCaps(int ppi, bool color);  // an A4 page at `ppi`

  // Test API.
  const std::vector<DrawRecord>& Records() const { return records_; }
  std::vector<DrawRecord> RecordsOf(DrawKind kind) const;
  std::vector<std::string> Describe() const;  // DescribeRecord of every record
  void ClearRecords() { records_.clear(); }
  Bitmap* Target() const { return target_; }

  // DeviceContext.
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

 private:
  DrawRecord& Add(DrawKind kind, std::vector<DevicePoint> points);
  void AddBoxed(DrawKind kind, const DeviceRect& bounds, DevicePoint start, DevicePoint end);
  void PaintRect(const DeviceRect& rect, ColorRef color, RasterOp op);
  void PaintPixel(int x, int y, ColorRef color, RasterOp op);
  void PaintStraightLine(DevicePoint from, DevicePoint to);

  DeviceCaps caps_;
  Bitmap* target_;
  std::vector<DrawRecord> records_;
};
