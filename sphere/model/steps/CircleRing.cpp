// The chain and the ring of circles about a central circle on the sphere (169), in place of the plane's. Operand 0
// n, 1 the kind (0 a chain, 1 a closed ring, 2 a closed ring of circles as large as the central one), 2 and 3 the
// points and circles it makes (what a failed run reserves), pen at 4..6; text piece 0 the central radius r1, piece
// 1 the radius r2 of a chain's circles (radians).
//
// With A the first new point and k = 0 .. n - 1: A the centre of the figure (the central circle's pole), A + 1 + k
// where the central circle touches circle k, A + n + 1 + k the pole of circle k, A + 2n + 1 + k where circles k and
// k + 1 touch (cyclically in a ring; a chain has none after its last circle). Circle k + 1 follows circle k
// counter-clockwise about the centre, seen from outside.
//
// The first run places the centre at random about the direction the figure is seen from, and a direction point
// beside it; the first inner touch point lies in that direction, so a replay that finds it there lays the same
// figure.
#include <cmath>
#include <cstdio>

#include "base/Angles.h"
#include "base/RandomSource.h"
#include "figure/CircleRingSteps.h"
#include "figure/StepCodes.h"
#include "kernel/SphereArcs.h"
#include "kernel/Vector3.h"
#include "resources/StringIds.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

constexpr int kChain = 0;
constexpr int kCongruentRing = 2;
// A closed ring has room for 2..6 circles about the centre.
constexpr int kRingMost = 6;
constexpr int kRingLeast = 2;
// Radii below this are no radii.
constexpr Real kNoRadius = 1e-13L;
// A point this close to its arc from the centre is at it.
constexpr Real kSameArc = 1e-12L;

// The arcs that lay the figure: r1, r2, d the arc from the centre to each outer pole, beta half the angle at the
// centre between neighbouring poles, e the arc from the centre to where neighbours touch.
struct RingArcs {
  Real r1 = 0;
  Real r2 = 0;
  Real d = 0;
  Real beta = 0;
  Real e = 0;
};

// Completes the arcs from the radii: 6 where the circles leave no such figure, 20 where an outer circle would
// reach past the centre's antipode.
short CompleteArcs(RingArcs& arcs) {
  arcs.d = arcs.r1 + arcs.r2;
  if (arcs.d + kNoRadius >= PI) return ERR_TOO_BIG;
  const Real sinBeta = std::sin(arcs.r2) / std::sin(arcs.d);
  const Real cosE = std::cos(arcs.d) / std::cos(arcs.r2);
  if (!(sinBeta <= 1) || !(std::fabs(cosE) <= 1)) return ERR_CONTRADICTORY_DATA;
  arcs.beta = std::asin(sinBeta);
  arcs.e = std::acos(cosE);
  return 0;
}

// The unit direction from c towards d across the sphere (along its tangent plane at c); any one when d is c or
// its antipode.
Point3 HorizontalTowards(const Point3& c, const Point3& d) {
  Point3 h = d - c * Dot3(d, c);
  if (Normalize3(h)) return h;
  Point3 w;
  PerpBasis3(c, h, w, false);
  Normalize3(h);
  return h;
}

// The point at the arc theta from the centre c, at the azimuth phi from h towards c x h.
Point3 AtPolar(const Point3& c, const Point3& h, const Point3& g, Real theta, Real phi) {
  return c * std::cos(theta) + (h * std::cos(phi) + g * std::sin(phi)) * std::sin(theta);
}

