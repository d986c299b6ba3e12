// Random whole figures of the plane windows and random points on segments and circles.
//
// A random figure draws its values on its first run only and leaves them where every later run finds them: the
// vertices in the point slots that the step claims (written before the slots are claimed; a replay clears the
// tables but not the slots' coordinates), the data of the figures built from sides and an angle in the step's
// reals, a random point's place in its position parameter. A replay therefore claims the same slots with the
// same coordinates, and a vertex dragged since stays where it was dragged.
//
// Euclidean figures are placed in the view the window shows (PlaneFigure::CurrentViewBox); hyperbolic ones are
// worked out in the unit disk and mapped to the half-plane where the figure lives there.
#include <algorithm>
#include <cmath>

#include "figure/RandomPolygonLine.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

// Euclidean radius of the random triangles about the origin, as a share of the view's half width; the disk
// radius of the hyperbolic ones.
constexpr Real kTriangleRadius = 0.705L;
constexpr Real kDiskFigureRadius = 0.618L;

Real Degrees(Real d) { return d * PI / 180; }

Point2 Polar(Real radius, Real radians) {
  Point2 p;
  PolarToPoint2(radius, radians, p);
  return p;
}

// What the generators share: the figure, its random source, its view and its model.
class Placement {
 public:
  explicit Placement(StepRun& run)
      : figure_(run.As<PlaneFigure>()),
        first_(figure_.Points().LastPoint() + 1),
        box_(figure_.CurrentViewBox()),
        model_(ModelOf(figure_.Geometry())) {}

  PlaneFigure& Figure() const { return figure_; }
  Real U(Real a, Real b) const { return figure_.Random().RandomReal(a, b); }
  Real U() const { return U(0, 1); }
  Point2 Centre() const { return box_.centre; }
  Real HalfWidth() const { return box_.half.x; }
  Real HalfHeight() const { return box_.half.y; }
  bool HalfPlane() const { return model_ == HyperbolicModel::HalfPlane; }

  // Slot k (from 0) of the step's new points: what the last run left there, or a new position.
  Point2 Slot(int k) const { return figure_.Plane(first_ + k); }
  void SetSlot(int k, Point2 p) const { figure_.SetPosition(first_ + k, AsPosition(p)); }

  // A disk point as a point of the figure's model.
  Point2 FromDisk(Point2 p) const {
    if (HalfPlane()) DiskToHalfPlane(p);
    return p;
  }
  // The disk point p carried with the disk's centre to the disk point c, in the figure's model.
  bool MovedFromDiskCentre(Point2 c, Point2& p) const {
    if (!MoveFromOrigin(model_, c, p, true)) return false;
    p = FromDisk(p);
    return true;
  }
  // The disk point p carried with the disk's centre to the model point c, in the figure's model.
  bool MovedFromModelCentre(Point2 c, Point2& p) const { return MoveFromOrigin(model_, c, p, false); }
  // A random centre near the middle of the model: in the disk near its centre, in the half-plane near (cx, 1).
  Point2 RandomModelCentre() const {
    const Point2 offset{U(-0.3L, 0.3L), U(-0.3L, 0.3L)};
    return HalfPlane() ? Point2{box_.centre.x + offset.x, 1 + offset.y} : offset;
  }

 private:
  PlaneFigure& figure_;
  int first_;
  PlaneFigure::ViewBox box_;
  HyperbolicModel model_;
};

// The n vertices now in the next free slots become a closed polygon in the pen of operands 3..5: its points in
// the group (a new one when newGroup is set, else the free points' group 0), its sides in order.
short ClaimPolygon(StepRun& run, int n, bool newGroup) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const short group = newGroup ? figure.NextGroup() : short{0};
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  if (!figure.AddPolygonWithSides(n, group, 1)) return ERR_TABLE_FULL;
  figure.NoteRandomStep();
  return 0;
}

// Places the n vertices on the first run (place returns false when they cannot be placed), then claims them.
template <typename Place>
short RandomPolygon(StepRun& run, int n, bool newGroup, Place place) {
  Placement at(run);
  if (run.FirstRun() && !place(at)) return ERR_NO_FIGURE;
  const short status = ClaimPolygon(run, n, newGroup);
  if (status == 0) run.Render();
  return status;
}

