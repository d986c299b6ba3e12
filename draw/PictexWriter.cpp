/*
 * Builds the whole PiCTeX text in one string, out_, to which the primitives append in call order.
 * WriteHeader has to come first, since it opens the picture and sets the units the later
 * coordinates are read in, and WriteClosing last, since it closes what the header opened.
 * Polylines are the exception to direct appending: they collect in polyline_ between BeginPolyline
 * and EndPolyline and reach out_ in pieces of limited size.
 */
#include "draw/PictexWriter.h"

#include <charconv>
#include <cmath>

#include "draw/Arrowhead.h"
#include "draw/Clipping.h"
#include "kernel/Constants.h"
#include "base/RealText.h"
#include "base/StatusCodes.h"

namespace {

constexpr const char* kEnd = "\r\n";

std::string Formatted(Real value, int width, int decimals) {
  std::string text;
  FormatReal(value, width, decimals, text);
  return text;
}

// Reads back a number written by FormatReal (leading blanks, a point as decimal separator).
Real ParseFormatted(const std::string& text) {
  // from_chars does not skip leading blanks, so they are passed over here. It also ignores the
  // process locale, which matches the decimal point that is written.
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  long double value = 0;
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

// The Croatian letters of a code page 1250 text as plain TeX builds them from its Computer Modern fonts: accents
// over the base letter, and d and D crossed by a short rule (the fonts have no crossed d). Each is a group; in math
// mode a box of text.
const char* CroatianLetter(unsigned char c) {
  switch (c) {
    case 0x8A: return "\\v{S}";
    case 0x9A: return "\\v{s}";
    case 0x8E: return "\\v{Z}";
    case 0x9E: return "\\v{z}";
    case 0xC8: return "\\v{C}";
    case 0xE8: return "\\v{c}";
    case 0xC6: return "\\'{C}";
    case 0xE6: return "\\'{c}";
    case 0xD0: return "\\leavevmode\\rlap{\\kern-.02em\\raise.32em\\hbox{\\vrule height.045em depth0pt width.3em}}D";
    case 0xF0: return "\\leavevmode\\rlap{\\kern.3em\\raise.56em\\hbox{\\vrule height.04em depth0pt width.3em}}d";
    default: return nullptr;
  }
}

// Works byte by byte. Bytes that are neither control characters nor in the table go through
// unchanged, so TeX commands within a text keep their meaning.
std::string TexLetters(const std::string& text, bool math) {
  std::string out;
  for (const char ch : text) {
    // TeX refuses a control character in its input: a tab stands as a space, the others are left out.
    if (static_cast<unsigned char>(ch) < 0x20) {
      if (ch == '\t') out += ' ';
      continue;
    }
    const char* letter = CroatianLetter(static_cast<unsigned char>(ch));
    if (letter == nullptr) {
      out += ch;
      continue;
    }
    // The braces keep an accent command from running into the letters that follow. In math mode
    // the \hbox returns to text mode, where these accents work.
    out += math ? "\\hbox{" : "{";
    out += letter;
    out += '}';
  }
  return out;
}

}  // namespace

int16_t CheckPictexSettings(const PictexSettings& settings) {
  if (settings.widthCm < 0.1L || settings.blankFactor < 0) return ERR_OUT_OF_RANGE;
  // The box number matters only in modes 0 and 1, which store the picture in a box; modes 2 and 3
  // accept any number.
  if ((settings.mode == 0 || settings.mode == 1) && (settings.boxNumber < 0 || settings.boxNumber > 255)) {
    return ERR_OUT_OF_RANGE;
  }
  if (settings.mode < 0 || settings.mode > 3) return ERR_OUT_OF_RANGE;
  return ERR_OK;
}

Real PictexBlankRadius(int32_t letterWidth, int32_t letterHeight, Real factor, Real unitsPerPixelX) {
  const Real w = letterWidth;
  const Real h = letterHeight;
  // Example: a letter 5 wide and 15 high gives sqrt(0.4 * 250) = 10 pixels, which at factor 1 and
  // 0.01 units per pixel is 0.1 world units. A factor of 0 gives no shortening.
  return std::sqrt(0.4L * (w * w + h * h)) * factor * unitsPerPixelX;
}

PictexWriter::PictexWriter(const View& view, MeasureFormat format, const PictexSettings& settings, Real blankRadius)
    : view_(view), format_(format), settings_(settings), blankRadius_(blankRadius) {}

// HalfSizes is half the view, hence the 2: a half width of 5 on 8 cm gives 0.8 cm per unit.
Real PictexWriter::XUnit() const { return settings_.widthCm / (2 * view_.HalfSizes().x); }

Real PictexWriter::YUnit() const {
  // The picture's height in centimetres follows from its pixel proportions: 400 by 300 pixels at 8
  // cm wide is 6 cm high, so a half height of 3 gives 1 cm per unit.
  return Real(view_.PictureHeight()) * settings_.widthCm / (2 * Real(view_.PictureWidth()) * view_.HalfSizes().y);
}

bool PictexWriter::UnitsExpressible() const {
  const Real x = XUnit();
  const Real y = YUnit();
  return std::isfinite(x) && std::isfinite(y) && x > 0 && y > 0;
}

void PictexWriter::Measure(Real value) {
  std::string text;
  FormatReal(value, format_.width, format_.decimals, text);
  out_ += text;
}

void PictexWriter::MeasurePair(Point2 p) {
  Measure(p.x);
  out_ += ' ';
  Measure(p.y);
}

bool PictexWriter::WriteHeader() {
  const int32_t mode = settings_.mode;
  const bool boxed = mode == 0 || mode == 1;
  // The LaTeX document of its own: PiCTeX and the picture's box are made in its preamble.
  if (mode == 1) out_ += std::string("\\documentclass{article}") + kEnd;
  if (boxed) out_ += std::string("\\font\\fiverm = cmr5") + kEnd;
  if (mode == 1) out_ += std::string("\\input prepictex") + kEnd;
  if (mode <= 2) out_ += std::string("\\input pictex") + kEnd;
  if (mode == 1) out_ += std::string("\\input postpictex") + kEnd;
  // The brace opened here stays open through the whole picture; WriteClosing closes it for the
  // same two modes.
  if (boxed) out_ += "\\setbox" + std::to_string(settings_.boxNumber) + "=\\vbox{" + kEnd;
  out_ += std::string("\\beginpicture") + kEnd;

  const Point2 half = view_.HalfSizes();
  std::string xUnit;
  FormatReal(XUnit(), format_.width, format_.decimals, xUnit);
  const Real rounded = ParseFormatted(xUnit);
  // The written unit is compared, not the exact one, because TeX will use the written digits. An
  // exact 0.000014 cm written as 0.00001 is about 29 % off and yields false.
  const bool unitKept = !(std::fabs(rounded * 2 * half.x / settings_.widthCm - 1) > 0.1L);
  std::string yUnit;
  FormatReal(YUnit(), format_.width, format_.decimals, yUnit);
  out_ += "\\setcoordinatesystem units <" + xUnit + "cm," + yUnit + "cm>" + kEnd;

  const WorldRect& c = view_.Corners();
  const Point2 corners[4] = {{c.xmin, c.ymin}, {c.xmin, c.ymax}, {c.xmax, c.ymin}, {c.xmax, c.ymax}};
  // Invisible dots in the four corners make the picture take up the full view, however little is
  // drawn in it.
  for (Point2 corner : corners) {
    out_ += "\\put {\\phantom{.}} at ";
    MeasurePair(corner);
    out_ += kEnd;
  }
  out_ += std::string("\\setlinear") + kEnd;
  return unitKept;
}

void PictexWriter::WriteShadeSymbol() { out_ += std::string("\\setshadesymbol <z,z,z,z> ({\\fiverm .})") + kEnd; }

void PictexWriter::WriteClosing() {
  out_ += "\\endpicture";
  // The box has to be closed before the lines below can set it on the page.
  if (settings_.mode == 0 || settings_.mode == 1) out_ += '}';
  out_ += kEnd;
  // A document of its own sets the picture's box on its page and ends.
  const std::string box = "\\box" + std::to_string(settings_.boxNumber);
  if (settings_.mode == 0) out_ += box + kEnd + "\\bye" + kEnd;
  if (settings_.mode == 1) out_ += "\\begin{document}" + box + "\\end{document}" + kEnd;
}

void PictexWriter::WriteRule(Point2 P, Point2 Q) {
  // A rule with an end outside the view is dropped whole, not cut.
  if (!view_.InView(P) || !view_.InView(Q)) return;
  out_ += "\\putrule from ";
  MeasurePair(P);
  out_ += " to ";
  MeasurePair(Q);
  out_ += kEnd;
}

void PictexWriter::WriteSegment(Point2 P, Point2 Q, int dotSize) {
  const Real dx = std::fabs(P.x - Q.x);
  const Real dy = std::fabs(P.y - Q.y);
  // Segments whose dx + dy is below a fifth of a pixel are left out. The test stands before
  // \setdots so that no dotted style is left switched on.
  if (5 * (dx + dy) < view_.UnitsPerPixel().x) return;
  if (dotSize > 0) out_ += "\\setdots <" + std::to_string(dotSize) + "pt>" + kEnd;
  // \putrule can draw only horizontal and vertical lines; a slanted segment needs \plot.
  if (dx < EPS_ZERO || dy < EPS_ZERO) {
    WriteRule(P, Q);
  } else {
    out_ += "\\plot ";
    MeasurePair(P);
    out_ += ' ';
    MeasurePair(Q);
    out_ += std::string(" /") + kEnd;
  }
  // This returns to solid lines, so a style set earlier by SetLineStyle does not outlast a dotted
  // segment.
  if (dotSize > 0) out_ += std::string("\\setsolid") + kEnd;
}

void PictexWriter::WriteTrimmedSegment(Point2 P, Point2 Q) {
  if (!view_.InView(P) || !view_.InView(Q)) {
    // Clipping comes before the trim, so an end cut at the border of the view is shortened as
    // well.
    if (!ClipSegmentToBox(view_.Corners(), P, Q, false)) return;
  }
  const Point2 d = Q - P;
  const Real length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length < EPS_ZERO) return;
  // A vector along the segment, as long as the blank radius: for d = (3,4) and radius 0.5 it is
  // (0.3,0.4). The length test above keeps the division away from zero.
  const Point2 trim = d * (blankRadius_ / length);
  WriteSegment(P + trim, Q - trim, 0);
}

