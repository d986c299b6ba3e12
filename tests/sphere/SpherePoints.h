#pragma once
// Points of the unit sphere the spherical tests are written with.
#include <cmath>

#include "base/Angles.h"
#include "kernel/Vector3.h"

namespace sphere_points {

inline Point3 Unit(Point3 p) {
  Normalize3(p);
  return p;
}

// The point of the equator at that longitude (degrees).
inline Point3 OnEquator(Real degrees) {
  const Real t = degrees * RADIANS_PER_DEGREE;
  return {std::cos(t), std::sin(t), 0};
}

// The arc between two points of the sphere.
inline Real Arc(const Point3& a, const Point3& b) {
  Point3 cross;
  Cross3(cross, a, b);
  return std::atan2(std::sqrt(Dot3(cross, cross)), Dot3(a, b));
}

// The angle at v between the great circles to a and to b.
inline Real AngleAt(const Point3& a, const Point3& v, const Point3& b) {
  Point3 n1;
  Point3 n2;
  Cross3(n1, v, a);
  Cross3(n2, v, b);
  Normalize3(n1);
  Normalize3(n2);
  return std::acos(Dot3(n1, n2));
}

}  // namespace sphere_points