// Vertex i (1..3) of the random triangle in its own third of the turn, 2 degrees clear of its ends, on the circle
// of radius r about the origin (Euclidean: the view's; hyperbolic: the disk's, as a point of the model).
template <typename Place>
short RandomTriangleOn(StepRun& run, Real r, Place place) {
  return RandomPolygon(run, 3, false, [r, place](const Placement& at) {
    for (int i = 1; i <= 3; ++i) at.SetSlot(i - 1, place(at, Polar(r, Degrees(120 * i + 2 + 116 * at.U()))));
    return true;
  });
}

// The apex (vertex 1) and the two base vertices symmetric about the apex's diameter.
template <typename Place>
short RandomIsoscelesTriangleOn(StepRun& run, Real r, Place place) {
  return RandomPolygon(run, 3, true, [r, place](const Placement& at) {
    const Real a1 = 122 + 116 * at.U();
    const Real a2 = 242 + 116 * at.U();
    const Real angles[3] = {a1, a2, 2 * a1 - a2};
    for (int i = 0; i < 3; ++i) at.SetSlot(i, place(at, Polar(r, Degrees(angles[i]))));
    return true;
  });
}

// The view's points stay as they are; disk points become points of the figure's model.
Point2 InView(const Placement&, Point2 v) { return v; }
Point2 InModel(const Placement& at, Point2 v) { return at.FromDisk(v); }

short EuclideanRandomTriangle(StepRun& run) {
  return RandomTriangleOn(run, kTriangleRadius * Placement(run).HalfWidth(), InView);
}
short HyperbolicRandomTriangle(StepRun& run) { return RandomTriangleOn(run, kDiskFigureRadius, InModel); }
short EuclideanRandomIsoscelesTriangle(StepRun& run) {
  return RandomIsoscelesTriangleOn(run, kTriangleRadius * Placement(run).HalfWidth(), InView);
}
short HyperbolicRandomIsoscelesTriangle(StepRun& run) {
  return RandomIsoscelesTriangleOn(run, kDiskFigureRadius, InModel);
}

// Operand 0 the vertex count k; variant 1 a convex polygon stretched across, else one inscribed in a circle. The
// vertices are drawn about the origin in a circle of the radius, then placed about the centre the geometry draws
// (centreOf), each put in place by `place` (false when it cannot be).
template <typename CentreOf, typename Place>
short RandomPolygonOfK(StepRun& run, Real radius0, CentreOf centreOf, Place place) {
  const int k = run.Operand(0);
  const bool convex = run.step.variant == 1;
  const short status = RandomPolygon(run, k, !convex, [k, convex, radius0, centreOf, place](const Placement& at) {
    Real radius = radius0;
    Real sx = 1;
    Real sy = 1;
    if (convex) {
      radius *= 0.75L;
      sx = 1.4L + 0.5L * at.U();
      sy = 0.8L + 0.4L * at.U();
    }
    const Point2 centre = centreOf(at);
    const int d = 360 / k;
    for (int i = 1; i <= k; ++i) {
      Point2 v = Polar(0.6L * radius, Degrees(d * i + 2 + (d - 4) * at.U()));
      v = {v.x * sx, v.y * sy};
      if (!place(at, centre, v)) return false;
      at.SetSlot(i - 1, v);
    }
    return true;
  });
  if (status != 0) return status;
  RenderRandomPolygonLine(run, k, convex);
  return 0;
}

short EuclideanRandomPolygonOfK(StepRun& run) {
  const Placement view(run);
  return RandomPolygonOfK(
      run, std::min(view.HalfWidth(), view.HalfHeight()), [](const Placement& at) { return at.Centre(); },
      [](const Placement&, Point2 centre, Point2& v) {
        v = v + centre;
        return true;
      });
}
short HyperbolicRandomPolygonOfK(StepRun& run) {
  return RandomPolygonOfK(
      run, kDiskFigureRadius, [](const Placement& at) { return Point2{at.U(-0.3L, 0.3L), at.U(-0.3L, 0.3L)}; },
      [](const Placement& at, Point2 centre, Point2& v) { return at.MovedFromDiskCentre(centre, v); });
}

