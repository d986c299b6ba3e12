// Figures built from typed measures in the plane windows: the regular and star polygon of a given side (in a
// model of the hyperbolic plane of a given side or interior angle) (55), the segment of given length and
// direction (64) and the lattice grid of points (66).
//
// Each places its figure at a random spot on its first run. The polygon keeps its vertices in their slots from
// then on (a replay claims the same slots with the same coordinates, a dragged vertex stays where it was
// dragged); the segment and the grid recompute every point but the first from it on every run, so they follow
// their first point.
#include <algorithm>
#include <cmath>
#include <vector>

#include "figure/HistoryNotation.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/HyperbolicTriangles.h"
#include "kernel/LinesCross2.h"
#include "kernel/RegularPolygons.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

constexpr Real kDegrees = PI / 180;
// A measure that must be positive is at least this.
constexpr Real kPositive = 1e-16L;
// The angle sum a hyperbolic polygon must stay below a Euclidean one by.
constexpr Real kAngleMargin = 1e-13L;
using shared_rows::kMostPolygonVertices;
// A grid row or column is one segment, which holds at most 50 points.
constexpr int kMostGridLine = SEGMENT_POINT_SLOTS - 1;

// Hyperbolic polygons: operand 1 says which measure is typed.
constexpr short kSideGiven = 1;
constexpr short kAngleGiven = 2;
// The line of a hyperbolic polygon of a typed angle, beside the shared templates of the side.
constexpr auto kByAngleLine = CompileHistoryTemplate<"{new} = {181 pravilan mnogokut}({n}, {208 kut} {t2}) {pen 3}">();

// The step's first point slot (the point after the last one).
int FirstSlot(const BaseFigure& figure) { return figure.Points().LastPoint() + 1; }

// A typed measure that must be positive: 1 when it is no number, 14 when it is below the tolerance.
short PositiveMeasure(const StepRun& run, int piece, Real& value) {
  if (!run.Number(piece, value)) return ERR_NOT_EVALUATED;
  return value < kPositive ? ERR_NOT_POSITIVE : short{0};
}

// The vertices of a hyperbolic regular k-gon of side a and interior angle alpha: the first near the middle of
// the disk, the second a quarter turn from it about the disk's centre at twice its distance and then moved to
// the distance a along that ray, the others walked on from the two. False when the first vertex is the disk's
// centre (the ray has no direction).
bool PlaceHyperbolicPolygon(PlaneFigure& figure, Real a, Real alpha, std::vector<Point2>& v) {
  const HyperbolicModel model = ModelOf(figure.Geometry());
  RandomRealSource& random = figure.Random();
  v[0] = {random.RandomReal(-0.3L, 0.3L), random.RandomReal(-0.3L, 0.3L)};
  v[1] = {-2 * v[0].y, 2 * v[0].x};
  if (model == HyperbolicModel::HalfPlane) {
    DiskToHalfPlane(v[0]);
    DiskToHalfPlane(v[1]);
  }
  if (!PointAtHyperbolicDistance(model, v[0], v[1], a)) return false;
  WalkRegularPolygonHyperbolic(model, v.data(), static_cast<int>(v.size()), alpha);
  return true;
}

// The Euclidean regular polygon {k/s} of side a: the first vertex near the middle of the view, the first side
// in the direction that puts the polygon's centre in view, the others walked on. False when the side is too
// short to give the first side a direction.
bool PlaceEuclideanPolygon(PlaneFigure& figure, Real a, int s, std::vector<Point2>& v) {
  const PlaneFigure::ViewBox box = figure.CurrentViewBox();
  RandomRealSource& random = figure.Random();
  const int k = static_cast<int>(v.size());
  v[0] = {box.centre.x + random.RandomReal(-0.2L, 0.2L) * box.half.x,
          box.centre.y + random.RandomReal(-0.2L, 0.2L) * box.half.y};
  const Real theta = s * 3 * PI / k + PI / 2;
  v[1] = v[0] + a * Point2{std::cos(theta), std::sin(theta)};
  if (!PointAtDistanceToward2(v[0], v[1], a)) return false;
  std::vector<Point2> walk = v;
  RegularPolygonVertices2(walk.data(), static_cast<short>(k), static_cast<short>(s), a, false);
  // The walk gives the vertices in the order of the star's sides, s places on round the circle each time and
  // one place further whenever a closed part of a compound star is done. They are kept in their order round the
  // circle, so that joining vertex i to vertex i + s draws the star.
  int place = 0;
  int partStart = 0;
  for (int i = 0; i < k; ++i) {
    v[static_cast<std::size_t>(place)] = walk[static_cast<std::size_t>(i)];
    place = (place + s) % k;
    if (place == partStart) place = ++partStart;
  }
  return true;
}

