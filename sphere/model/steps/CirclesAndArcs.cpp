// Circles and arcs of the sphere: the circle about a pole with a typed radius (92), the arc about a pole from one
// point to another (93) and the arc of a typed angle (94). A circle's radius is the arc from its pole to its
// points; an arc runs counter-clockwise seen from outside the sphere for a positive angle.
#include <cmath>

#include "base/Angles.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

constexpr Real kTiny = 1e-16L;
// Equal radii of an arc's ends differ by no more than this; a start this close to the pole or to its antipode
// leaves the arc no circle to run on.
constexpr Real kSameRadius = 1e-13L;

// Operand 0 the pole, 1 the direction number 0..9999 that the creating command drew, text piece 0 the radius;
// pen at 3..5. The new point lies on the circle in that direction from the pole; then the circle through it. A
// radius that is no number gives 1, one below 1e-16 gives 14, one that reaches the pole's antipode 20.
short CircleCentreRadius(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short pole = run.Operand(0);
  Real radius = 0;
  if (!run.Number(0, radius)) return ERR_UNINTELLIGIBLE;
  if (radius < kTiny) return ERR_NOT_POSITIVE;
  Position on;
  const short status = run.Geo().CirclePoint(figure.Position(pole), radius, run.Operand(1), on);
  if (status != 0) return status;
  const int point = figure.AddPointAt(on, -1);
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  figure.AddSphereCircle(pole, point, 360);
  return 0;
}

// Operands 0, 1, 2 the pole C and the ends A and B, which must lie at one distance from C (to 1e-13, else 6): the
// arc about C from A to B through the directed angle between them (at most a half turn either way; with the
// variant byte counter-clockwise only, a negative angle taking a full turn more). B joins the arc's list. Ends at C
// or at its antipode have no circle about C (127).
short ArcCentreEnds(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short c = run.Operand(0);
  const short a = run.Operand(1);
  const short b = run.Operand(2);
  const Real radius = figure.PointDistance(c, a);
  if (std::fabs(radius - figure.PointDistance(c, b)) > kSameRadius) return ERR_CONTRADICTORY_DATA;
  if (radius < kSameRadius || PI - radius < kSameRadius) return ERR_COINCIDENT_POINTS;
  Real angle = run.Geo().VertexAngle(figure.Position(a), figure.Position(c), figure.Position(b));
  if (run.step.variant != 0 && angle < 0) angle += TWO_PI;
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  const int arc = figure.AddSphereCircle(c, a, angle * DEGREES_PER_RADIAN);
  AddCirclePoint(figure.Objects().circles[arc], b);
  return 0;
}

// Operand 0 the pole C, 1 the start A, text piece 0 the angle in degrees: A turned about the axis through C to a
// new point, and the arc between them. A start at C or at its antipode has no circle about C (127).
short ArcCentreAngle(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short c = run.Operand(0);
  const short a = run.Operand(1);
  Real degrees = 0;
  if (!run.Number(0, degrees)) return ERR_UNINTELLIGIBLE;
  const Real radius = figure.PointDistance(c, a);
  if (radius < kSameRadius || PI - radius < kSameRadius) return ERR_COINCIDENT_POINTS;
  const Position end = run.Geo().ArcEnd(figure.Position(c), figure.Position(a), degrees * RADIANS_PER_DEGREE);
  const int made = figure.AddPointAt(end, figure.Points().CommonDefinitionGroup(c, a));
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  const int arc = figure.AddSphereCircle(c, a, degrees);
  AddCirclePoint(figure.Objects().circles[arc], static_cast<short>(made));
  return 0;
}

constexpr StepRow kRows[] = {
    Bound(shared_rows::kCircleCentreRadius, CircleCentreRadius),
    Bound(shared_rows::kArcCentreEnds, ArcCentreEnds),
    Bound(shared_rows::kArcCentreAngle, ArcCentreAngle),
};

}  // namespace

StepFamily SphericalCircleAndArcSteps() { return MakeStepFamily("sphere circles and arcs", kRows); }
