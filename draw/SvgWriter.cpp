/*
 * Builds the text of an SVG document by appending elements to one growing string. WriteProlog
 * comes first, then the drawing calls in painting order, since later SVG elements cover earlier
 * ones, and WriteClosing last. World points go through the view to device pixels, and pens and
 * fill indices through the palette to hex colours, before the attribute helpers write them.
 * Hatched fills put a pattern definition into the same string just ahead of the shape that refers
 * to it, numbered by a counter that WriteProlog resets.
 */
#include "draw/SvgWriter.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "base/Angles.h"
#include "docwin/Palette.h"
#include "base/RealText.h"
#include "base/TextEncoding.h"
#include "platform/DeviceContext.h"

namespace {

constexpr const char* kEnd = "\r\n";
constexpr const char* kElementEnd = " />\r\n";

// WriteLine asks for a pattern only when the style is not 0, so the default case serves styles
// above 3 and negative ones, not the continuous line.
const char* DashPattern(int16_t style) {
  switch (style) {
    case 1: return "2,2";
    case 2: return "6,4";
    case 3: return "4,2,2,2";
    default: return "4,2,2,2,2,2";
  }
}

// A device coordinate of a line `width` pixels wide (see SvgWriter::Coordinate).
std::string LineCoordinate(int32_t value, int32_t width) {
  // An even width straddles a whole coordinate evenly. An odd width is centred on the middle of a
  // pixel, half a unit further, so that its edges fall on pixel borders.
  if (width % 2 == 0) return std::to_string(value);
  // Works on twice the value so that the half stays exact in integers, in 64 bits so that doubling
  // cannot overflow. For 7 this gives 15 and "7.5". For -1 it gives -1, whose half truncates to 0,
  // so the sign has to be written separately to get "-0.5".
  const int64_t twice = int64_t{value} * 2 + 1;
  return (twice < 0 ? "-" : "") + std::to_string(std::abs(twice) / 2) + ".5";
}

}  // namespace

std::string SvgEscapedText(const std::string& cp1250) { return SvgEscapedUtf8(Cp1250ToUtf8(cp1250)); }

// Replaces the five XML special characters, so the result fits both element content and quoted
// attribute values. Going byte by byte does not break multi-byte characters, because all their
// bytes are 0x80 or above. Text must pass through once only: a second pass would turn "&amp;" into
// "&amp;amp;".
std::string SvgEscapedUtf8(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        // Control characters other than tab, line feed and carriage return are not allowed in XML 1.0.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          out += ' ';
        } else {
          out += c;
        }
    }
  }
  return out;
}

// Returns 0 when both sides are at least 10 pixels, otherwise the code 17.
int16_t CheckSvgSize(int32_t width, int32_t height) { return width > 9 && height > 9 ? 0 : 17; }

SvgWriter::SvgWriter(const View& view) : view_(view) {}

void SvgWriter::IntAttribute(const char* name, int32_t value) {
  out_ += name;
  out_ += "=\"" + std::to_string(value) + "\"";
}

// Writes the value as it stands, so text from outside must be escaped by the caller. The name
// brings its own leading blank, which separates the attribute from what precedes it.
void SvgWriter::TextAttribute(const char* name, const std::string& value) {
  out_ += name;
  out_ += "=\"" + value + "\"";
}

void SvgWriter::Width(int32_t width) { TextAttribute(" stroke-width", std::to_string(width) + "px"); }

void SvgWriter::Coordinate(const char* name, int32_t value, int32_t width) {
  TextAttribute(name, LineCoordinate(value, width));
}

void SvgWriter::WriteProlog(int32_t width, int32_t height, const std::string& title, ColorRef background) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  out_ += std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>") + kEnd;
  out_ += std::string("<svg version=\"1.1\"") + kEnd;
  out_ += std::string("baseProfile=\"full\"") + kEnd;
  out_ += "width=\"" + w + "\" height=\"" + h + "\"" + kEnd;
  // The view box has the same size as the picture, so one user unit is one device pixel and the
  // coordinates below need no scaling.
  out_ += "viewBox=\"0 0 " + w + " " + h + "\" preserveAspectRatio=\"defer xMidYMid meet\"" + kEnd;
  out_ += std::string("xmlns=\"http://www.w3.org/2000/svg\"") + kEnd;
  // No XML Events namespace: nothing here uses it and the SVG 1.1 document type does not declare it.
  out_ += std::string("xmlns:xlink=\"http://www.w3.org/1999/xlink\">") + kEnd;
  out_ += "<title>" + SvgEscapedText(title) + "</title>" + kEnd;
  const std::string colour = ColorHex(background);
  out_ += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" + colour + "\" stroke=\"" +
          colour + "\"" + kElementEnd;
  // Pattern ids count from 0 again in each document, and the limit on patterns applies per
  // document.
  patterns_ = 0;
}