// Writes the mark up to "at ", so the caller must add the coordinates. Sizes 1 and 2 use the
// smallest math style, 3 and 4 the next and larger ones the normal style; below 1 the mark is a
// plain dot and `circle` has no effect.
void PictexWriter::MarkPrefix(int size, bool circle) {
  out_ += "\\put {";
  if (size < 1) {
    out_ += "\\fiverm .} at ";
    return;
  }
  out_ += '$';
  if (size == 1 || size == 2) out_ += "\\scriptscriptstyle";
  if (size == 3 || size == 4) out_ += "\\scriptstyle";
  out_ += circle ? "\\circ$} at " : "\\bullet$} at ";
}

void PictexWriter::WritePointMark(Point2 point, int size, bool circle) {
  MarkPrefix(size, circle);
  MeasurePair(point);
  out_ += kEnd;
}

// polylineCount_ counts the points of the whole polyline, pieceCount_ those in the current \plot
// command, including the one repeated from the piece before.
void PictexWriter::BeginPolyline() {
  polyline_ = std::string("\\plot ") + kEnd;
  polylineCount_ = 0;
  pieceCount_ = 0;
  lastPoint_.clear();
}

void PictexWriter::FlushPolylinePiece() {
  if (pieceCount_ > 1) out_ += polyline_ + "/" + kEnd;
  // The next piece starts where this one ended, so the line stays unbroken.
  polyline_ = std::string("\\plot ") + kEnd + lastPoint_;
  pieceCount_ = 1;
}

