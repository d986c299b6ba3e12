// Random figures on the sphere where the eye looks: the right triangle (61), the polygon inscribed in a circle or
// convex (62), the segment of a typed length in a random direction (64), the kite (65), the isosceles triangle
// (73) and the rhombus (75).
//
// Their first run draws the positions (and the kite's, triangle's and rhombus's sides and angle, kept in the step's
// reals) and writes them into the point slots the new points take; a replay finds them there and labels them
// again, so a replay gives the figure of the first run to the bit. All but the segment set the figure's random
// flag, so that the randomize command can draw the figure anew.
#include <cmath>
#include <vector>

#include "base/Angles.h"
#include "figure/HistoryNotation.h"
#include "figure/RandomPolygonLine.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/SphereArcs.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFiguresFromData.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

constexpr Real kLengthSlack = 1e-13L;
constexpr Real kSameArc = 1e-15L;

Real Draw(SphereFigure& figure, Real a, Real b) { return figure.Random().RandomReal(a, b); }

// The n points written in the next free slots become a polygon with its sides in the pen of operands 3..5, of the
// group given (0: free points).
void LabelPolygon(StepRun& run, int n, short group) {
  SphereFigure& figure = run.As<SphereFigure>();
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  figure.AddPolygonWithSides(n, group, 1);
  figure.SetRandomFigure(true);
}

// Two vertices in the sectors of the random triangle, the third on the great circle through the first that meets
// the first side at a right angle.
short RandomRightTriangle(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const int first = figure.Points().LastPoint() + 1;
  if (run.FirstRun()) {
    Point3 v[2];
    for (int k = 1; k <= 2; ++k) {
      const Real centre = 2.1L * k;
      v[k - 1] = figure.RandomFacingPoint(0.4L, 0.7L, centre - 0.75L, centre + 0.75L);
    }
    Point3 n;
    Cross3(n, v[1], v[0]);
    Normalize3(n);
    const Real k = Draw(figure, 0.4L, 0.7L);
    figure.SetPosition(first, v[0]);
    figure.SetPosition(first + 1, v[1]);
    figure.SetPosition(first + 2, v[0] * k + n * std::sqrt(1 - k * k));
  }
  LabelPolygon(run, 3, 0);
  return 0;
}

// Operand 0 n; the variant byte set: a convex polygon (free vertices on an ellipse about the eye's direction),
// clear: a polygon inscribed in a circle about it (a rigid group). Vertex i lies in the i-th of n equal sectors,
// two degrees clear of its edges.
short RandomPolygon(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const int n = run.Operand(0);
  const bool convex = run.step.variant != 0;
  const int first = figure.Points().LastPoint() + 1;
  if (run.FirstRun()) {
    const Point3 axis = figure.Facing();
    Point3 u;
    Point3 w;
    PerpBasis3(axis, u, w, true);
    const Real rho = Draw(figure, 0.5L, 0.7L);
    const Real kx = Draw(figure, rho, 0.8L) / rho;
    const Real ky = Draw(figure, 0.5L, rho) / rho;
    const int sector = 360 / n;
    for (int i = 1; i <= n; ++i) {
      const Real theta = (sector * i + 2 + (sector - 4) * Draw(figure, 0, 1)) * RADIANS_PER_DEGREE;
      Real x = rho * std::cos(theta);
      Real y = rho * std::sin(theta);
      if (convex) {
        x *= kx;
        y *= ky;
      }
      const Real r2 = x * x + y * y;
      const Real h = std::sqrt(r2 < 1e-16L ? Real{1} : 1 - r2);
      figure.SetPosition(first + i - 1, u * x + w * y + axis * h);
    }
  }
  LabelPolygon(run, n, convex ? short{0} : figure.NextGroup());
  RenderRandomPolygonLine(run, n, convex);
  return 0;
}

// Text piece 0 the length L (radians, in (0, pi)), pen at 3..5: a rigid segment of that length in a random place
// and direction near the eye's direction. 1 when L is no number or out of range.
short SegmentOfLength(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  Real length = 0;
  if (!run.Number(0, length) || length < kLengthSlack || length + kLengthSlack > PI) return ERR_UNINTELLIGIBLE;
  const int first = figure.Points().LastPoint() + 1;
  if (run.FirstRun()) {
    // A segment across the north pole, turned so that the pole goes to a random place about the eye's direction.
    const Point3 place = figure.RandomFacingPoint(0.1L, 0.3L, 0, TWO_PI);
    Point3 ends[2] = {{0.8L, 0, 0.6L}, {-0.8L, 0, 0.6L}};
    for (int k = 0; k < 2; ++k) {
      RotateNorthPoleFrame3(place, ends[k], false);
      figure.SetPosition(first + k, ends[k]);
    }
  }
  // The far end is written only when it is not at the length already (the first run, an edited length), so that
  // a replay, which reads it back, keeps it to the bit.
  const Point3 start = figure.Position(first);
  Point3 end = figure.Position(first + 1);
  if (!(std::fabs(Dot3(start, end) - std::cos(length)) < kSameArc)) {
    PointAtArcToward(start, end, length);
    figure.SetPosition(first + 1, end);
  }
  figure.Points().AddLabelledPoints(2, figure.NextGroup(), false, 0, 0);
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  figure.AddArc(first, first + 1, false);
  run.Render();
  return 0;
}

// The kite, the isosceles triangle and the rhombus: two sides and the angle between them, drawn on the first run
// into reals 0..2 (side, angle in radians, side), laid as the figures from data are, a rigid group.
struct SasRanges {
  Real side0, side1, angle0, angle1;
  bool equalSides;
  bool kite;
};

short RandomFromSas(StepRun& run, const SasRanges& ranges) {
  SphereFigure& figure = run.As<SphereFigure>();
  Real* r = run.step.reals;
  if (run.FirstRun()) {
    r[0] = Draw(figure, ranges.side0, ranges.side1);
    r[1] = Draw(figure, ranges.angle0, ranges.angle1);
    r[2] = ranges.equalSides ? r[0] : Draw(figure, ranges.side0, ranges.side1);
  }
  if (const short status = PlaceFigureFromSas(figure, run.FirstRun(), r[0], r[1], r[2], ranges.kite); status != 0) {
    return status;
  }
  LabelPolygon(run, ranges.kite ? 4 : 3, figure.NextGroup());
  return 0;
}

short RandomKite(StepRun& run) { return RandomFromSas(run, {0.4L, 1.2L, 0.4L, 2.7L, false, true}); }
short RandomIsoscelesTriangle(StepRun& run) { return RandomFromSas(run, {0.4L, 1.3L, 0.5L, 2.6L, true, false}); }
short RandomRhombus(StepRun& run) { return RandomFromSas(run, {0.4L, 1.0L, 0.5L, 2.6L, true, true}); }

constexpr StepRow kRows[] = {
    Bound(shared_rows::kRandomRightTriangle, RandomRightTriangle),
    Bound(shared_rows::kRandomPolygon, RandomPolygon),
    {.code = STEP_SEGMENT_LENGTH_DIRECTION, .operands = Operands(op::Text(0), op::Pen(3)),
     .history = HT_SEGMENT_LENGTH, .reserves = Reserves(2, 1), .execute = SegmentOfLength},
    Bound(shared_rows::kRandomKite, RandomKite),
    Bound(shared_rows::kRandomIsoscelesTriangle, RandomIsoscelesTriangle),
    Bound(shared_rows::kRandomRhombus, RandomRhombus),
};

}  // namespace

StepFamily SphericalRandomFigureSteps() { return MakeStepFamily("sphere random figures", kRows); }
