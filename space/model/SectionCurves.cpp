#include "space/model/SectionCurves.h"

#include <cmath>

#include "base/Angles.h"
#include "kernel/SpaceLines3.h"
#include "kernel/Vector3.h"
#include "space/model/RoundSurfaces.h"

namespace {

constexpr Real kTurn = 2 * PI;
// A parameter this close to an end of the drawn part is still on it.
constexpr Real kRangeSlack = 1e-12L;

// Whether some turn of y lies in [from, to].
bool InSomeTurn(Real y, Real from, Real to) {
  const Real low = from - kRangeSlack;
  const Real shifted = y - kTurn * std::floor((y - low) / kTurn);
  return shifted <= to + kRangeSlack;
}

}  // namespace

Point3 SectionCurvePoint(short kind, const Point3& O, const Point3& U, const Point3& V, Real t) {
  Point3 out;
  switch (kind) {
    case ROUND_ELLIPSE: FramePoint3(O, U, V, std::cos(t), std::sin(t), out); break;
    case ROUND_HYPERBOLA: FramePointScaled3(O, U, V, std::cos(t), std::sin(t), out); break;
    default: FrameRationalPoint3(O, U, V, std::cos(t), std::sin(t), out); break;
  }
  return out;
}

void SectionCurveFramePoints(const RoundSurface& s, const Point3& O, Point3 K[4]) {
  const Point3& U = s.u[0];
  const Point3& V = s.u[1];
  K[0] = O - U * s.r[0] + V * s.r[1];
  K[2] = O - U * s.r[0] - V * s.r[1];
  if (s.variant == 1) {
    K[1] = O + U * s.r[0] + V * s.r[1];
    K[3] = O + U * s.r[0] - V * s.r[1];
  } else {
    K[1] = O - U * s.r[2] + V * s.r[3];
    K[3] = O - U * s.r[2] - V * s.r[3];
  }
}

bool SectionCurvePlaneParameters(short kind, const Point3& O, const Point3& U, const Point3& V, const Plane3& plane,
                                 Real out[2]) {
  const Point3 n{plane.a, plane.b, plane.c};
  if (kind != ROUND_PARABOLA) return CurvePlaneAngles(O, U, V, n, plane.d, out, kind == ROUND_ELLIPSE);
  // n . X(t) = d, multiplied by 1 + cos t: cos t (n.O - d + 2 n.U) + sin t (2 n.V) = d - n.O.
  const Real above = Dot3(n, O) - plane.d;
  return SolveTrigEquation(above + 2 * Dot3(n, U), 2 * Dot3(n, V), -above, out);
}

bool AngleInRange(const RoundSurface& s, Real x) {
  if (InSomeTurn(x, s.r[0], s.r[1])) return true;
  return s.branchCount >= 2 && InSomeTurn(-x, s.r[0], s.r[1]);
}