// A centre a little off the view's middle and a point on the circle about it; the centre of a hyperbolic one
// near the middle of the model, its point 0.3 to 0.6 (in the disk seen from the centre) away.
template <typename Place>
short RandomCircle(StepRun& run, Place place) {
  Placement at(run);
  PlaneFigure& figure = at.Figure();
  FigureObjectTables& objects = figure.Objects();
  if (run.FirstRun() && !place(at)) return ERR_NO_FIGURE;
  const int centre = figure.Points().LastPoint() + 1;
  figure.Points().AddLabelledPoints(2, 0, false, 0, 0);
  CircleRecord* circle = objects.circles.Append();
  InitCircleRecord(*circle, static_cast<short>(centre), static_cast<short>(centre + 1), 360, -1, -1);
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  circle->pen = figure.CurrentPen();
  objects.circleRadii[static_cast<std::size_t>(objects.circles.Last())] = figure.PointDistance(centre, centre + 1);
  return 0;
}

short EuclideanRandomCircle(StepRun& run) {
  return RandomCircle(run, [](const Placement& at) {
    const Point2 c = at.Centre();
    at.SetSlot(0, {c.x + at.U(0.1L, 0.2L) * at.HalfWidth(), c.y + at.U(0.1L, 0.2L) * at.HalfHeight()});
    const Real r = at.U(0.25L, 0.65L) * at.HalfWidth();
    at.SetSlot(1, c + Polar(r, at.U() * 2 * PI));
    return true;
  });
}

short HyperbolicRandomCircle(StepRun& run) {
  return RandomCircle(run, [](const Placement& at) {
    const Point2 centre{at.U(-0.3L, 0.3L), at.U(-0.3L, 0.3L)};
    Point2 on{at.U(0.3L, 0.6L), 0};
    if (!at.MovedFromDiskCentre(centre, on)) return false;
    at.SetSlot(0, at.FromDisk(centre));
    at.SetSlot(1, on);
    return true;
  });
}

// Operands A, B and the segment (81) or circle (82). The first run draws the point's position parameter (on a
// segment a multiple of 1/10000 from A to B, on a circle the share of its arc from its first point); later runs
// read it from the next free slot, where the point table keeps it.
short RandomPointOn(StepRun& run, bool circle) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const short a = run.Operand(0);
  const short b = run.Operand(1);
  const short object = run.Operand(2);
  Real parameter = figure.NextSlotParameter();
  if (run.FirstRun()) {
    parameter = circle ? figure.Random().RandomReal(0, 1) : std::floor(figure.Random().RandomReal(0, 1) * 10000) / 10000;
  }
  short status = 0;
  if (circle) {
    const Real swept = figure.Objects().circles[object].arcAngle;
    status = figure.PlacePointOnCircle(a, b, object, parameter * swept * PI / 180);
  } else {
    status = figure.PlacePointOnSegment(a, b, object, parameter);
  }
  if (status != 0) return status;
  const int p = figure.Points().LastPoint();
  PointDefinition& definition = figure.Points().Definition(p);
  InitPointDefinition(definition, -1, circle ? short{-1} : object, circle ? object : short{-1}, a, b);
  definition.parameter = parameter;
  figure.NoteRandomStep();
  run.Render();
  return 0;
}

short RandomPointOnSegment(StepRun& run) { return RandomPointOn(run, false); }
short RandomPointOnCircle(StepRun& run) { return RandomPointOn(run, true); }

// Euclidean quadrilaterals from two sides and the angle between them (reals 0, 2 and 1, radians), the first
// vertex at the view's centre less the offset in reals 3 and 4 on the first run, where it stood and with the
// first side in the direction it had on later runs. The kite's third vertex is the first one reflected in the
// diagonal from the second to the fourth; the parallelogram's completes the two sides.
void PlaceSasQuadrilateral(const Placement& at, const Real* r, bool kite, bool firstRun) {
  Point2 v1{at.Centre().x - r[3], at.Centre().y - r[4]};
  Point2 u{r[0], 0};
  if (!firstRun) {
    v1 = at.Slot(0);
    Point2 side = at.Slot(1) - v1;
    if (SetLength2(side, r[0])) u = side;
  }
  Point2 w = u;
  Rotate2(w, r[1]);
  SetLength2(w, r[2]);
  const Point2 v2 = v1 + u;
  const Point2 v4 = v1 + w;
  Point2 v3 = v2 + w;
  if (kite) {
    const Point2 d = u - w;
    const Real t = 2 * Cross2(u, w) / Dot2(d, d);
    v3 = v1 + t * Point2{-d.y, d.x};
  }
  const Point2 vertices[4] = {v1, v2, v3, v4};
  for (int k = 0; k < 4; ++k) at.SetSlot(k, vertices[k]);
}

