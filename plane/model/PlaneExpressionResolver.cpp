#include "plane/model/PlaneExpressionResolver.h"

#include <cmath>

#include "base/StatusCodes.h"
#include "figure/BaseFigure.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/HyperbolicTriangles.h"
#include "kernel/Vector2.h"

namespace {

constexpr Real TWO_PIDegrees = 360;

}  // namespace

PlaneExpressionResolver::PlaneExpressionResolver(const BaseFigure& figure)
    : ExprPointResolver(figure.Points()), figure_(figure) {}

bool PlaneExpressionResolver::Hyperbolic() const { return IsHyperbolic(figure_.Geometry()); }

bool PlaneExpressionResolver::Measures(short code) const {
  switch (code) {
    case tok::ANGLE:
    case tok::PIE:
    case tok::CIR:
    case tok::COORD_X:
    case tok::COORD_Y:
    case tok::PER:
    case tok::ARC: return true;
    case tok::ANGP: return Hyperbolic();
    default: return false;
  }
}

bool PlaneExpressionResolver::CountFits(short code, int n) const {
  switch (code) {
    case tok::CIR:
    case tok::ANGP: return n == 2;
    case tok::COORD_X:
    case tok::COORD_Y: return n == 1;
    case tok::PER: return n >= 3;
    case tok::PIE: return n == 2 || n == 3;
    case tok::ANGLE:
    case tok::ARC: return n == 3;
    default: return n >= 1;  // a bare run of labels
  }
}

Real PlaneExpressionResolver::Angle(int a, int v, int b) const {
  const Point2 A = figure_.Plane(a);
  const Point2 V = figure_.Plane(v);
  const Point2 B = figure_.Plane(b);
  return Hyperbolic() ? HyperbolicVertexAngle(ModelOf(figure_.Geometry()), A, V, B) : VertexAngle(A, V, B);
}

Real PlaneExpressionResolver::ShownAngle(Real angle, Real fullTurn) const {
  if (angle >= 0 || angles.negativeAngles) return angle;
  return angles.counterclockwiseAngles ? angle + fullTurn : -angle;
}

Point2 PlaneExpressionResolver::AreaAndPerimeter(const short* points, int n) {
  for (int k = 0; k < n; ++k) polygon_[k] = figure_.Plane(points[k]);
  Point2 measures;
  if (Hyperbolic()) {
    HyperbolicPolygonArea(ModelOf(figure_.Geometry()), polygon_, n - 1, measures);
  } else {
    PolygonAreaPerimeter2(polygon_, static_cast<short>(n - 1), measures);
  }
  return measures;
}

short PlaneExpressionResolver::Measure(short code, const short* p, int n, ExprValue& value, short& kind) {
  value = ExprValue{};
  kind = EXPR_NUMBER;
  switch (code) {
    case tok::COORD_X: value.x = figure_.Plane(p[0]).x; return 0;
    case tok::COORD_Y: value.x = figure_.Plane(p[0]).y; return 0;
    case tok::ANGLE:
      value.x = ShownAngle(Angle(p[0], p[1], p[2]) * DEGREES_PER_RADIAN, TWO_PIDegrees);
      kind = EXPR_ANGLE;
      return 0;
    case tok::ARC:
      value.x = figure_.PointDistance(p[0], p[1]) * std::fabs(ShownAngle(Angle(p[0], p[1], p[2]), TWO_PI));
      kind = EXPR_LENGTH;
      return 0;
    case tok::PIE: {
      const Real r = figure_.PointDistance(p[0], p[1]);
      value.x = PI * r * r;
      if (n == 3) value.x *= std::fabs(ShownAngle(Angle(p[0], p[1], p[2]), TWO_PI)) / TWO_PI;
      kind = EXPR_AREA;
      return 0;
    }
    case tok::CIR:
      value.x = 2 * PI * figure_.PointDistance(p[0], p[1]);
      kind = EXPR_LENGTH;
      return 0;
    case tok::ANGP:
      value.x = AngleOfParallelism(ModelOf(figure_.Geometry()), figure_.Plane(p[0]), figure_.Plane(p[1]));
      kind = EXPR_ANGLE;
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
    const Point2 P = figure_.Plane(p[0]);
    value = {P.x, P.y, 0};
    kind = EXPR_POINT;
  } else if (n == 2) {
    value.x = value.y = figure_.PointDistance(p[0], p[1]);
    kind = EXPR_LENGTH;
  } else {
    value.x = AreaAndPerimeter(p, n).x;
    kind = EXPR_AREA;
  }
  return 0;
}
