#pragma once
// Helpers of the unit-sphere tests: plain vector algebra written out here so that the checks do not
// lean on the code under test, and random points of the sphere from a fixed seed.
#include <cmath>

#include "NearPoints.h"
#include "kernel/Point.h"

namespace sphere_test {

inline Real Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline Real Norm(const Point3& a) { return std::sqrt(Dot(a, a)); }

inline Point3 Unit(const Point3& a) { return (1 / Norm(a)) * a; }

// The arc between two unit points, stable near 0 and pi.
inline Real Arc(const Point3& a, const Point3& b) { return std::atan2(Norm(Cross(a, b)), Dot(a, b)); }

// The arc from a point to the great circle with the unit pole n.
inline Real ArcToGreatCircle(const Point3& p, const Point3& n) { return std::asin(std::fabs(Dot(p, n))); }

inline Point3 RandomUnit(SeededReals& random) {
  for (;;) {
    const Point3 p = random.Point3In(-1, 1);
    const Real q = Dot(p, p);
    if (q > 0.01 && q <= 1) {
      return Unit(p);
    }
  }
}

// A random point within the angle `spread` of the pole.
inline Point3 RandomNear(SeededReals& random, const Point3& pole, Real spread) {
  for (;;) {
    const Point3 p = RandomUnit(random);
    if (Arc(p, pole) < spread) {
      return p;
    }
  }
}

}  // namespace sphere_test
