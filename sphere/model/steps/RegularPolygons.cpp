// Whole figures placed on the sphere where the eye looks: the regular polygon of a typed side or interior angle
// (55), the random circle (54) and the random triangle (60).
//
// Their first run draws the positions and writes them into the point slots the new points take; a replay finds
// them there and labels them again, so a replay gives the figure of the first run to the bit. Each sets the
// figure's random flag, so that the randomize command can draw the figure anew.
#include <cmath>
#include <vector>

#include "base/Angles.h"
#include "base/RandomSource.h"
#include "figure/HistoryNotation.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/RegularPolygons.h"
#include "kernel/SphereArcs.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

constexpr Real kPositive = 1e-16L;
using shared_rows::kMostPolygonVertices;
// Operand 1 of the regular polygon: which measure is typed.
constexpr short kSideGiven = 1;
constexpr short kAngleGiven = 2;
// The line of a polygon of a typed angle, beside the shared template of the side.
constexpr auto kByAngleLine = CompileHistoryTemplate<"{new} = {181 pravilan mnogokut}({n}, {208 kut} {t2}) {pen 3}">();

// The side s and interior angle alpha (radians) of the regular n-gon from what operand 1 says is typed: the side
// in text piece 0 (radians) or the angle in piece 1 (degrees). 1 when it is no number, 14 below the tolerance, 6
// when no such polygon lies on the sphere (a perimeter reaching a great circle, an angle no larger than a flat
// polygon's or reaching a straight angle).
short SideAndAngle(const StepRun& run, int n, Real& s, Real& alpha) {
  const Real m = std::cos(TWO_PI / n);
  if (run.Operand(1) == kAngleGiven) {
    Real degrees = 0;
    if (!run.Number(1, degrees)) return ERR_UNINTELLIGIBLE;
    if (degrees < kPositive) return ERR_NOT_POSITIVE;
    if ((180 - degrees) * n + kPositive > 360 || degrees >= 180) return ERR_CONTRADICTORY_DATA;
    alpha = degrees * RADIANS_PER_DEGREE;
    const Real c = std::cos(alpha);
    const Real cosSide = (c + 1 + 2 * m) / (1 - c);
    if (!(std::fabs(cosSide) <= 1)) return ERR_CONTRADICTORY_DATA;
    s = std::acos(cosSide);
    return 0;
  }
  if (!run.Number(0, s)) return ERR_UNINTELLIGIBLE;
  if (s < kPositive) return ERR_NOT_POSITIVE;
  if (n * s + kPositive > TWO_PI) return ERR_CONTRADICTORY_DATA;
  // The circumradius R: cos^2 R = (cos s - m) / (1 - m); the interior angle from sin(alpha / 2) sin s =
  // sin R sin(2 pi / n).
  const Real circumradius = std::acos(std::sqrt((std::cos(s) - m) / (1 - m)));
  const Real half = std::sin(circumradius) * std::sin(TWO_PI / n) / std::sin(s);
  alpha = 2 * std::asin(std::fmin(half, Real{1}));
  return 0;
}

// Operand 0 n, 1 what is typed; pen at 3..5. The first vertex and the direction of the first side are drawn on
// the first run; the others follow by walking round, turning by pi - alpha at each vertex.
short RegularPolygon(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const int n = run.Operand(0);
  Real s = 0;
  Real alpha = 0;
  if (const short status = SideAndAngle(run, n, s, alpha); status != 0) return status;
  const int first = figure.Points().LastPoint() + 1;
  if (run.FirstRun()) {
    std::vector<Point3> v(static_cast<std::size_t>(n));
    v[0] = figure.RandomFacingPoint(0.2L, 0.3L, 0, TWO_PI);
    v[1] = figure.RandomFacingPoint(0.4L, 0.55L, 0, TWO_PI);
    PointAtArcToward(v[0], v[1], s);
    WalkRegularPolygonSpherical(v.data(), n, PI - alpha);
    for (int k = 0; k < n; ++k) figure.SetPosition(first + k, v[static_cast<std::size_t>(k)]);
  }
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  figure.AddPolygonWithSides(n, figure.NextGroup(), 1);
  figure.SetRandomFigure(true);
  if (run.line == nullptr) return 0;
  PatchedTemplate tpl(run.Operand(1) == kAngleGiven ? kByAngleLine.View() : GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_RECENT_LABELS, 0, static_cast<short>(n));
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(n));
  run.Render(tpl.View());
  return 0;
}

// A circle about a random pole through a random point, both free points; pen at 3..5.
short RandomCircle(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const int first = figure.Points().LastPoint() + 1;
  if (run.FirstRun()) {
    figure.SetPosition(first, figure.RandomFacingPoint(0.2L, 0.3L, 0, TWO_PI));
    figure.SetPosition(first + 1, figure.RandomFacingPoint(0.4L, 0.55L, 0, TWO_PI));
  }
  figure.Points().AddLabelledPoints(2, 0, false, 0, 0);
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  figure.AddSphereCircle(first, first + 1, 360);
  figure.SetRandomFigure(true);
  return 0;
}

// A triangle of free vertices, one in each of three sectors about a third of a turn apart; pen at 3..5.
short RandomTriangle(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const int first = figure.Points().LastPoint() + 1;
  if (run.FirstRun()) {
    for (int k = 1; k <= 3; ++k) {
      const Real centre = 2.1L * k;
      figure.SetPosition(first + k - 1, figure.RandomFacingPoint(0.4L, 0.7L, centre - 0.75L, centre + 0.75L));
    }
  }
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  figure.AddPolygonWithSides(3, 0, 1);
  figure.SetRandomFigure(true);
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_REGULAR_POLYGON,
     .operands = Operands(op::Count(0, 3, kMostPolygonVertices), op::Count(1, kSideGiven, kAngleGiven), op::Text(0),
                          op::Text(1), op::Pen(3)),
     .history = HT_REGULAR_POLYGON, .reserves = shared_rows::kPolygonSides, .execute = RegularPolygon},
    Bound(shared_rows::kRandomCircle, RandomCircle),
    Bound(shared_rows::kRandomTriangle, RandomTriangle),
};

}  // namespace

StepFamily SphericalRegularPolygonSteps() { return MakeStepFamily("sphere regular polygons and random figures", kRows); }
