/*
 * Supplies the spherical measures for typed expressions, either from the points' current positions
 * in the figure or by a formula on an arc length.
 */
#include "sphere/model/SphereExpressionResolver.h"

#include <cmath>

#include "base/Angles.h"
#include "figure/BaseFigure.h"
#include "figure/Geometry.h"
#include "kernel/SphereMeasures.h"

Real SphereExpressionResolver::Angle(int a, int v, int b) const {
  return Figure().Geo().VertexAngle(Figure().Space(a), Figure().Space(v), Figure().Space(b));
}

Real SphereExpressionResolver::CircleRadius(Real distance) const { return std::sin(distance); }

// A distance of pi/2 gives 2 pi, half the sphere.
Real SphereExpressionResolver::DiskArea(Real distance) const { return TWO_PI * (1 - std::cos(distance)); }

Point2 SphereExpressionResolver::AreaAndPerimeter(const short* points, int n) {
  for (int k = 0; k < n; ++k) polygon_[k] = Figure().Space(points[k]);
  Point2 measures;
  // The measure takes the index of the last vertex, not the count. It works in polygon_, which
  // each call overwrites.
  SphericalPolygonAreaPerimeter(polygon_, n - 1, measures);
  return measures;
}

ExprValue SphereExpressionResolver::PointValue(int point) const {
  const Point3 P = Figure().Space(point);
  return {P.x, P.y, P.z};
}