// The sides and the angle drawn on the first run: the offset, the first side the view's half width, the angle
// 0.5 to 2.5 radians, the second side as the member draws it.
template <typename SecondSide>
short RandomSasQuadrilateral(StepRun& run, bool kite, SecondSide second) {
  Placement at(run);
  Real* r = run.step.reals;
  if (run.FirstRun()) {
    r[3] = at.U() * 0.4L * at.HalfWidth();
    r[4] = at.U() * 0.4L * at.HalfHeight();
    r[0] = at.HalfWidth();
    r[1] = 0.5L + 2 * at.U();
    r[2] = second(at, r[0]);
  }
  PlaceSasQuadrilateral(at, r, kite, run.FirstRun());
  const short status = ClaimPolygon(run, 4, true);
  if (status == 0) run.Render();
  return status;
}

short EuclideanRandomParallelogram(StepRun& run) {
  return RandomSasQuadrilateral(run, false,
                                [](const Placement& at, Real) { return (0.3L + 0.7L * at.U()) * at.HalfHeight(); });
}

short EuclideanRandomKite(StepRun& run) {
  return RandomSasQuadrilateral(run, true, [](const Placement& at, Real) { return at.U() * at.HalfWidth() + 0.3L; });
}

short EuclideanRandomRhombus(StepRun& run) {
  return RandomSasQuadrilateral(run, false, [](const Placement&, Real first) { return first; });
}

// The right angle at the third vertex: reals 0..2 hold that angle, the hypotenuse and the angle at the second
// vertex. The vertices lie on the circle over the hypotenuse; the first run puts its centre at the origin and
// the first vertex at the angle of 1 radian, later runs keep the first vertex and the hypotenuse's direction.
short EuclideanRandomRightTriangle(StepRun& run) {
  Placement at(run);
  Real* r = run.step.reals;
  if (run.FirstRun()) {
    r[0] = PI / 2;
    r[1] = 0.7L * at.HalfWidth();
    r[2] = 0.2L + 1.2L * at.U();
  }
  const Real a = r[0];
  const Real gamma = PI - a - r[2];
  if (a < 1e-16L || r[2] < 1e-16L || gamma < 1e-16L) return ERR_NOT_EVALUATED;
  const Real radius = r[1] * 0.5L / std::sin(gamma);
  Point2 v = Polar(radius, 1);
  Point2 centre{0, 0};
  if (!run.FirstRun()) {
    const Point2 v1 = at.Slot(0);
    Point2 chord = v1 - at.Slot(1);
    Rotate2(chord, PI / 2 - a);
    if (SetLength2(chord, radius)) {
      v = chord;
      centre = v1 - v;
    }
  }
  Point2 v2 = v;
  Rotate2(v2, 2 * a);
  Point2 v3 = v;
  Rotate2(v3, 2 * a + 2 * gamma);
  at.SetSlot(0, centre + v);
  at.SetSlot(1, centre + v2);
  at.SetSlot(2, centre + v3);
  const short status = ClaimPolygon(run, 3, true);
  if (status == 0) run.Render();
  return status;
}

short HyperbolicRandomRightTriangle(StepRun& run) {
  return RandomPolygon(run, 3, true, [](const Placement& at) {
    const Point2 right = at.RandomModelCentre();
    Point2 v1{at.U(0.4L, 0.7L), 0};
    Point2 v2{0, at.U(0.4L, 0.7L)};
    if (!at.MovedFromModelCentre(right, v1) || !at.MovedFromModelCentre(right, v2)) return false;
    at.SetSlot(0, v1);
    at.SetSlot(1, v2);
    at.SetSlot(2, right);
    return true;
  });
}