void PictexWriter::AddPolylinePoint(Point2 point) {
  std::string text;
  FormatReal(point.x, format_.width, format_.decimals, text);
  text += ' ';
  std::string y;
  FormatReal(point.y, format_.width, format_.decimals, y);
  text += y;
  text += kEnd;
  // Room is kept for the closing "/" line.
  if (polyline_.size() + text.size() + 3 > kPolylineCapacity && pieceCount_ > 0) FlushPolylinePiece();
  polyline_ += text;
  lastPoint_ = text;
  ++polylineCount_;
  ++pieceCount_;
}

void PictexWriter::EndPolyline() {
  // A polyline of fewer than two points writes nothing.
  if (polylineCount_ > 1 && pieceCount_ > 1) out_ += polyline_ + "/" + kEnd;
  polyline_.clear();
  lastPoint_.clear();
  polylineCount_ = 0;
  pieceCount_ = 0;
}

bool PictexWriter::WriteArcAsPolyline(Point2 centre, Point2 start, Real angleDegrees) {
  Point2 v = start - centre;
  const Real radius = std::sqrt(v.x * v.x + v.y * v.y);
  // With a width of 8 cm and a half width of 5, arcs from a radius of about 22.6 units upwards
  // become polylines. On false nothing has been written, so the caller can still choose
  // \circulararc.
  if (radius * 14.18L * settings_.widthCm / view_.HalfSizes().x < 512) return false;
  // One twentieth of the angle in radians, as 3600 is 180 * 20: 90 degrees give steps of 4.5
  // degrees and 21 points. The sign of the angle sets the direction, and v is turned by the same
  // rotation each time, so sine and cosine are computed once.
  const Real step = angleDegrees * PI / 3600;
  const Real c = std::cos(step);
  const Real s = std::sin(step);
  BeginPolyline();
  for (int i = 0; i <= 20; ++i) {
    AddPolylinePoint(centre + v);
    v = {c * v.x - s * v.y, s * v.x + c * v.y};
  }
  EndPolyline();
  return true;
}

