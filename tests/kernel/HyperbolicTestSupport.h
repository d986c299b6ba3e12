#pragma once
// Independent closed forms of the hyperbolic plane for the tests (complex arithmetic of the standard
// library, none of the kernel's code): distances in both models, the Cayley map, lines as circles
// through a point and its inverse, and sample points.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "kernel/HyperbolicModels.h"

namespace hyperbolic_test {

using Complex = std::complex<Real>;

inline Complex ToComplex(Point2 p) { return {p.x, p.y}; }
inline Point2 ToPoint(Complex z) { return {z.real(), z.imag()}; }

// The half-plane point that stands for a disk point: z = (w + i) / (1 + i w).
inline Point2 DiskToHalf(Point2 p) {
  const Complex i(0, 1);
  const Complex w = ToComplex(p);
  return ToPoint((w + i) / (Real(1) + i * w));
}

// The disk point of a half-plane point: w = i (z - i) / (z + i).
inline Point2 HalfToDisk(Point2 p) {
  const Complex i(0, 1);
  const Complex z = ToComplex(p);
  return ToPoint(i * (z - i) / (z + i));
}

inline Point2 InModel(HyperbolicModel model, Point2 diskPoint) {
  return model == HyperbolicModel::HalfPlane ? DiskToHalf(diskPoint) : diskPoint;
}

inline Point2 ToDisk(HyperbolicModel model, Point2 p) {
  return model == HyperbolicModel::HalfPlane ? HalfToDisk(p) : p;
}

// acosh(1 + 2 |P - Q|^2 / ((1 - |P|^2)(1 - |Q|^2))) in the disk.
inline Real DiskDistanceClosedForm(Point2 P, Point2 Q) {
  const Real d2 = (P.x - Q.x) * (P.x - Q.x) + (P.y - Q.y) * (P.y - Q.y);
  const Real p2 = P.x * P.x + P.y * P.y;
  const Real q2 = Q.x * Q.x + Q.y * Q.y;
  return std::acosh(Real(1) + 2 * d2 / ((1 - p2) * (1 - q2)));
}

// acosh(1 + |P - Q|^2 / (2 P.y Q.y)) in the half-plane.
inline Real HalfPlaneDistanceClosedForm(Point2 P, Point2 Q) {
  const Real d2 = (P.x - Q.x) * (P.x - Q.x) + (P.y - Q.y) * (P.y - Q.y);
  return std::acosh(Real(1) + d2 / (2 * P.y * Q.y));
}

inline Real ClosedFormDistance(HyperbolicModel model, Point2 P, Point2 Q) {
  return model == HyperbolicModel::HalfPlane ? HalfPlaneDistanceClosedForm(P, Q) : DiskDistanceClosedForm(P, Q);
}

// How far X is from the hyperbolic line through A and B, as the imaginary part of the cross ratio of
// A, B, the inverse of A in the unit circle and X (all in the disk); 0 on the line.
inline Real OffLine(HyperbolicModel model, Point2 A, Point2 B, Point2 X) {
  const Complex a = ToComplex(ToDisk(model, A));
  const Complex b = ToComplex(ToDisk(model, B));
  const Complex x = ToComplex(ToDisk(model, X));
  if (std::abs(a) < 1e-9) {
    // Through the centre the line is the diameter through B.
    return (std::conj(b) * x).imag() / (std::abs(b) * std::abs(x) + 1e-300L);
  }
  const Complex aStar = Real(1) / std::conj(a);
  const Complex ratio = ((a - x) * (b - aStar)) / ((b - x) * (a - aStar));
  return ratio.imag() / (std::abs(ratio) + 1);
}

// The angle between the sides a and b of a triangle whose third side is c, by the hyperbolic law of
// cosines: cosh c = cosh a cosh b - sinh a sinh b cos(gamma).
inline Real AngleFromSides(Real a, Real b, Real c) {
  return std::acos((std::cosh(a) * std::cosh(b) - std::cosh(c)) / (std::sinh(a) * std::sinh(b)));
}

// Area of a triangle from its three vertices: pi minus the angles found by the law of cosines.
inline Real TriangleAreaClosedForm(HyperbolicModel model, Point2 A, Point2 B, Point2 C) {
  const Real a = ClosedFormDistance(model, B, C);
  const Real b = ClosedFormDistance(model, C, A);
  const Real c = ClosedFormDistance(model, A, B);
  const Real alpha = AngleFromSides(b, c, a);
  const Real beta = AngleFromSides(c, a, b);
  const Real gamma = AngleFromSides(a, b, c);
  return Real(3.141592653589793238462643383279L) - alpha - beta - gamma;
}

// A spread of disk points used by the property tests: the centre, points near it, in the middle and
// near the boundary, in every quadrant.
inline std::vector<Point2> SampleDiskPoints() {
  return {{0.0, 0.0},     {0.3, 0.1},    {-0.45, 0.2},  {0.1, -0.6},  {-0.2, -0.3},
          {0.7, 0.5},     {-0.8, 0.05},  {0.02, 0.93},  {0.55, -0.55}, {-0.6, -0.7}};
}

inline const HyperbolicModel kBothModels[] = {HyperbolicModel::Disk, HyperbolicModel::HalfPlane};

inline const char* ModelName(HyperbolicModel model) {
  return model == HyperbolicModel::HalfPlane ? "half-plane" : "disk";
}

}  // namespace hyperbolic_test
