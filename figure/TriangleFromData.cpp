#include "figure/TriangleFromData.h"

#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"

namespace {

constexpr Real kTiny = 1e-16;

// The angle at vertex 0 between the sides a and c, opposite b, from the cosine that each geometry's law of
// cosines gives.
Real AngleOfCosine(Real cosine) { return std::acos(std::clamp(cosine, Real{-1}, Real{1})); }

Real VertexAngleEuclidean(Real a, Real b, Real c) { return AngleOfCosine((a * a + c * c - b * b) / (2 * a * c)); }

Real VertexAngleHyperbolic(Real a, Real b, Real c) {
  return AngleOfCosine((std::cosh(a) * std::cosh(c) - std::cosh(b)) / (std::sinh(a) * std::sinh(c)));
}

Real VertexAngleSpherical(Real a, Real b, Real c) {
  return AngleOfCosine((std::cos(b) - std::cos(a) * std::cos(c)) / (std::sin(a) * std::sin(c)));
}

}  // namespace

int DegenerateSideMark(Real a, Real b, Real c) {
  const Real d[3] = {a - b - c, b - c - a, c - a - b};
  for (Real v : d) {
    if (v > kTiny) return -1;
  }
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(d[k]) <= kTiny) return 16 + k;
  }
  return 0;
}

bool RightTriangleLegHyperbolic(Real h, Real a, Real& leg) {
  const Real ch = std::cosh(h);
  const Real ca = std::cosh(a);
  const Real d = ch * ch - ca * ca;
  if (d < kTiny) return false;
  leg = std::log(ch + std::sqrt(d)) - std::log(ca);
  return true;
}

bool RightTriangleLegSpherical(Real h, Real a, Real& leg) {
  const Real ca = std::cos(a);
  if (ca < kTiny || ca < std::cos(h) + kTiny) return false;
  leg = std::acos(std::clamp(std::cos(h) / ca, Real{-1}, Real{1}));
  return true;
}

bool RightTriangleLegEuclidean(Real h, Real a, Real& leg) {
  const Real d = h * h - a * a;
  if (d < kTiny) return false;
  leg = std::sqrt(d);
  return true;
}

Real ThirdSideEuclidean(Real a, Real angle, Real c, int& mark) {
  const Real cosine = std::cos(angle);
  mark = 0;
  if (cosine >= 1 - kTiny) {
    mark = c < a ? 16 : 18;
    return std::fabs(a - c);
  }
  if (cosine <= -1 + kTiny) {
    mark = 17;
    return a + c;
  }
  return std::sqrt(std::max(Real{0}, a * a + c * c - 2 * a * c * cosine));
}

void TriangleFromSidesHyperbolic(HyperbolicModel model, Real a, Real b, Real c, Point2 out[3]) {
  const Real angle = VertexAngleHyperbolic(a, b, c);
  // In the disk a point at hyperbolic distance d from the centre lies at Euclidean radius tanh(d / 2).
  const Real ra = std::tanh(a / 2);
  const Real rc = std::tanh(c / 2);
  out[0] = {0, 0};
  out[1] = {ra, 0};
  out[2] = {rc * std::cos(angle), rc * std::sin(angle)};
  if (model == HyperbolicModel::HalfPlane) {
    for (int k = 0; k < 3; ++k) DiskToHalfPlane(out[k]);
  }
}

void TriangleFromSidesEuclidean(Real a, Real b, Real c, Point2 out[3]) {
  const Real angle = VertexAngleEuclidean(a, b, c);
  out[0] = {0, 0};
  out[1] = {a, 0};
  out[2] = {c * std::cos(angle), c * std::sin(angle)};
}

void TriangleFromSidesSpherical(Real a, Real b, Real c, Point3 out[3]) {
  const Real angle = VertexAngleSpherical(a, b, c);
  out[0] = {0, 0, 1};
  out[1] = {std::sin(a), 0, std::cos(a)};
  out[2] = {std::sin(c) * std::cos(angle), std::sin(c) * std::sin(angle), std::cos(c)};
}

bool TriangleFromAsa(Real alpha, Real s, Real beta, Point2 out[3]) {
  const Real gamma = std::sin(alpha + beta);
  if (std::fabs(gamma) < kTiny) return false;
  const Real c = s * std::sin(beta) / gamma;  // the side from vertex 0 to vertex 2
  out[0] = {0, 0};
  out[1] = {s, 0};
  out[2] = {c * std::cos(alpha), c * std::sin(alpha)};
  return true;
}

bool QuadrilateralFromSas(QuadrilateralKind kind, Real a, Real angle, Real c, Point2 out[4]) {
  const Real cs = std::cos(angle);
  const Real sn = std::sin(angle);
  out[0] = {0, 0};
  out[1] = {a, 0};
  switch (kind) {
    case QuadrilateralKind::Parallelogram:
      out[3] = {c * cs, c * sn};
      out[2] = {a + c * cs, c * sn};
      return true;
    case QuadrilateralKind::Kite: {
      // The fourth vertex at the angle from the first side; the third is the first one reflected in the
      // diagonal from the second vertex to the fourth, so the sides run a, a, c, c.
      out[3] = {c * cs, c * sn};
      const Real dx = a - out[3].x;
      const Real dy = -out[3].y;
      const Real length2 = dx * dx + dy * dy;
      if (length2 < kTiny) return false;
      const Real t = 2 * (a * out[3].y) / length2;
      out[2] = {-t * dy, t * dx};
      return true;
    }
    case QuadrilateralKind::IsoscelesTrapezoid:
      if (a - 2 * c * cs < kTiny) return false;
      out[2] = {a - c * cs, c * sn};
      out[3] = {c * cs, c * sn};
      return true;
  }
  return false;
}