// The k vertices the first run placed, from the step's first slot on, become the polygon with its sides (vertex i
// joined to vertex i + s); the line is rendered from the template with the count and the step patched in.
short ClaimRegularPolygon(StepRun& run, int k, int s, HistoryTemplate line) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  figure.AddPolygonWithSides(k, figure.NextGroup(), s);
  figure.NoteRandomStep();
  if (run.line == nullptr) return 0;
  PatchedTemplate tpl(line);
  tpl.SetArgument(HT_CODE_RECENT_LABELS, 0, static_cast<short>(k));
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(k));
  tpl.SetArgument(HT_CODE_NUMBER, 1, static_cast<short>(s));
  run.Render(tpl.View());
  return 0;
}

// Puts the placed vertices into the step's slots.
void SetVertexSlots(PlaneFigure& figure, const std::vector<Point2>& v) {
  const int first = FirstSlot(figure);
  for (std::size_t i = 0; i < v.size(); ++i) figure.SetPosition(first + static_cast<int>(i), AsPosition(v[i]));
}

// Operand 0 the vertex count k; the variant byte a star polygon whose step is operand 1 (1..k-1, else 6); text
// piece 0 the side.
short EuclideanRegularPolygon(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const int k = run.Operand(0);
  const int s = run.step.variant != 0 ? run.Operand(1) : 1;
  if (s < 1 || s >= k) return ERR_CONTRADICTORY_DATA;
  Real side = 0;
  if (const short status = PositiveMeasure(run, 0, side)) return status;
  if (run.FirstRun()) {
    std::vector<Point2> v(static_cast<std::size_t>(k));
    if (!PlaceEuclideanPolygon(figure, side, s, v)) return ERR_COINCIDENT_POINTS;
    SetVertexSlots(figure, v);
  }
  return ClaimRegularPolygon(run, k, s, GetHistoryTemplate(run.step.variant != 0 ? HT_STAR_POLYGON : HT_REGULAR_POLYGON));
}

// Operand 0 the vertex count k, operand 1 what is typed: 1 the side (text piece 0), 2 the interior angle in
// degrees (text piece 1), which must leave the angle sum below that of a Euclidean k-gon (else 6).
short HyperbolicRegularPolygon(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const int k = run.Operand(0);
  const bool byAngle = run.Operand(1) == kAngleGiven;
  Real side = 0;
  Real alpha = 0;
  if (byAngle) {
    Real degrees = 0;
    if (const short status = PositiveMeasure(run, 1, degrees)) return status;
    if (kAngleMargin + 360 > k * (180 - degrees)) return ERR_CONTRADICTORY_DATA;
    alpha = degrees * kDegrees;
    side = 2 * std::acosh(std::cos(PI / k) / std::sin(alpha / 2));
  } else {
    if (const short status = PositiveMeasure(run, 0, side)) return status;
    alpha = 2 * std::asin(std::cos(PI / k) / std::cosh(side / 2));
  }
  if (run.FirstRun()) {
    std::vector<Point2> v(static_cast<std::size_t>(k));
    if (!PlaceHyperbolicPolygon(figure, side, alpha, v)) return ERR_COINCIDENT_POINTS;
    SetVertexSlots(figure, v);
  }
  return ClaimRegularPolygon(run, k, 1, byAngle ? kByAngleLine.View() : GetHistoryTemplate(HT_REGULAR_POLYGON_HYPERBOLIC));
}

// Text piece 0 the length, piece 1 the direction in degrees; either not a number, or a length below the
// tolerance, gives 1. The start lies within a tenth of the view's centre on the first run and stays where it
// is on a replay; the end is worked out from it every time.
short SegmentLengthDirection(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  Real length = 0;
  Real degrees = 0;
  if (!run.Number(0, length) || !run.Number(1, degrees) || length < kPositive) return ERR_NOT_EVALUATED;
  const int first = FirstSlot(figure);
  if (run.FirstRun()) {
    const Point2 c = figure.CurrentViewBox().centre;
    RandomRealSource& random = figure.Random();
    const Real dx = 0.1L * (1 - 2 * random.RandomReal(0, 1));
    const Real dy = 0.1L * (1 - 2 * random.RandomReal(0, 1));
    figure.SetPosition(first, AsPosition(Point2{c.x + dx, c.y + dy}));
  }
  Point2 step;
  PolarToPoint2(length, degrees * kDegrees, step);
  figure.SetPosition(first + 1, AsPosition(figure.Plane(first) + step));
  figure.Points().AddLabelledPoints(2, figure.NextGroup(), false, 0, 0);
  FigureObjectTables& objects = figure.Objects();
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  const PenSpec& pen = figure.CurrentPen();
  InitSegmentRecord(*objects.segments.Append(), static_cast<short>(first), static_cast<short>(first + 1), pen.color,
                    pen.width, pen.style);
  figure.SetSegmentCurve(objects.segments.Last(), first, first + 1);
  return 0;
}