void PictexWriter::WriteArc(Point2 start, Point2 centre, Real angleDegrees) {
  // Large arcs are caught here too, so callers need not test the radius first.
  if (WriteArcAsPolyline(centre, start, angleDegrees)) return;
  out_ += "\\circulararc ";
  Measure(angleDegrees);
  out_ += " degrees from ";
  MeasurePair(start);
  out_ += " center at ";
  MeasurePair(centre);
  out_ += kEnd;
}

void PictexWriter::WritePlotSymbol(int points) {
  // Sizes in between go up to the next font: 6 gives sevenrm, and anything above 7 gives tenrm.
  const std::string font = points <= 5 ? "fiverm" : points <= 7 ? "sevenrm" : "tenrm";
  const std::string size = points <= 5 ? "5" : points <= 7 ? "7" : "10";
  out_ += "\\ifx\\" + font + "\\undefined\\font\\" + font + "=cmr" + size + " \\fi" + kEnd;
  out_ += "\\setplotsymbol({\\" + font + " .})" + kEnd;
}

void PictexWriter::WriteText(const std::string& text, const std::string& position, Point2 point, bool math) {
  out_ += "\\put {";
  if (math) out_ += '$';
  // TexLetters must know the mode, because between the dollar signs its letters need a box of
  // their own.
  out_ += TexLetters(text, math);
  if (math) out_ += '$';
  out_ += '}';
  // A text without an orientation is centred on its point.
  if (!position.empty()) out_ += ' ' + position;
  out_ += " at ";
  MeasurePair(point);
  out_ += kEnd;
}

void PictexWriter::WriteArrow(Point2 direction, Point2 tip, Real headLength, bool filled, Real aspect,
                              Real widthRatio) {
  // The head length is converted from world units to centimetres: 0.5 units at a half width of 5
  // on 8 cm is 0.4 cm. The coordinates use a fixed 7 and 5 here, not the window's number format.
  out_ += "\\arrow <" + Formatted(headLength * settings_.widthCm / (2 * view_.HalfSizes().x), 5, 3) + "cm> [" +
          Formatted(0.5L, 5, 3) + "," + Formatted(1, 5, 3) + "] from " + Formatted(tip.x - direction.x, 7, 5) + " " +
          Formatted(tip.y - direction.y, 7, 5) + " to " + Formatted(tip.x, 7, 5) + " " + Formatted(tip.y, 7, 5) +
          kEnd;
  if (!filled) return;
  Point2 A;
  Point2 B;
  if (!ArrowheadPoints(direction, headLength, aspect, widthRatio, A, B)) return;
  const Point2 head[3] = {tip, tip + A, tip + B};
  // WriteShadedPolygon appends nothing when it returns false, so the second try by rows starts
  // from unchanged text.
  if (!WriteShadedPolygon(head, 3, true, 0)) WriteShadedPolygon(head, 3, false, 0);
}

void PictexWriter::SetLineStyle(int16_t style, bool solid) {
  // Style 0 writes nothing even with `solid` set, so to return to solid lines the caller passes
  // the style being left, as PictexCanvas::PenChanged does.
  if (style <= 0) return;
  out_ += '\\';
  if (solid) {
    out_ += "setsolid";
  } else if (style == 1) {
    out_ += "setdots<2pt>";
  } else if (style == 2) {
    out_ += "setdashes";
  } else if (style == 3) {
    out_ += "setdashpattern<10pt,2pt,3pt,2pt>";
  } else if (style == 4) {
    out_ += "setdashpattern<10pt,2pt,3pt,2pt,3pt,2pt>";
  } else {
    out_ += "setsolid";
  }
  out_ += kEnd;
}
