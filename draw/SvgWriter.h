#pragma once
// The SVG 1.1 back end of the drawing layer: while an SVG export is open, the drawing primitives append one
// element each here instead of drawing. Coordinates are the device pixels of the window's picture, so the
// file shows exactly what the window shows. The file is UTF-8: texts of the workbench (code page 1250) are
// converted and XML-escaped.
#include <cstdint>
#include <string>

#include "draw/View.h"
#include "kernel/PenSpec.h"

struct ColorRgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// "#rrggbb" in lower-case hexadecimal.
std::string ColorHex(ColorRgb color);
// Code-page-1250 text as UTF-8 with &, <, >, " and ' escaped.
std::string SvgEscapedText(const std::string& cp1250);
// 0, or 17 ("out of range") unless both sizes are greater than 9.
int16_t CheckSvgSize(int32_t width, int32_t height);

// The palette colour of an index (black outside 1 .. 24 in the workbench's palette).
using PaletteLookup = ColorRgb (*)(int index);

class SvgWriter {
 public:
  static constexpr int kMaxPatterns = 999;

  SvgWriter(const View& view, PaletteLookup palette);

  // The prolog: XML declaration, the svg element of the canvas width x height (also the view box), the
  // title (the document's file name without its folder, code page 1250) and the background rectangle.
  void WriteProlog(int32_t width, int32_t height, const std::string& title, ColorRgb background);
  void WriteClosing();
  const std::string& Text() const { return out_; }

  void WriteLine(Point2 P, Point2 Q, const PenSpec& pen);
  // Points 0 .. lastIndex; nothing when lastIndex <= 0. lastIndex becomes -1 in every case.
  void WritePolyline(const DevicePoint* points, int& lastIndex, ColorRgb color, int32_t width);
  // A closed polygon. Nothing without fill and with a negative width; a hatch kind above 0 fills with a pattern.
  void WritePolygon(const DevicePoint* points, int count, bool noFill, ColorRgb fill, int32_t strokeWidth,
                    ColorRgb stroke, int hatch);
  void WriteWorldPolygon(const Point2* points, int count, bool noFill, ColorRgb fill, int32_t strokeWidth,
                         ColorRgb stroke, int hatch);
  void WriteCircle(Point2 centre, Point2 onCircle, const PenSpec& pen, int fillIndex, int hatch);
  void WriteArc(Point2 centre, Point2 start, Real angle, const PenSpec& pen);
  void WriteEllipse(DevicePoint centre, int32_t radius, ColorRgb fill, ColorRgb stroke);
  void WriteRect(int32_t x, int32_t y, int32_t width, int32_t height, ColorRgb color);
  void WriteCrossMark(int32_t x, int32_t y, int32_t halfSize, ColorRgb color, bool diagonal);
  // anchor: 1 start, 0 middle, else end; placement: 1 above the point, 0 baseline at it, -1 below it.
  void WriteText(int32_t x, int32_t y, const std::string& text, ColorRgb color, const std::string& family,
                 int32_t size, int anchor, int placement);
  // The SVG form of an arrowhead with back corners A and B (world): a closed polygon filled and stroked in the
  // pen's colour, or the two lines A-tip and tip-B.
  void WriteArrowhead(Point2 A, Point2 tip, Point2 B, bool filled, const PenSpec& pen);
  // Writes the definition of the next hatch pattern in `fill`'s colour and turns `fill` into a reference to
  // it; from the 1000th on, the fill stays a plain colour.
  void WritePattern(std::string& fill, int hatch);

  int PatternCount() const { return patterns_; }

 private:
  void IntAttribute(const char* name, int32_t value);
  void TextAttribute(const char* name, const std::string& value);
  void Width(int32_t width);

  const View& view_;
  PaletteLookup palette_;
  std::string out_;
  int patterns_ = 0;
};
