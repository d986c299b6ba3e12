/*
 * Supplies the plane-specific measures behind typed expressions, reading point places from the
 * figure at the time of the call. Measures and CountFits say which codes and point counts are
 * accepted, and Measure computes the value; codes not handled here go on to the base class. Angles
 * and polygon measures choose between Euclidean and hyperbolic formulas by the figure's geometry.
 */
#include "plane/model/PlaneExpressionResolver.h"

#include "base/Angles.h"
#include "figure/BaseFigure.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/HyperbolicTriangles.h"
#include "kernel/Vector2.h"

bool PlaneExpressionResolver::Hyperbolic() const { return IsHyperbolic(Figure().Geometry()); }

bool PlaneExpressionResolver::Measures(short code) const {
  switch (code) {
    case tok::COORD_X:
    case tok::COORD_Y: return true;
    // Measure does not test the geometry again before asking for the hyperbolic model, so this
    // answer is what keeps the code out of Euclidean figures.
    case tok::ANGP: return Hyperbolic();
    default: return FigureMeasureResolver::Measures(code);
  }
}

bool PlaneExpressionResolver::CountFits(short code, int n) const {
  switch (code) {
    case tok::ANGP: return n == 2;
    case tok::COORD_X:
    case tok::COORD_Y: return n == 1;
    default: return FigureMeasureResolver::CountFits(code, n);
  }
}

short PlaneExpressionResolver::Measure(short code, const short* p, int n, ExprValue& value, short& kind) {
  switch (code) {
    case tok::COORD_X:
    case tok::COORD_Y: {
      const Point2 P = Figure().Plane(p[0]);
      value = ExprValue{code == tok::COORD_X ? P.x : P.y, 0, 0};
      kind = EXPR_NUMBER;
      return 0;
    }
    case tok::ANGP:
      value = ExprValue{AngleOfParallelism(ModelOf(Figure().Geometry()), Figure().Plane(p[0]), Figure().Plane(p[1])),
                        0, 0};
      kind = EXPR_ANGLE;
      return 0;
    default: return FigureMeasureResolver::Measure(code, p, n, value, kind);
  }
}

Real PlaneExpressionResolver::Angle(int a, int v, int b) const {
  const Point2 A = Figure().Plane(a);
  const Point2 V = Figure().Plane(v);
  const Point2 B = Figure().Plane(b);
  return Hyperbolic() ? HyperbolicVertexAngle(ModelOf(Figure().Geometry()), A, V, B) : VertexAngle(A, V, B);
}

Real PlaneExpressionResolver::DiskArea(Real distance) const { return PI * distance * distance; }

// Copies the n places into the shared buffer, overwriting the last call's, and passes the index of
// the last vertex: three points fill 0 to 2 and pass 2. n may be at most MAX_POINTS, or the two
// copies appended by the measures would not fit.
Point2 PlaneExpressionResolver::AreaAndPerimeter(const short* points, int n) {
  for (int k = 0; k < n; ++k) polygon_[k] = Figure().Plane(points[k]);
  Point2 measures;
  if (Hyperbolic()) {
    HyperbolicPolygonArea(ModelOf(Figure().Geometry()), polygon_, n - 1, measures);
  } else {
    PolygonAreaPerimeter2(polygon_, static_cast<short>(n - 1), measures);
  }
  return measures;
}

// The coordinates take the first two components; the third stays 0.
ExprValue PlaneExpressionResolver::PointValue(int point) const {
  const Point2 P = Figure().Plane(point);
  return {P.x, P.y, 0};
}
