#include "sphere/model/SphereExpressionResolver.h"

#include <cmath>

#include "base/Angles.h"
#include "figure/BaseFigure.h"
#include "figure/Geometry.h"
#include "kernel/SphereMeasures.h"

namespace {

constexpr Real kFullTurnDegrees = 360;

}  // namespace

SphereExpressionResolver::SphereExpressionResolver(const BaseFigure& figure)
    : ExprPointResolver(figure.Points()), figure_(figure) {}

bool SphereExpressionResolver::Measures(short code) const {
  switch (code) {
    case tok::ANGLE:
    case tok::PIE:
    case tok::CIR:
    case tok::PER:
    case tok::ARC: return true;
    default: return false;
  }
}

bool SphereExpressionResolver::CountFits(short code, int n) const {
  switch (code) {
    case tok::CIR: return n == 2;
    case tok::PER: return n >= 3;
    case tok::PIE: return n == 2 || n == 3;
    case tok::ANGLE:
    case tok::ARC: return n == 3;
    default: return n >= 1;  // a bare run of labels
  }
}

Real SphereExpressionResolver::ShownAngle(int a, int v, int b, bool degrees) const {
  Real angle = figure_.Geo().VertexAngle(figure_.Space(a), figure_.Space(v), figure_.Space(b));
  Real fullTurn = TWO_PI;
  if (degrees) {
    angle *= DEGREES_PER_RADIAN;
    fullTurn = kFullTurnDegrees;
  }
  if (angle >= 0 || negativeAngles) return angle;
  return counterclockwiseAngles ? angle + fullTurn : -angle;
}

Point2 SphereExpressionResolver::AreaAndPerimeter(const short* points, int n) {
  for (int k = 0; k < n; ++k) polygon_[k] = figure_.Space(points[k]);
  Point2 measures;
  SphericalPolygonAreaPerimeter(polygon_, n - 1, measures);
  return measures;
}

short SphereExpressionResolver::Measure(short code, const short* p, int n, ExprValue& value, short& kind) {
  value = ExprValue{};
  kind = EXPR_NUMBER;
  switch (code) {
    case tok::ANGLE:
      value.x = ShownAngle(p[0], p[1], p[2], true);
      kind = EXPR_ANGLE;
      return 0;
    case tok::ARC:
      value.x = std::sin(figure_.PointDistance(p[0], p[1])) * std::fabs(ShownAngle(p[0], p[1], p[2], false));
      kind = EXPR_LENGTH;
      return 0;
    case tok::PIE: {
      value.x = TWO_PI * (1 - std::cos(figure_.PointDistance(p[0], p[1])));
      if (n == 3) value.x *= std::fabs(ShownAngle(p[0], p[1], p[2], false)) / TWO_PI;
      kind = EXPR_AREA;
      return 0;
    }
    case tok::CIR:
      value.x = TWO_PI * std::sin(figure_.PointDistance(p[0], p[1]));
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
    const Point3 P = figure_.Space(p[0]);
    value = {P.x, P.y, P.z};
    kind = EXPR_POINT;
  } else if (n == 2) {
    value.x = value.y = figure_.PointDistance(p[0], p[1]);
    kind = EXPR_LENGTH;
  } else {
    const Point2 measures = AreaAndPerimeter(p, n);
    value.x = measures.x;
    value.y = measures.y;
    kind = EXPR_AREA;
  }
  return 0;
}
