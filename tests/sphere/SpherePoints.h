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

}  // namespace sphere_points
