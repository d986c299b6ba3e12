#include "kernel/CircleTangents2.h"

#include <cmath>
#include <utility>

#include "kernel/Constants.h"
#include "kernel/Vector2.h"

short TangentsFromPoint2(Point2 O, Point2 S, Point2 P, Point2 out[2]) {
  const Real r = Distance2(O, S);
  const Point2 v = P - O;
  const Real q = Dot2(v, v);
  const Real d = q < EPS_ZERO ? Real(0.0) : std::sqrt(q);
  if (d < r + EPS_ZERO) {
    return ERR_MISMATCH;
  }
  // The touching points see the radius towards P turned by the angle whose cosine is r / d.
  const Real k = r / d;
  const Real theta = std::acos(k);
  Point2 w = k * v;
  Point2 w2 = w;
  Rotate2(w, theta);
  Rotate2(w2, -theta);
  out[0] = O + w;
  out[1] = O + w2;
  return 0;
}

short CommonTangents2(Point2 O1, Point2 S1, Point2 O2, Point2 S2, bool inner, Point2 out1[2], Point2 out2[2]) {
  const Point2 v = O2 - O1;
  const Real q = Dot2(v, v);
  const Real d = q < EPS_ZERO ? Real(0.0) : std::sqrt(q);
  const Real r1 = Distance2(O1, S1);
  const Real r2 = Distance2(O2, S2);
  if ((inner && d < r1 + r2 + EPS_ZERO) || (!inner && d < std::fabs(r1 - r2) + EPS_ZERO) || d < EPS_ZERO) {
    return NO_COMMON_TANGENT;
  }
  if (!inner && std::fabs(r1 - r2) < EPS_ZERO) {
    // Equal circles: the outer tangents are parallel to the line of centres.
    Point2 n1{-v.y, v.x};
    Point2 n2 = n1;
    SetLength2(n1, r1);
    SetLength2(n2, r2);
    out1[0] = O1 + n1;
    out1[1] = O1 - n1;
    out2[0] = O2 + n2;
    out2[1] = O2 - n2;
    return 0;
  }
  // Every such tangent passes through the centre of similarity H of the two circles.
  const Real k = inner ? r1 / (r1 + r2) : r1 / (r1 - r2);
  const Point2 H = O1 + k * v;
  TangentsFromPoint2(O1, S1, H, out1);
  TangentsFromPoint2(O2, S2, H, out2);
  if (!inner && r2 > r1) {
    std::swap(out1[0], out1[1]);
    std::swap(out2[0], out2[1]);
  }
  return 0;
}