void SvgWriter::WriteClosing() { out_ += std::string("</svg>") + kEnd; }

void SvgWriter::WriteLine(Point2 P, Point2 Q, const PenSpec& pen) {
  DevicePoint p;
  DevicePoint q;
  view_.WorldToScreen(P, p);
  view_.WorldToScreen(Q, q);
  // Width 0 stands for the thinnest pen and becomes 1 before the coordinates are written, because
  // their half-pixel shift depends on the width being odd.
  const int32_t width = pen.width == 0 ? 1 : pen.width;
  out_ += "<line";
  Coordinate(" x1", p.x, width);
  Coordinate(" y1", p.y, width);
  Coordinate(" x2", q.x, width);
  Coordinate(" y2", q.y, width);
  TextAttribute(" stroke", ColorHex(PaletteColor(pen.color)));
  Width(width);
  if (pen.style != 0) TextAttribute(" stroke-dasharray", DashPattern(pen.style));
  out_ += kElementEnd;
}

// Takes the index of the last point, not a count, and sets it to -1 on return even when nothing
// was written, which leaves the caller's run of points empty. A single point (index 0) produces no
// element.
void SvgWriter::WritePolyline(const DevicePoint* points, int& lastIndex, ColorRef color, int32_t width) {
  // The thinnest pen (width 0) draws one pixel wide, as on the screen; a zero stroke width draws nothing.
  if (width < 1) width = 1;
  if (lastIndex > 0) {
    std::string path = "M";
    for (int i = 0; i <= lastIndex; ++i) {
      path.append(" ").append(LineCoordinate(points[i].x, width)).append(" ").append(LineCoordinate(points[i].y, width));
      // One "L" after the first point is enough, as further coordinate pairs continue the line: "M
      // 1.5 2.5 L 3.5 2.5 3.5 4.5".
      if (i == 0) path += " L";
    }
    out_ += "<path";
    TextAttribute(" d", path);
    TextAttribute(" fill", "none");
    TextAttribute(" stroke", ColorHex(color));
    Width(width);
    out_ += kElementEnd;
  }
  lastIndex = -1;
}

void SvgWriter::WritePolygon(const DevicePoint* points, int count, bool noFill, ColorRef fill, int32_t strokeWidth,
                             ColorRef stroke, int hatch) {
  // A negative stroke width means that no outline was asked for, so without a fill there is
  // nothing to draw.
  if (noFill && strokeWidth < 0) return;
  if (strokeWidth == 0) strokeWidth = 1;
  std::string fillText = noFill ? "none" : ColorHex(fill);
  // Must run before the polygon element is opened, because the pattern definition goes into the
  // same output. It replaces the colour in fillText by a reference to the pattern.
  if (!noFill && hatch > 0) WritePattern(fillText, hatch);
  out_ += "<polygon";
  TextAttribute(" fill", fillText);
  // Without an outline of its own the polygon is edged one pixel wide with its own fill, colour or
  // pattern alike.
  TextAttribute(" stroke", strokeWidth > 0 ? ColorHex(stroke) : fillText);
  Width(strokeWidth > 0 ? strokeWidth : 1);
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += ' ';
    list += std::to_string(points[i].x) + "," + std::to_string(points[i].y);
  }
  TextAttribute(" points", list);
  out_ += kElementEnd;
}

void SvgWriter::WriteWorldPolygon(const Point2* points, int count, bool noFill, ColorRef fill, int32_t strokeWidth,
                                  ColorRef stroke, int hatch) {
  // A negative count gives an empty list instead of being converted to a huge unsigned size.
  std::vector<DevicePoint> device(count > 0 ? count : 0);
  for (int i = 0; i < count; ++i) view_.WorldToScreen(points[i], device[i]);
  WritePolygon(device.data(), count, noFill, fill, strokeWidth, stroke, hatch);
}

