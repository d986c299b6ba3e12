#pragma once
// One abstract drawing surface: the screen picture layers, a printer page, a metafile and the recording surface
// of the tests all draw through it. Coordinates are device pixels, y downwards; texts are code page 1250.
//
// The surface keeps a current pen, brush, font, text and background colours, background mode, text alignment,
// raster operation, polygon fill mode, current position and clip region. Callers that change them and want them
// back use SaveState/RestoreState or the getters.
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/LogicalFont.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct DevicePoint {
  int x = 0;
  int y = 0;
};
inline bool operator==(const DevicePoint& a, const DevicePoint& b) { return a.x == b.x && a.y == b.y; }

// A line from `from` up to, not including, `to` (as LineTo draws it).
struct DeviceLine {
  DevicePoint from;
  DevicePoint to;
};

struct DeviceSize {
  int width = 0;
  int height = 0;
};
inline bool operator==(const DeviceSize& a, const DeviceSize& b) {
  return a.width == b.width && a.height == b.height;
}

// Sums and products of device values are taken in 64 bits and brought back with this: saturated at the limits
// of an int rather than wrapped round.
inline int SaturatedInt(int64_t value) {
  return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

// Left and top inside, right and bottom just outside (a rectangle from 0, 0 to 10, 10 covers 10 by 10 pixels).
// The width and height saturate, so edges far apart never wrap round.
struct DeviceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return SaturatedInt(int64_t{right} - left); }
  int Height() const { return SaturatedInt(int64_t{bottom} - top); }
};
inline bool operator==(const DeviceRect& a, const DeviceRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool IsEmptyRect(const DeviceRect& r) { return r.right <= r.left || r.bottom <= r.top; }
// The smallest rectangle holding both (an empty one holds nothing).
inline DeviceRect RectUnion(const DeviceRect& a, const DeviceRect& b) {
  if (IsEmptyRect(a)) return b;
  if (IsEmptyRect(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
// The part of `r` inside a picture of `width` by `height` ({} when none).
inline DeviceRect RectInPicture(const DeviceRect& r, int width, int height) {
  const DeviceRect in{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width), std::min(r.bottom, height)};
  return IsEmptyRect(in) ? DeviceRect{} : in;
}

enum class PenStyle : uint8_t { Solid, Dot, Dash, DashDot, DashDotDot, Null };

// Width 0 and 1 both draw one pixel wide; wider pens are centred on the line.
struct DevicePen {
  PenStyle style = PenStyle::Solid;
  int width = 0;
  ColorRef color = 0;

  static DevicePen Solid(ColorRef color, int width = 0) { return {PenStyle::Solid, width, color}; }
  static DevicePen Null() { return {PenStyle::Null, 0, 0}; }
};
inline bool operator==(const DevicePen& a, const DevicePen& b) {
  return a.style == b.style && a.width == b.width && a.color == b.color;
}

enum class BrushStyle : uint8_t { Solid, Null, Hatched };
// Numbered as the fills of the documents store them (0 there is a solid fill).
enum class HatchStyle : uint8_t {
  BackwardDiagonal = 1,  // lines rising from left to right
  Cross = 2,             // horizontal and vertical
  DiagonalCross = 3,
  ForwardDiagonal = 4,   // lines falling from left to right
  Horizontal = 5,
  Vertical = 6,
};

// A hatched brush draws its lines in its colour; between them it shows the background colour in opaque mode and
// leaves the surface alone in transparent mode.
struct DeviceBrush {
  BrushStyle style = BrushStyle::Solid;
  ColorRef color = 0xFFFFFF;
  HatchStyle hatch = HatchStyle::Cross;

  static DeviceBrush Solid(ColorRef color) { return {BrushStyle::Solid, color, HatchStyle::Cross}; }
  static DeviceBrush Null() { return {BrushStyle::Null, 0, HatchStyle::Cross}; }
  static DeviceBrush Hatched(ColorRef color, HatchStyle hatch) { return {BrushStyle::Hatched, color, hatch}; }
};
inline bool operator==(const DeviceBrush& a, const DeviceBrush& b) {
  return a.style == b.style && a.color == b.color && (a.style != BrushStyle::Hatched || a.hatch == b.hatch);
}

// Transparent: text cells, dashed-pen gaps and hatch gaps leave the surface as it is. Opaque: they are filled
// with the background colour.
enum class BackgroundMode : uint8_t { Transparent, Opaque };

// How a pen, brush or text colour meets what is already there.
enum class RasterOp : uint8_t {
  Copy,    // the new colour replaces the old one
  Xor,     // new xor old: drawing the same thing twice restores the surface
  NotXor,  // not (new xor old): the same, with black showing as its inverse
};

// Which points of a self-crossing polygon are inside.
enum class FillMode : uint8_t { Alternate, Winding };

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Baseline, Bottom };

// Where the point given to TextOut lies on the text's box (for turned text, on the turned box).
struct TextAlign {
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
};
inline bool operator==(const TextAlign& a, const TextAlign& b) {
  return a.horizontal == b.horizontal && a.vertical == b.vertical;
}

// Of the current font, in device pixels.
struct TextMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int averageCharWidth = 0;
  int maxCharWidth = 0;
};

enum class DeviceTechnology : uint8_t { RasterDisplay, Printer, Metafile, Memory };

// What the drawing code asks of a device.
struct DeviceCaps {
  DeviceTechnology technology = DeviceTechnology::RasterDisplay;
  int horzRes = 0;       // drawable width and height, pixels
  int vertRes = 0;
  int horzSizeMm = 0;    // the same, millimetres
  int vertSizeMm = 0;
  int logPixelsX = 96;   // pixels per inch
  int logPixelsY = 96;
  int physicalWidth = 0;    // printers: the whole sheet in pixels, and where the drawable area begins
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
  int bitsPerPixel = 24;
  bool color = true;     // false on a monochrome printer

  bool IsPrinter() const { return technology == DeviceTechnology::Printer; }
  bool IsMetafile() const { return technology == DeviceTechnology::Metafile; }
};

class DeviceContext {
 public:
  virtual ~DeviceContext() = default;
  DeviceContext() = default;
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  virtual DeviceCaps Caps() const = 0;

  // Drawing state. A pen, brush or font set here stays until the next one is set.
  virtual void SetPen(const DevicePen& pen) = 0;
  virtual DevicePen Pen() const = 0;
  virtual void SetBrush(const DeviceBrush& brush) = 0;
  virtual DeviceBrush Brush() const = 0;
  // The font made from the record (faces the device lacks get a fixed substitute).
  virtual void SetFont(const LogFontRecord& font) = 0;
  virtual LogFontRecord Font() const = 0;
  virtual void SetTextColor(ColorRef color) = 0;
  virtual ColorRef TextColor() const = 0;
  virtual void SetBackgroundColor(ColorRef color) = 0;
  virtual ColorRef BackgroundColor() const = 0;
  virtual void SetBackgroundMode(BackgroundMode mode) = 0;
  virtual BackgroundMode GetBackgroundMode() const = 0;
  virtual void SetTextAlign(TextAlign align) = 0;
  virtual TextAlign GetTextAlign() const = 0;
  virtual void SetRasterOp(RasterOp op) = 0;
  virtual RasterOp GetRasterOp() const = 0;
  virtual void SetFillMode(FillMode mode) = 0;  // Alternate until set
  virtual FillMode GetFillMode() const = 0;
  // Pushes the whole drawing state (clip region and current position included); RestoreState pops it. A restore
  // without a save does nothing.
  virtual void SaveState() = 0;
  virtual void RestoreState() = 0;

  // Lines with the pen. LineTo draws from the current position up to, not including, the end point, which
  // becomes the current position.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual DevicePoint CurrentPosition() const = 0;
  virtual void Polyline(std::span<const DevicePoint> points) = 0;
  // Lines one after the other, each as MoveTo to its start and LineTo to its end draw it; the current position
  // is the last one's end. Surfaces that draw many lines faster in one call than one by one do so.
  virtual void Lines(std::span<const DeviceLine> lines) {
    for (const DeviceLine& line : lines) {
      MoveTo(line.from.x, line.from.y);
      LineTo(line.to.x, line.to.y);
    }
  }
  // An arc of the ellipse inside `bounds`, counter-clockwise from where the ray from its centre through `start`
  // meets it to where the ray through `end` meets it; equal rays give the whole ellipse.
  virtual void Arc(const DeviceRect& bounds, DevicePoint start, DevicePoint end) = 0;

  // Closed shapes: outlined with the pen, filled with the brush. The pen is drawn inside the right and bottom
  // edges the way LineTo leaves out its end point.
  virtual void Polygon(std::span<const DevicePoint> points) = 0;
  virtual void Rectangle(const DeviceRect& rect) = 0;
  virtual void Ellipse(const DeviceRect& bounds) = 0;
  // The arc as above closed by its chord, or by the two radii to the centre.
  virtual void Chord(const DeviceRect& bounds, DevicePoint start, DevicePoint end) = 0;
  virtual void Pie(const DeviceRect& bounds, DevicePoint start, DevicePoint end) = 0;
  // Fills the rectangle with the brush, without pen and with the current raster operation.
  virtual void FillRect(const DeviceRect& rect, const DeviceBrush& brush) = 0;

  // Pixels. Pixel gives kNoColor outside the surface and on devices that cannot be read (printers, metafiles).
  virtual void SetPixel(int x, int y, ColorRef color) = 0;
  virtual ColorRef Pixel(int x, int y) const = 0;

  // Text in the current font, colour, background mode and alignment; turned by the font's escapement.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // The unturned box of the text in the current font.
  virtual DeviceSize TextExtent(std::string_view text) const = 0;
  virtual TextMetrics GetTextMetrics() const = 0;

  // Clipping to a polygon (the picture's clip region); drawing outside it does nothing until ClearClip.
  virtual void SetClipPolygon(std::span<const DevicePoint> points, FillMode mode) = 0;
  virtual void ClearClip() = 0;

  // Copies `size` pixels of the bitmap from (srcX, srcY) to (x, y) with the raster operation; the parts outside
  // the bitmap draw nothing.
  virtual void DrawBitmap(int x, int y, DeviceSize size, const Bitmap& bitmap, int srcX, int srcY,
                          RasterOp op = RasterOp::Copy) = 0;
  // A surface of the same kind that draws into `target` (a layer or an off-screen picture), with this device's
  // pixels per inch and fonts. The target must outlive it.
  virtual std::unique_ptr<DeviceContext> CreateBitmapContext(Bitmap& target) = 0;
};
