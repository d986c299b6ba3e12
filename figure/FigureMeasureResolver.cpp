/*
 * Computes the measures in typed expressions from point indices. CountFits states how many points
 * each code takes, and Measure relies on it: the angle and arc cases read three points without
 * looking at n. The derived geometry supplies the angle, radius, area and polygon, while
 * ShownAngle applies the display options to the angles.
 */
#include "figure/FigureMeasureResolver.h"

#include <cmath>

#include "base/Angles.h"
#include "figure/BaseFigure.h"

namespace {

constexpr Real kFullTurnDegrees = 360;

}  // namespace

FigureMeasureResolver::FigureMeasureResolver(const BaseFigure& figure)
    : ExprPointResolver(figure.Points()), figure_(figure) {}

bool FigureMeasureResolver::Measures(short code) const {
  switch (code) {
    case tok::ANGLE:
    case tok::PIE:
    case tok::CIR:
    case tok::PER:
    case tok::ARC: return true;
    default: return false;
  }
}

bool FigureMeasureResolver::CountFits(short code, int n) const {
  switch (code) {
    case tok::CIR: return n == 2;
    case tok::PER: return n >= 3;
    case tok::PIE: return n == 2 || n == 3;
    case tok::ANGLE:
    case tok::ARC: return n == 3;
    default: return n >= 1;  // a bare run of labels
  }
}

// An angle of -90 degrees stays -90 with negativeAngles, becomes 270 with counterclockwiseAngles,
// and is 90 with neither.
Real FigureMeasureResolver::ShownAngle(Real angle, Real fullTurn) const {
  if (angle >= 0 || angles.negativeAngles) return angle;
  return angles.counterclockwiseAngles ? angle + fullTurn : -angle;
}

short FigureMeasureResolver::Measure(short code, const short* p, int n, ExprValue& value, short& kind) {
  value = ExprValue{};
  kind = EXPR_NUMBER;
  switch (code) {
    case tok::ANGLE:
      value.x = ShownAngle(Angle(p[0], p[1], p[2]) * DEGREES_PER_RADIAN, kFullTurnDegrees);
      kind = EXPR_ANGLE;
      return 0;
    case tok::ARC:
      // The shown angle can still be negative, but a length cannot, hence the absolute value. The
      // choice between 270 and 90 degrees does change the arc.
      value.x =
          CircleRadius(figure_.PointDistance(p[0], p[1])) * std::fabs(ShownAngle(Angle(p[0], p[1], p[2]), TWO_PI));
      kind = EXPR_LENGTH;
      return 0;
    case tok::PIE:
      value.x = DiskArea(figure_.PointDistance(p[0], p[1]));
      // The sector is the disk's share of a full turn: an angle of pi/2 gives a quarter of the
      // area.
      if (n == 3) value.x *= std::fabs(ShownAngle(Angle(p[0], p[1], p[2]), TWO_PI)) / TWO_PI;
      kind = EXPR_AREA;
      return 0;
    case tok::CIR:
      value.x = TWO_PI * CircleRadius(figure_.PointDistance(p[0], p[1]));
      kind = EXPR_LENGTH;
      return 0;
    case tok::PER:
      value.x = AreaAndPerimeter(p, n).y;
      kind = EXPR_LENGTH;
      return 0;
    default:
      break;
  }
  // A bare run of labels.
  if (n == 1) {
    value = PointValue(p[0]);
    kind = EXPR_POINT;
  } else if (n == 2) {
    value.x = value.y = figure_.PointDistance(p[0], p[1]);
    kind = EXPR_LENGTH;
  } else {
    const Point2 measures = AreaAndPerimeter(p, n);
    value.x = measures.x;
    if (AreaCarriesPerimeter()) value.y = measures.y;
    kind = EXPR_AREA;
  }
  return 0;
}