short CircleRing(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  ConstructionStep& step = run.step;
  const int n = run.Operand(0);
  const int kind = run.Operand(1);
  const bool closed = kind != kChain;
  RingArcs arcs;
  if (!run.Number(0, arcs.r1)) return ERR_UNINTELLIGIBLE;
  arcs.r2 = arcs.r1;
  if (!closed && !run.Number(1, arcs.r2)) return ERR_UNINTELLIGIBLE;
  if (arcs.r1 < kNoRadius || arcs.r2 < kNoRadius) return ERR_NOT_POSITIVE;
  if (closed && (n < kRingLeast || n > kRingMost)) return ERR_CONTRADICTORY_DATA;
  const Real s = std::sin(PI / n);
  if (kind == kCongruentRing) {
    // Circles of radius r about the centre circle of radius r close a ring of n when sin r = s sin 2r.
    arcs.r1 = arcs.r2 = std::acos(std::fmin(0.5L / s, Real{1}));
    if (arcs.r1 < kNoRadius) return ERR_NOT_POSITIVE;
    char text[32];
    std::snprintf(text, sizeof text, "%.14Lf", arcs.r1);
    SetStepTextPiece(step, 0, text);
  } else if (closed) {
    // sin r2 = s sin(r1 + r2), solved for r2.
    arcs.r2 = std::atan2(std::sin(arcs.r1) * s, 1 - std::cos(arcs.r1) * s);
  }
  if (const short status = CompleteArcs(arcs); status != 0) return status;
  const int count = closed ? 3 * n + 1 : 3 * n;
  if (const short room = run.Makes(count, 0, n + 1); room != 0) return room;

  const int first = figure.Points().LastPoint() + 1;
  if (run.FirstRun()) {
    Point3 centre;
    Point3 direction;
    RandomSpherePoint(0.1L, 0.2L, 0, TWO_PI, figure.Facing(), centre, figure.Random());
    RandomSpherePoint(0.3L, 0.4L, 0, TWO_PI, figure.Facing(), direction, figure.Random());
    figure.SetPosition(first, centre);
    figure.SetPosition(first + 1, direction);
    figure.SetRandomFigure(true);
  }
  const Point3 c = figure.Position(first);
  // The first inner touch point gives the direction of the figure: it is written only when it is not at the
  // radius already (the first run, an edited radius), and the figure is then laid from it as written, so that a
  // replay, which reads it back, lays the same figure to the bit.
  if (std::fabs(AngleBetweenUnit3(c, figure.Position(first + 1)) - arcs.r1) > kSameArc) {
    const Point3 towards = HorizontalTowards(c, figure.Position(first + 1));
    figure.SetPosition(first + 1, c * std::cos(arcs.r1) + towards * std::sin(arcs.r1));
  }
  const Point3 h = HorizontalTowards(c, figure.Position(first + 1));
  Point3 g;
  Cross3(g, c, h);
  for (int k = 0; k < n; ++k) {
    const Real phi = 2 * k * arcs.beta;
    if (k > 0) figure.SetPosition(first + 1 + k, AtPolar(c, h, g, arcs.r1, phi));
    figure.SetPosition(first + n + 1 + k, AtPolar(c, h, g, arcs.d, phi));
    if (closed || k < n - 1) figure.SetPosition(first + 2 * n + 1 + k, AtPolar(c, h, g, arcs.e, phi + arcs.beta));
  }
  figure.Points().AddLabelledPoints(count, figure.NextGroup(), false, 0, 0);

  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  const int central = figure.AddSphereCircle(first, first + 1, 360);
  for (int k = 2; k <= n; ++k) AddCirclePoint(figure.Objects().circles[central], static_cast<short>(first + k));
  for (int k = 0; k < n; ++k) {
    const int pole = first + n + 1 + k;
    const int inner = first + 1 + k;
    const int next = first + 2 * n + 1 + k;
    const int previous = k > 0 ? first + 2 * n + k : (closed ? first + 3 * n : -1);
    if (!closed && k == n - 1) {
      figure.AddSphereCircle(pole, inner, 360, previous);
    } else {
      figure.AddSphereCircle(pole, next, 360, inner, previous);
    }
  }
  const int marks[6] = {first, first + 1, first + n + 1, first + 2 * n + 1, first + 2 * n,
                        closed ? first + 3 * n : first + 3 * n - 1};
  circle_rings::RenderLine(run, marks, kind, n);
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_CIRCLE_RING, .operands = circle_rings::kOperands, .history = HT_CIRCLE_RING,
     .reserves = circle_rings::kReservation, .refused = ERR_NO_FIGURE, .execute = CircleRing},
};

}  // namespace

StepFamily SphericalCircleRingSteps() { return MakeStepFamily("sphere circle rings", kRows); }
