#pragma once
// The PiCTeX back end of the drawing layer: while a PiCTeX export is open, the drawing primitives append
// PiCTeX commands here instead of drawing. All coordinates are world coordinates; the header scales the
// view's world rectangle to a picture of the chosen width in centimetres. Every line ends with "\r\n" and
// every number is written with a decimal point whatever the process locale.
#include <cstdint>
#include <string>

#include "draw/View.h"

// The window's number format used for coordinates (FormatMeasure).
struct MeasureFormat {
  int width = 7;
  int decimals = 5;
};

// 0 plain TeX document, 1 LaTeX2e document, 2 TeX picture that inputs PiCTeX, 3 bare picture to insert.
struct PictexSettings {
  int32_t mode = 0;
  Real widthCm = 8;
  int32_t boxNumber = 1;
  Real blankFactor = 0;
};

// 0, or 17 ("out of range") when the width is below 0.1, the blank factor negative, or a mode 0 or 1 box
// number outside 0 .. 255.
int16_t CheckPictexSettings(const PictexSettings& settings);

// The world length by which segments are shortened at both ends: derived from the extent of the letter M in
// the window's first font and the blank radius factor.
Real PictexBlankRadius(int32_t letterWidth, int32_t letterHeight, Real factor, Real unitsPerPixelX);

class PictexWriter {
 public:
  static constexpr std::size_t kPolylineCapacity = 64000;

  PictexWriter(const View& view, MeasureFormat format, const PictexSettings& settings, Real blankRadius);

  // Header lines of the mode, the coordinate system, the bounding box and "\setlinear". Returns false when
  // the x unit, rounded to the number format, differs by more than 10 % from the exact one (the file still
  // uses the rounded unit; the caller warns).
  bool WriteHeader();
  // Whether both units of the coordinate system are finite positive numbers: a view far too small (or a width far
  // too large) for them leaves no picture that can be written.
  bool UnitsExpressible() const;
  void WriteShadeSymbol();
  // The closing line; the text is complete afterwards.
  void WriteClosing();
  const std::string& Text() const { return out_; }
  // Lines made elsewhere (complete, each ending with "\r\n").
  void Append(const std::string& lines) { out_ += lines; }

  // Primitives.
  void WriteRule(Point2 P, Point2 Q);
  void WriteSegment(Point2 P, Point2 Q, int dotSize);
  void WriteTrimmedSegment(Point2 P, Point2 Q);
  void WritePointMark(Point2 point, int size, bool circle);
  void BeginPolyline();
  void AddPolylinePoint(Point2 point);
  void EndPolyline();
  void WriteArc(Point2 start, Point2 centre, Real angleDegrees);
  // "\setplotsymbol({\fiverm .})" for 5 points, "\sevenrm" for 7, "\tenrm" for 10; the font is defined first
  // where the document does not know it (LaTeX has none of the three).
  void WritePlotSymbol(int points);
  bool WriteArcAsPolyline(Point2 centre, Point2 start, Real angleDegrees);
  // "\put {text} position at x y"; an empty position is left out with its blank.
  void WriteText(const std::string& text, const std::string& position, Point2 point, bool math);
  void WriteArrow(Point2 direction, Point2 tip, Real headLength, bool filled, Real aspect, Real widthRatio);
  void SetLineStyle(int16_t style, bool solid);
  bool WriteShadeGrid(int colorIndex);
  bool WriteShadedPolygon(const Point2* points, int count, bool columns, int colorIndex);

 private:
  // Centimetres per unit of the view, across and up.
  Real XUnit() const;
  Real YUnit() const;
  void Measure(Real value);
  void MeasurePair(Point2 p);
  void MarkPrefix(int size, bool circle);
  void FlushPolylinePiece();

  const View& view_;
  MeasureFormat format_;
  PictexSettings settings_;
  Real blankRadius_;
  std::string out_;
  std::string polyline_;
  std::string lastPoint_;
  int32_t polylineCount_ = 0;
  int32_t pieceCount_ = 0;
};