// Operand 0 the points per row c, operand 1 the rows r (each 2..50); text pieces 0..2 the width, height and
// angle (degrees); the variant byte draws the grid lines.
short Grid(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const int c = run.Operand(0);
  const int r = run.Operand(1);
  if (c < 2 || c > kMostGridLine || r < 2 || r > kMostGridLine) return ERR_OUT_OF_RANGE;
  Real width = 0;
  Real height = 0;
  Real degrees = 0;
  if (!run.Number(0, width) || !run.Number(1, height) || !run.Number(2, degrees)) return ERR_NOT_EVALUATED;
  if (width < kPositive || height < kPositive) return ERR_NOT_EVALUATED;
  const bool lines = run.step.variant != 0;
  const int first = FirstSlot(figure);
  if (run.FirstRun()) {
    const PlaneFigure::ViewBox box = figure.CurrentViewBox();
    RandomRealSource& random = figure.Random();
    const Real x = box.centre.x - random.RandomReal(0, 1) * box.half.x;
    const Real y = box.centre.y - random.RandomReal(0, 1) * box.half.y;
    figure.SetPosition(first, AsPosition(Point2{x, y}));
  }
  const Real beta = degrees * kDegrees;
  const Point2 across = (width / (c - 1)) * Point2{std::cos(beta), std::sin(beta)};
  const Point2 up = (height / (r - 1)) * Point2{-std::sin(beta), std::cos(beta)};
  const Point2 origin = figure.Plane(first);
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j < c; ++j) {
      if (i > 0 || j > 0) figure.SetPosition(first + i * c + j, AsPosition(origin + j * across + i * up));
    }
  }
  figure.Points().AddLabelledPoints(c * r, figure.NextGroup(), false, 0, 0);
  if (lines) {
    FigureObjectTables& objects = figure.Objects();
    figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
    const PenSpec& pen = figure.CurrentPen();
    // A row's line holds the row's points from left to right, a column's the column's from the bottom up.
    auto addLine = [&](int from, int stride, int n) {
      SegmentRecord* line = objects.segments.Append();
      InitSegmentRecord(*line, static_cast<short>(from), static_cast<short>(from + (n - 1) * stride), pen.color,
                        pen.width, pen.style);
      line->count = static_cast<short>(n);
      for (int m = 0; m < n; ++m) line->points[m + 1] = static_cast<short>(from + m * stride);
      figure.SetSegmentCurve(objects.segments.Last(), from, from + (n - 1) * stride);
    };
    for (int i = 0; i < r; ++i) addLine(first + i * c, 1, c);
    for (int j = 0; j < c; ++j) addLine(first + j, c, r);
  }
  if (run.line == nullptr) return 0;
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(first));
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(c));
  tpl.SetArgument(HT_CODE_NUMBER, 1, static_cast<short>(r));
  run.Render(tpl.View());
  return 0;
}

// The grid's share, a product no count of the row can say: c r points and c + r lines, each count at most a
// line's points.
StepShare GridShare(const ConstructionStep& step) {
  const int c = std::clamp<int>(step.operands[0], 0, kMostGridLine);
  const int r = std::clamp<int>(step.operands[1], 0, kMostGridLine);
  StepShare share;
  share.counts[RESERVED_POINTS] = c * r;
  share.counts[RESERVED_SEGMENTS] = c + r;
  return share;
}

// The segment and the grid are laid out with Euclidean lengths and angles: they are steps of the Euclidean plane
// only (in a model of the hyperbolic plane their points would not be at the typed distances, and could fall
// outside the model).
constexpr StepRow kEuclideanRows[] = {
    {.code = STEP_REGULAR_POLYGON,
     .operands = Operands(op::Count(0, 3, kMostPolygonVertices), op::Value(1), op::Text(0), op::Pen(3)),
     .history = HT_REGULAR_POLYGON, .reserves = shared_rows::kPolygonSides, .execute = EuclideanRegularPolygon},
    {.code = STEP_SEGMENT_LENGTH_DIRECTION, .operands = Operands(op::Text(0), op::Text(1), op::Pen(3)),
     .history = HT_SEGMENT_LENGTH_DIRECTION, .reserves = Reserves(2, 1), .execute = SegmentLengthDirection},
    {.code = STEP_GRID,
     .operands = Operands(op::Value(0), op::Value(1), op::Text(0), op::Text(1), op::Text(2), op::Pen(3)),
     .history = HT_GRID, .reserves = ReservesBy(GridShare), .execute = Grid},
};

constexpr StepRow kHyperbolicRows[] = {
    {.code = STEP_REGULAR_POLYGON,
     .operands = Operands(op::Count(0, 3, kMostPolygonVertices), op::Count(1, kSideGiven, kAngleGiven), op::Text(0),
                          op::Text(1), op::Pen(3)),
     .history = HT_REGULAR_POLYGON_HYPERBOLIC, .reserves = shared_rows::kPolygonSides, .execute = HyperbolicRegularPolygon},
};

}  // namespace

StepFamily EuclideanRegularFigureSteps() { return MakeStepFamily("regular figures", kEuclideanRows); }
StepFamily HyperbolicRegularPolygonSteps() { return MakeStepFamily("hyperbolic regular polygons", kHyperbolicRows); }