// The colours are palette indices, where a negative one means no outline or no fill; with both
// negative nothing is written. The radius is the world distance from the centre to onCircle,
// scaled by the horizontal size of a pixel.
void SvgWriter::WriteCircle(Point2 centre, Point2 onCircle, const PenSpec& pen, int fillIndex, int hatch) {
  if (pen.color < 0 && fillIndex < 0) return;
  const Point2 d = onCircle - centre;
  const int32_t r = RoundToInt(std::sqrt(d.x * d.x + d.y * d.y) / view_.UnitsPerPixel().x);
  DevicePoint c;
  view_.WorldToScreen(centre, c);
  const std::string stroke = pen.color < 0 ? "none" : ColorHex(PaletteColor(pen.color));
  std::string fill = fillIndex < 0 ? "none" : ColorHex(PaletteColor(fillIndex));
  if (fillIndex >= 0 && hatch > 0) WritePattern(fill, hatch);
  out_ += "<circle";
  IntAttribute(" cx", c.x);
  IntAttribute(" cy", c.y);
  IntAttribute(" r", r);
  TextAttribute(" fill", fill);
  TextAttribute(" stroke", stroke);
  Width(pen.width == 0 ? 1 : pen.width);
  out_ += kElementEnd;
}

// Expects a counter-clockwise angle from 0 to less than a full turn. SvgCanvas::DrawArc swaps the
// ends of clockwise arcs and sends full turns to WriteCircle.
void SvgWriter::WriteArc(Point2 centre, Point2 start, Real angle, const PenSpec& pen) {
  const Point2 v = start - centre;
  const Real squared = v.x * v.x + v.y * v.y;
  const int32_t r = squared < 1e-16L ? 0 : RoundToInt(std::sqrt(squared) / view_.UnitsPerPixel().x);
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  // Rotates the start about the centre: with v = (1, 0) and a quarter turn, c = 0 and s = 1 give
  // centre + (0, 1).
  const Point2 end = centre + Point2{c * v.x - s * v.y, s * v.x + c * v.y};
  DevicePoint S;
  DevicePoint E;
  view_.WorldToScreen(start, S);
  view_.WorldToScreen(end, E);
  const std::string radius = std::to_string(r);
  // The first flag picks the longer of the two possible arcs when the angle exceeds half a turn.
  // The second, 0, runs the arc counter-clockwise as seen on the screen. The small "a" makes the
  // end point relative, hence the differences from S.
  const std::string path = "M " + std::to_string(S.x) + "," + std::to_string(S.y) + " a" + radius + "," + radius +
                           " 0 " + (angle > PI ? "1,0 " : " 0,0 ") + " " +
                           std::to_string(E.x - S.x) + "," + std::to_string(E.y - S.y);
  out_ += "<path";
  TextAttribute(" d", path);
  TextAttribute(" fill", "none");
  TextAttribute(" stroke", ColorHex(PaletteColor(pen.color)));
  Width(pen.width == 0 ? 1 : pen.width);
  out_ += kElementEnd;
}

void SvgWriter::WriteEllipse(DevicePoint centre, int32_t radius, ColorRef fill, ColorRef stroke) {
  out_ += "<ellipse";
  IntAttribute(" cx", centre.x);
  IntAttribute(" cy", centre.y);
  IntAttribute(" rx", radius);
  IntAttribute(" ry", radius);
  TextAttribute(" fill", ColorHex(fill));
  TextAttribute(" stroke", ColorHex(stroke));
  TextAttribute(" stroke-width", "1px");
  out_ += kElementEnd;
}

void SvgWriter::WriteRect(int32_t x, int32_t y, int32_t width, int32_t height, ColorRef color) {
  out_ += "<rect";
  IntAttribute(" x", x);
  IntAttribute(" y", y);
  IntAttribute(" width", width);
  IntAttribute(" height", height);
  TextAttribute(" fill", ColorHex(color));
  out_ += kElementEnd;
}

// Points 0 and 1 are the ends of one stroke, 2 and 3 those of the other, each reaching c pixels
// from the middle both ways. The strokes are one pixel wide, so their coordinates get the
// half-pixel shift: x = 10 and c = 3 run from 7.5 to 13.5.
void SvgWriter::WriteCrossMark(int32_t x, int32_t y, int32_t c, ColorRef color, bool diagonal) {
  const DevicePoint p[4] = {diagonal ? DevicePoint{x - c, y + c} : DevicePoint{x - c, y},
                            diagonal ? DevicePoint{x + c, y - c} : DevicePoint{x + c, y},
                            diagonal ? DevicePoint{x - c, y - c} : DevicePoint{x, y - c},
                            diagonal ? DevicePoint{x + c, y + c} : DevicePoint{x, y + c}};
  std::string path;
  for (int i = 0; i < 4; ++i) {
    path += i % 2 == 0 ? "M " : "L ";
    path += LineCoordinate(p[i].x, 1) + " " + LineCoordinate(p[i].y, 1) + " ";
  }
  out_ += "<path";
  TextAttribute(" d", path);
  TextAttribute(" stroke", ColorHex(color));
  TextAttribute(" stroke-width", "1px");
  out_ += kElementEnd;
}

