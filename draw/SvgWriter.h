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
// The same for a UTF-8 text.
std::string SvgEscapedUtf8(const std::string& utf8);
// 0, or 17 ("out of range") unless both sizes are greater than 9.
int16_t CheckSvgSize(int32_t width, int32_t height);

// A text as the screen sets it: its base line starts, centres or ends (anchor 1, 0, other) at (x, baseline), its
// size is the em of the screen's font in pixels, its family a CSS list (SvgFontFamilies). A text turned by
// `angleTenths` tenths of a degree (counter-clockwise) turns about `pivot`.
struct SvgText {
  int32_t x = 0;
  int32_t baseline = 0;
  std::string utf8;
  ColorRef colour = 0;
  std::string families;
  int32_t pixelSize = 16;
  int anchor = 1;
  int32_t angleTenths = 0;
  DevicePoint pivot{};
};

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
  void WriteText(const SvgText& text);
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
  // A device coordinate of a line `width` pixels wide: an odd width is centred on the pixel's middle, so that a
  // line of one pixel covers one pixel, as on the screen, not half of two.
  void Coordinate(const char* name, int32_t value, int32_t width);

  const View& view_;
  std::string out_;
  int patterns_ = 0;
};
