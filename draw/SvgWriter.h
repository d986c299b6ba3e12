#pragma once
// The SVG 1.1 back end of the drawing layer: while an SVG export is open, the drawing primitives append one
// element each here instead of drawing. Coordinates are the device pixels of the window's picture, so the
// file shows exactly what the window shows. Palette indices are turned into colours by PaletteColor. The file
// is UTF-8: texts of the workbench (code page 1250) are converted and XML-escaped.
#include <cstdint>
#include <string>

#include "draw/View.h"
#include "kernel/PenSpec.h"
#include "platform/Color.h"

// Code-page-1250 text as UTF-8 with &, <, >, " and ' escaped.
std::string SvgEscapedText(const std::string& cp1250);
// 0, or 17 ("out of range") unless both sizes are greater than 9.
int16_t CheckSvgSize(int32_t width, int32_t height);

class SvgWriter {
 public:
  static constexpr int kMaxPatterns = 999;

  explicit SvgWriter(const View& view);

  // The prolog: XML declaration, the svg element of the canvas width x height (also the view box), the
  // title (the document's file name without its folder, code page 1250) and the background rectangle.
  void WriteProlog(int32_t width, int32_t height, const std::string& title, ColorRef background);
  void WriteClosing();
  const std::string& Text() const { return out_; }

  void WriteLine(Point2 P, Point2 Q, const PenSpec& pen);
  // Points 0 .. lastIndex; nothing when lastIndex <= 0. lastIndex becomes -1 in every case.
  void WritePolyline(const DevicePoint* points, int& lastIndex, ColorRef color, int32_t width);
  // A closed polygon. Nothing without fill and with a negative width; a hatch kind above 0 fills with a pattern.
  void WritePolygon(const DevicePoint* points, int count, bool noFill, ColorRef fill, int32_t strokeWidth,
                    ColorRef stroke, int hatch);
  void WriteWorldPolygon(const Point2* points, int count, bool noFill, ColorRef fill, int32_t strokeWidth,
                         ColorRef stroke, int hatch);
  void WriteCircle(Point2 centre, Point2 onCircle, const PenSpec& pen, int fillIndex, int hatch);
  void WriteArc(Point2 centre, Point2 start, Real angle, const PenSpec& pen);
  void WriteEllipse(DevicePoint centre, int32_t radius, ColorRef fill, ColorRef stroke);
  void WriteRect(int32_t x, int32_t y, int32_t width, int32_t height, ColorRef color);
  void WriteCrossMark(int32_t x, int32_t y, int32_t halfSize, ColorRef color, bool diagonal);
  // anchor: 1 start, 0 middle, else end; placement: 1 above the point, 0 baseline at it, -1 below it.
  // A text turned by `angleTenths` tenths of a degree (counter-clockwise) turns about the point (x, y).
  void WriteText(int32_t x, int32_t y, const std::string& text, ColorRef color, const std::string& family,
                 int32_t size, int anchor, int placement, int32_t angleTenths = 0);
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
  std::string out_;
  int patterns_ = 0;
};
