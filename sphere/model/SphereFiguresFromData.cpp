#include "sphere/model/SphereFiguresFromData.h"

#include <cmath>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"

namespace {

constexpr Real kSideSlack = 1e-13L;
constexpr Real kSameArc = 1e-15L;

// A side of some length short of a half turn (no number, none or less does not fit).
bool SideFits(Real side) { return side > kSideSlack && side + kSideSlack <= PI; }

// Whether B lies at the arc from A (to the rounding of a computed point).
bool AtArc(const Point3& A, const Point3& B, Real arc) { return std::fabs(Dot3(A, B) - std::cos(arc)) < kSameArc; }

bool OnSphere(const Point3& V) { return std::fabs(Dot3(V, V) - 1) < 1e-12L; }

// The unit tangent at V towards D; false when D lies on V's axis.
bool TangentToward(const Point3& V, const Point3& D, Point3& t) {
  t = D - V * Dot3(V, D);
  return Normalize3(t);
}

}  // namespace

short PlaceFigureFromSas(SphereFigure& figure, bool firstRun, Real side1, Real angle, Real side2, bool kite) {
  const int first = figure.Points().LastPoint() + 1;
  // Sides that lay no figure are refused before a slot is written: a replay of such a step (a damaged file's)
  // leaves the slots as it read them, where a side of no length would lay F on V and the next replay, finding no
  // place there, would draw a new one each time.
  if (!SideFits(side1) || !SideFits(side2)) return ERR_CONTRADICTORY_DATA;
  Point3 t;
  // A replay whose slots hold no place (its first run was refused before it drew one) draws one, as a first run.
  if (firstRun || !OnSphere(figure.Position(first + 1)) ||
      !TangentToward(figure.Position(first + 1), figure.Position(first), t)) {
    figure.SetPosition(first, figure.RandomFacingPoint(0.55L, 0.75L, 0, TWO_PI));
    figure.SetPosition(first + 1, figure.RandomFacingPoint(0.4L, 0.5L, 0, TWO_PI));
  }
  const Point3 V = figure.Position(first + 1);
  Point3 F = figure.Position(first);
  if (!TangentToward(V, F, t)) return ERR_CONTRADICTORY_DATA;
  // F is written only when it is not at its side's length from V already (the first run, an edited side); the
  // figure is then laid from F as written, so that a replay, which reads it back, lays the same figure to the bit.
  if (!AtArc(V, F, side2)) {
    F = V * std::cos(side2) + t * std::sin(side2);
    figure.SetPosition(first, F);
    TangentToward(V, F, t);
  }
  Point3 u;
  Cross3(u, V, t);
  const Point3 G = V * std::cos(side1) + (t * std::cos(angle) - u * std::sin(angle)) * std::sin(side1);
  figure.SetPosition(first + 2, G);
  if (!kite) return 0;
  Point3 n;
  Cross3(n, F, G);
  if (!Normalize3(n)) return ERR_CONTRADICTORY_DATA;
  figure.SetPosition(first + 3, V - n * (2 * Dot3(V, n)));
  return 0;
}

bool AngleBetweenSides(Real a, Real b, Real c, Real& angle) {
  if (!SideFits(a) || !SideFits(b) || !SideFits(c)) return false;
  const Real cosine = (std::cos(b) - std::cos(a) * std::cos(c)) / (std::sin(a) * std::sin(c));
  if (!(std::fabs(cosine) <= 1)) return false;
  angle = std::acos(cosine);
  return true;
}