short HyperbolicRandomKite(StepRun& run) {
  return RandomPolygon(run, 4, true, [](const Placement& at) {
    const Point2 centre = at.RandomModelCentre();
    Point2 v[4] = {{at.U(-0.7L, -0.2L), 0}, {0, at.U(-0.6L, -0.3L)}, {at.U(0.2L, 0.7L), 0}, {0, 0}};
    v[3].y = -v[1].y;
    for (int k = 0; k < 4; ++k) {
      if (!at.MovedFromModelCentre(centre, v[k])) return false;
      at.SetSlot(k, v[k]);
    }
    return true;
  });
}

short HyperbolicRandomRhombus(StepRun& run) {
  return RandomPolygon(run, 4, true, [](const Placement& at) {
    const Real a = at.U(-0.6L, -0.3L);
    const Real b = at.U(-0.6L, -0.3L);
    const Point2 centre{at.U(-0.3L, 0.3L), at.U(-0.3L, 0.3L)};
    Point2 v[4] = {{a, 0}, {0, b}, {-a, 0}, {0, -b}};
    for (int k = 0; k < 4; ++k) {
      if (!at.MovedFromDiskCentre(centre, v[k])) return false;
      at.SetSlot(k, v[k]);
    }
    return true;
  });
}

// Where the line through p in direction d leaves the rectangle, behind p and ahead of it.
void LineThroughBox(Point2 p, Point2 d, Point2 low, Point2 high, Point2& behind, Point2& ahead) {
  Real enter = -1e300L;
  Real leave = 1e300L;
  const Real from[2] = {p.x, p.y};
  const Real along[2] = {d.x, d.y};
  const Real lo[2] = {low.x, low.y};
  const Real hi[2] = {high.x, high.y};
  for (int k = 0; k < 2; ++k) {
    if (std::fabs(along[k]) < 1e-300L) continue;  // parallel to these sides: p lies between them
    Real t0 = (lo[k] - from[k]) / along[k];
    Real t1 = (hi[k] - from[k]) / along[k];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  behind = p + enter * d;
  ahead = p + leave * d;
}

// Two parallel sides in a random direction, the lower one through a point below the view's centre and cut by a
// box of 0.6 to 0.7 of the view's half sizes each way, the upper one above it cut by one of 0.8 to 0.9; so the
// two sides have different random lengths.
short EuclideanRandomTrapezoid(StepRun& run) {
  return RandomPolygon(run, 4, true, [](const Placement& at) {
    const Point2 c = at.Centre();
    const Real hw = at.HalfWidth();
    const Real hh = at.HalfHeight();
    const Point2 d = Polar(1, at.U() * 2 * PI);
    const Point2 lower{c.x, c.y - (0.3L + 0.2L * at.U()) * hh};
    Point2 low{c.x - at.U(0.6L, 0.7L) * hw, c.y - at.U(0.6L, 0.7L) * hh};
    Point2 high{c.x + at.U(0.6L, 0.7L) * hw, c.y + at.U(0.6L, 0.7L) * hh};
    Point2 v[4];
    LineThroughBox(lower, d, low, high, v[0], v[1]);
    const Point2 upper{c.x, c.y + (0.3L + 0.2L * at.U()) * hh};
    low = {c.x - at.U(0.8L, 0.9L) * hw, c.y - at.U(0.8L, 0.9L) * hh};
    high = {c.x + at.U(0.8L, 0.9L) * hw, c.y + at.U(0.8L, 0.9L) * hh};
    LineThroughBox(upper, d, low, high, v[3], v[2]);
    for (int k = 0; k < 4; ++k) at.SetSlot(k, v[k]);
    return true;
  });
}

// A base 1.3 view half widths long below the centre and a shorter or longer top side, symmetric about the
// base's perpendicular bisector.
short EuclideanRandomIsoscelesTrapezoid(StepRun& run) {
  return RandomPolygon(run, 4, true, [](const Placement& at) {
    const Point2 c = at.Centre();
    const Real hw = at.HalfWidth();
    const Real hh = at.HalfHeight();
    const Real x1 = c.x - (0.2L + 0.5L * at.U()) * hw;
    const Real y1 = c.y - 0.4L * at.U() * hh;
    const Real x2 = x1 + 1.3L * hw;
    const Real x4 = c.x + (0.1L - at.U()) * hw;
    const Real top = c.y + (0.5L + 0.3L * at.U()) * hh;
    at.SetSlot(0, {x1, y1});
    at.SetSlot(1, {x2, y1});
    at.SetSlot(2, {x1 + x2 - x4, top});
    at.SetSlot(3, {x4, top});
    return true;
  });
}

// Two vertices at random angles in the upper half of the turn and their opposites: the diagonals are diameters
// of one circle about the origin.
short EuclideanRandomRectangle(StepRun& run) {
  return RandomPolygon(run, 4, true, [](const Placement& at) {
    const Real r = kTriangleRadius * at.HalfWidth();
    for (int i = 1; i <= 2; ++i) {
      const Point2 v = Polar(r, Degrees(70 * i + 2 + 58 * at.U()));
      at.SetSlot(i - 1, v);
      at.SetSlot(i + 1, Point2{-v.x, -v.y});
    }
    return true;
  });
}

using shared_rows::kPenOnly;
constexpr Reservation kQuadrilateral = shared_rows::kQuadrilateralSides;

constexpr StepRow kShared[] = {
    {.code = STEP_RANDOM_POINT_ON_SEGMENT, .operands = Operands(op::Point(0), op::Point(1), op::Segment(2)),
     .history = HT_RANDOM_POINT_ON_SEGMENT, .reserves = Reserves(1), .execute = RandomPointOnSegment},
    {.code = STEP_RANDOM_POINT_ON_CIRCLE, .operands = Operands(op::Point(0), op::Point(1), op::Circle(2)),
     .history = HT_RANDOM_POINT_ON_CIRCLE, .reserves = Reserves(1), .execute = RandomPointOnCircle},
};

// Where a random figure goes differs between the geometries (the view's middle, the disk's): each geometry's family
// binds the shared rows to its own executors.
constexpr StepRow kEuclidean[] = {
    Bound(shared_rows::kRandomCircle, EuclideanRandomCircle),
    Bound(shared_rows::kRandomTriangle, EuclideanRandomTriangle),
    Bound(shared_rows::kRandomIsoscelesTriangle, EuclideanRandomIsoscelesTriangle),
    Bound(shared_rows::kRandomPolygon, EuclideanRandomPolygonOfK),
    Bound(shared_rows::kRandomRightTriangle, EuclideanRandomRightTriangle),
    Bound(shared_rows::kRandomKite, EuclideanRandomKite),
    Bound(shared_rows::kRandomRhombus, EuclideanRandomRhombus),
    {.code = STEP_RANDOM_TRAPEZOID, .operands = kPenOnly, .history = HT_RANDOM_TRAPEZOID,
     .reserves = kQuadrilateral, .execute = EuclideanRandomTrapezoid},
    {.code = STEP_RANDOM_PARALLELOGRAM, .operands = kPenOnly, .history = HT_RANDOM_PARALLELOGRAM,
     .reserves = kQuadrilateral, .execute = EuclideanRandomParallelogram},
    {.code = STEP_RANDOM_ISOSCELES_TRAPEZOID, .operands = kPenOnly, .history = HT_RANDOM_ISOSCELES_TRAPEZOID,
     .reserves = kQuadrilateral, .execute = EuclideanRandomIsoscelesTrapezoid},
    {.code = STEP_RANDOM_RECTANGLE, .operands = kPenOnly, .history = HT_RANDOM_RECTANGLE,
     .reserves = kQuadrilateral, .execute = EuclideanRandomRectangle},
};

constexpr StepRow kHyperbolic[] = {
    Bound(shared_rows::kRandomCircle, HyperbolicRandomCircle),
    Bound(shared_rows::kRandomTriangle, HyperbolicRandomTriangle),
    Bound(shared_rows::kRandomIsoscelesTriangle, HyperbolicRandomIsoscelesTriangle),
    Bound(shared_rows::kRandomPolygon, HyperbolicRandomPolygonOfK),
    Bound(shared_rows::kRandomRightTriangle, HyperbolicRandomRightTriangle),
    Bound(shared_rows::kRandomKite, HyperbolicRandomKite),
    Bound(shared_rows::kRandomRhombus, HyperbolicRandomRhombus),
};

}  // namespace

StepFamily RandomFigureSteps() { return MakeStepFamily("random figures", kShared); }
StepFamily EuclideanRandomFigureSteps() { return MakeStepFamily("random figures (Euclidean)", kEuclidean); }
StepFamily HyperbolicRandomFigureSteps() { return MakeStepFamily("random figures (hyperbolic)", kHyperbolic); }