void SvgWriter::WriteText(const SvgText& text) {
  out_ += "<text";
  IntAttribute(" x", text.x);
  IntAttribute(" y", text.baseline);
  if (text.angleTenths != 0) {
    // SVG turns clockwise on its downward y axis; the tenths are written as a decimal.
    const int32_t tenths = -(text.angleTenths % 3600);
    // The sign is written apart from the digits, since -5 / 10 is 0 and would lose it: -5 gives
    // "-0.5" and -450 gives "-45.0".
    const std::string degrees = (tenths < 0 ? "-" : "") + std::to_string(std::abs(tenths) / 10) + "." +
                                std::to_string(std::abs(tenths) % 10);
    TextAttribute(" transform", "rotate(" + degrees + " " + std::to_string(text.pivot.x) + " " +
                                    std::to_string(text.pivot.y) + ")");
  }
  // Family lists may contain quotation marks, which would end the attribute if they were not
  // escaped.
  TextAttribute(" font-family", SvgEscapedUtf8(text.families));
  IntAttribute(" font-size", text.pixelSize);
  TextAttribute(" fill", ColorHex(text.colour));
  TextAttribute(" text-anchor", text.anchor == 1 ? "start" : text.anchor == 0 ? "middle" : "end");
  // Blanks are kept as typed.
  TextAttribute(" xml:space", "preserve");
  out_ += ">" + SvgEscapedUtf8(text.utf8) + "</text>" + kEnd;
}

// An open head is two lines meeting at the tip, drawn with the pen's dash style. A filled one is a
// triangle with a continuous outline at least one pixel wide in the fill's colour.
void SvgWriter::WriteArrowhead(Point2 A, Point2 tip, Point2 B, bool filled, const PenSpec& pen) {
  if (!filled) {
    WriteLine(A, tip, pen);
    WriteLine(tip, B, pen);
    return;
  }
  const Point2 corners[3] = {A, tip, B};
  const ColorRef colour = PaletteColor(pen.color);
  WriteWorldPolygon(corners, 3, false, colour, pen.width > 1 ? pen.width : 1, colour, 0);
}

// On entry fill holds the colour of the hatch strokes, on return the reference to the new pattern.
// Once the limit is reached it stays a plain colour, so further hatched shapes are filled solid.
void SvgWriter::WritePattern(std::string& fill, int hatch) {
  if (patterns_ >= kMaxPatterns) return;
  // The tile must match the strokes for them to join across repeats: the diagonals A and B span 10
  // units, the horizontal and vertical strokes C and D span 8.
  const int size = hatch == 1 || hatch == 3 || hatch == 4 ? 10 : 8;
  const char* A = "<path d=\"M0,10 l10,-10\"/>";
  const char* B = "<path d=\"M0,0 l10,10\"/>";
  const char* C = "<path d=\"M0,4 l8,0\"/>";
  const char* D = "<path d=\"M4,0 l0,8\"/>";
  std::string strokes;
  switch (hatch) {
    case 1: strokes = A; break;
    case 2: strokes = std::string(C) + D; break;
    case 3: strokes = std::string(A) + B; break;
    case 4: strokes = B; break;
    case 5: strokes = C; break;
    default: strokes = D; break;
  }
  char id[16];
  std::snprintf(id, sizeof id, "fpat%03d", patterns_);
  out_ += std::string("<defs>") + kEnd;
  out_ += std::string("<pattern id=\"") + id + "\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\"";
  IntAttribute(" width", size);
  IntAttribute(" height", size);
  out_ += std::string(">") + kEnd;
  out_ += "<g style=\"fill:none; stroke:" + fill + "; stroke-width:1px\"> " + strokes + "</g>" + kEnd;
  out_ += std::string("</pattern>") + kEnd + "</defs>";
  // The colour is overwritten only now, after the strokes above have used it.
  fill = std::string("url(#") + id + ")";
  ++patterns_;
}
