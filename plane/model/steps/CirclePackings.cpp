// Equal touching circles packed about the view's centre in the Euclidean plane: in rows and columns (167) and in
// a triangle of rows that nest into each other's gaps (168). Each circle is a centre and a point on it, claimed in
// pairs circle by circle, all in one new group.
//
// The rectangular block follows its first circle: on a replay its first centre places it, the first circle's
// point turns it and the second centre turns the rows against the columns. The triangle's points keep their slots
// on a replay, so each circle follows only its own two points.
#include <cmath>

#include "figure/StepCodes.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

constexpr Real kPositive = 1e-16L;
// Rows of a triangle: n (n + 1) / 2 circles fit the circle table for n up to 44.
constexpr int kMostTriangleRows = 44;
// Fewer new points than this are all named in the history line; more are shortened to two, "...", two.
constexpr int kShortLineFrom = 13;

// The radius (text piece 0): 1 when it is no number, 14 when it is not positive.
short Radius(const StepRun& run, Real& r) {
  if (!run.Number(0, r)) return ERR_NOT_EVALUATED;
  return r < kPositive ? ERR_NOT_POSITIVE : short{0};
}

// Checks the counts the step carries (operand 2 the new points, operand 3 the circles) against the circles the
// arrangement makes, and the room for them: 6 for counts that disagree, 4 for full tables.
short CheckCounts(StepRun& run, int circles) {
  if (run.Operand(3) != circles || run.Operand(2) != 2 * circles) return ERR_CONTRADICTORY_DATA;
  return run.Makes(2 * circles, 0, circles);
}

// Claims the points now in the slots from first on in a new group, and a circle of the pen of operands 4..6
// for each pair; then the line: all the new labels, or from 13 points on the first two, "..." and the last two.
short ClaimCircles(StepRun& run, int first, int circles, HistoryTemplateId full, HistoryTemplateId shortened,
                   int rows, int columns) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PointTables& points = figure.Points();
  const int n = 2 * circles;
  points.AddLabelledPoints(n, figure.NextGroup(), run.FirstRun(), 1, 2);
  if (points.LastPoint() != first + n - 1) return ERR_TABLE_FULL;
  FigureObjectTables& objects = figure.Objects();
  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  for (int k = 0; k < circles; ++k) {
    const short centre = static_cast<short>(first + 2 * k);
    CircleRecord* circle = objects.circles.Append();
    InitCircleRecord(*circle, centre, static_cast<short>(centre + 1), 360, -1, -1);
    circle->pen = figure.CurrentPen();
    const int index = objects.circles.Last();
    objects.circleRadii[static_cast<std::size_t>(index)] = figure.PointDistance(centre, centre + 1);
    figure.SetCircleFrame(index, centre, centre + 1);
  }
  if (run.line == nullptr) return 0;
  const bool shorten = n >= kShortLineFrom;
  PatchedTemplate tpl(GetHistoryTemplate(shorten ? shortened : full));
  if (shorten) {
    tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(first));
    tpl.SetArgument(HT_CODE_POINT_LABEL, 1, static_cast<short>(first + 1));
  } else {
    tpl.SetArgument(HT_CODE_RECENT_LABELS, 0, static_cast<short>(n));
  }
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(rows));
  tpl.SetArgument(HT_CODE_NUMBER, 1, static_cast<short>(columns));
  run.Render(tpl.View());
  return 0;
}

// Operand 0 the rows m, operand 1 the columns c. The first run centres the block on the view with its rows along
// x; a replay takes the block's place and turn from its first circle and second centre.
short CirclesInSquare(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const int m = run.Operand(0), c = run.Operand(1);
  Real r = 0;
  if (const short status = Radius(run, r)) return status;
  if (const short status = CheckCounts(run, m * c)) return status;
  const int first = figure.Points().LastPoint() + 1;
  Point2 u{r, 0};
  Point2 v{0, 2 * r};
  Point2 origin;
  if (run.FirstRun()) {
    const Point2 centre = figure.CurrentViewBox().centre;
    origin = {centre.x - (c - 1) * r, centre.y - (m - 1) * r};
  } else {
    origin = figure.Plane(first);
    // A point dragged onto the first centre leaves no direction: the block then keeps the axes' one.
    Point2 along = figure.Plane(first + 1) - origin;
    if (SetLength2(along, r)) u = along;
    Point2 across = figure.Plane(first + 2) - origin;
    v = m > 1 && SetLength2(across, 2 * r) ? across : Point2{-2 * u.y, 2 * u.x};
  }
  for (int i = 0; i < c; ++i) {
    for (int j = 0; j < m; ++j) {
      const int slot = first + 2 * (i * m + j);
      const Point2 centre = origin + (2 * i) * u + j * v;
      figure.SetPosition(slot, AsPosition(centre));
      figure.SetPosition(slot + 1, AsPosition(centre + u));
    }
  }
  return ClaimCircles(run, first, m * c, HT_CIRCLES_IN_SQUARE, HT_CIRCLES_IN_SQUARE_SHORT, m, c);
}

// Operand 0 the circles n on the bottom row; each row above holds one fewer. Placed on the first run only, with the
// centroid of the centres at the view's centre.
short CirclesInTriangle(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const int n = run.Operand(0);
  Real r = 0;
  if (const short status = Radius(run, r)) return status;
  const int circles = n * (n + 1) / 2;
  if (const short status = CheckCounts(run, circles)) return status;
  const int first = figure.Points().LastPoint() + 1;
  if (run.FirstRun()) {
    const Point2 centre = figure.CurrentViewBox().centre;
    const Real h = std::sqrt(Real{3}) * r;
    const Real x0 = centre.x - (n - 1) * r;
    const Real y0 = centre.y - (n - 1) * h / 3;
    int slot = first;
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n - j; ++i, slot += 2) {
        const Point2 at{x0 + (2 * i + j) * r, y0 + j * h};
        figure.SetPosition(slot, AsPosition(at));
        figure.SetPosition(slot + 1, AsPosition(at + Point2{r, 0}));
      }
    }
  }
  return ClaimCircles(run, first, circles, HT_CIRCLES_IN_TRIANGLE, HT_CIRCLES_IN_TRIANGLE_SHORT, 0, 0);
}

// Operand 2 the new points and operand 3 the circles, which a failing step reserves.
constexpr Reservation kPackingReserves =
    FromOperand(FromOperand(Reserves(0), RESERVED_POINTS, 2, 2 * CIRCLE_CAPACITY), RESERVED_CIRCLES, 3,
                CIRCLE_CAPACITY);

// Equal circles touching in the Euclidean sense: in a model of the hyperbolic plane they would be neither equal
// nor touching.
constexpr StepRow kRows[] = {
    {.code = STEP_CIRCLES_IN_SQUARE,
     .operands = Operands(op::Count(0, 1, CIRCLE_CAPACITY), op::Count(1, 1, CIRCLE_CAPACITY), op::Value(2),
                          op::Value(3), op::Pen(4), op::Text(0)),
     .history = HT_CIRCLES_IN_SQUARE, .reserves = kPackingReserves, .execute = CirclesInSquare},
    {.code = STEP_CIRCLES_IN_TRIANGLE,
     .operands = Operands(op::Count(0, 1, kMostTriangleRows), op::Value(2), op::Value(3), op::Pen(4), op::Text(0)),
     .history = HT_CIRCLES_IN_TRIANGLE, .reserves = kPackingReserves, .execute = CirclesInTriangle},
};

}  // namespace

StepFamily EuclideanCirclePackingSteps() { return MakeStepFamily("circle packings", kRows); }
