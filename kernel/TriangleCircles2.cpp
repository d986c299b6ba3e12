#include "kernel/TriangleCircles2.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Vector2.h"

namespace {

// A side length as the triangle circles measure it: 0 below the squared-length tolerance.
Real SideLength(Point2 from, Point2 to) {
  const Point2 d = to - from;
  const Real q = Dot2(d, d);
  return q < EPS_ZERO ? Real(0.0) : std::sqrt(q);
}

// The corners A, B, C and the side lengths a = |BC|, b = |CA|, c = |AB| facing them.
struct SidedTriangle {
  Point2 A, B, C;
  Real a, b, c;
};

SidedTriangle Sided(const Point2 triangle[3]) {
  const Point2 A = triangle[0];
  const Point2 B = triangle[1];
  const Point2 C = triangle[2];
  return {A, B, C, SideLength(B, C), SideLength(C, A), SideLength(A, B)};
}

}  // namespace

void Incircle2(const Point2 triangle[3], Point2 out[4], Real lengths[3]) {
  const auto [A, B, C, a, b, c] = Sided(triangle);
  lengths[0] = a;
  lengths[1] = b;
  lengths[2] = c;
  const Real p = a + b + c;
  // (a A + b B + c C) / p
  out[0] = p < EPS_ZERO ? A : B + (c / p) * (C - B) - (a / p) * (B - A);
  out[1] = c < EPS_ZERO ? A : B - ((c + a - b) / (2.0 * c)) * (B - A);
  out[2] = a < EPS_ZERO ? B : C - ((a + b - c) / (2.0 * a)) * (C - B);
  out[3] = b < EPS_ZERO ? C : A - ((b + c - a) / (2.0 * b)) * (A - C);
}

bool Excircle2(const Point2 triangle[3], Point2 out[4]) {
  const auto [A, B, C, a, b, c] = Sided(triangle);
  const Real s = (a + b + c) / 2.0;
  const Real d = b + c - a;
  const bool ok = d > EPS_ZERO;
  // (-a A + b B + c C) / (b + c - a)
  out[0] = ok ? A + (b / d) * (B - A) + (c / d) * (C - A) : Point2{1e13, 1e13};
  out[1] = c < EPS_ZERO ? A : A + (s / c) * (B - A);
  out[2] = a < EPS_ZERO ? B : B + ((s - c) / a) * (C - B);
  out[3] = b < EPS_ZERO ? C : A + (s / b) * (C - A);
  return ok;
}

void BarycentricPoint2(Point2 P, Point2 Q, Point2 R, Real wP, Real wQ, Real wR, Point2& out) {
  const Real s = wP + wQ + wR;
  if (std::fabs(s) < EPS_COINCIDE) {
    out = Point2{};
    return;
  }
  out = P + (wQ / s) * (Q - P) + (wR / s) * (R - P);
}
