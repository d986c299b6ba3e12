// Triangles and quadrilaterals from typed measures in the hyperbolic models, in place of the shared builders
// (figure/steps/PolygonsFromData.cpp): three angles (50), angle-side-angle (51), side-angle-side (52), three sides
// (53), hypotenuse and leg (67), and from two sides with the angle between them the parallelogram (56), the kite
// (58) and the isosceles trapezoid (63). Text pieces 0..2 hold the measures (angles in degrees), operands 3..5
// the pen; the new vertices become a polygon of a new group.
//
// Every figure hangs on its vertex W, the second new point, and on the direction from W to the first new point.
// The first run puts W at random near the middle of the disk and the first point straight outward from it (twice
// W in the disk); every later run finds both in their slots, so a dragged W, or a first vertex dragged round W,
// is kept when the measures are edited. From W the first vertex lies at the side a along that direction and the
// third at the side c turned counter-clockwise by the angle at W; the quadrilaterals add a fourth vertex.
#include <algorithm>
#include <cmath>
#include <vector>

#include "figure/PolygonDataInput.h"
#include "figure/StepCodes.h"
#include "figure/StepFamilies.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"

namespace {

constexpr Real kTiny = 1e-16L;
// Angle sums of hyperbolic triangles are compared with pi within this margin.
constexpr Real kAngleSumMargin = 1e-13L;
// The first run puts W this far (at most, along each axis) from the centre of the disk.
constexpr Real kPlacementSpread = 0.3L;
// A vertex that a replay would move by less than this (relative to its size) stays where it is.
constexpr Real kRounding = 1e-13L;

Real Radians(Real degrees) { return degrees * PI / 180; }

// The disk radius of the point at hyperbolic distance d from the centre.
Real DiskRadius(Real d) { return std::tanh(d / 2); }

// The side whose hyperbolic cosine the law of cosines gives; nothing (false) for a value below 1, where the
// angles admit no triangle.
bool SideOfCosh(Real cosh, Real& side) {
  if (!std::isfinite(cosh) || cosh < 1) return false;
  side = std::acosh(cosh);
  return true;
}

// The side opposite the angle `opposite` of a triangle with the three angles (the law of cosines for angles).
bool SideOppositeAngle(Real opposite, Real left, Real right, Real& side) {
  return SideOfCosh((std::cos(left) * std::cos(right) + std::cos(opposite)) / (std::sin(left) * std::sin(right)),
                    side);
}

// Where a figure hangs: its vertex W and, seen with W moved to the centre of the disk, the unit direction to the
// first new point.
class Anchor {
 public:
  explicit Anchor(StepRun& run)
      : figure_(run.As<PlaneFigure>()), model_(ModelOf(figure_.Geometry())), firstRun_(run.FirstRun()) {
    first_ = figure_.Points().LastPoint() + 1;
    if (firstRun_) {
      RandomRealSource& random = figure_.Random();
      Point2 w{random.RandomReal(-kPlacementSpread, kPlacementSpread),
               random.RandomReal(-kPlacementSpread, kPlacementSpread)};
      Point2 outward{2 * w.x, 2 * w.y};
      if (model_ == HyperbolicModel::HalfPlane) {
        DiskToHalfPlane(w);
        DiskToHalfPlane(outward);
      }
      Store(0, outward);
      Store(1, w);
    }
    w_ = figure_.Plane(first_ + 1);
    direction_ = figure_.Plane(first_);
    // A first vertex on W (or W at the centre on the first run) leaves the direction along the x axis.
    if (!MoveToOrigin(model_, w_, direction_, false) || !Normalize2(direction_)) direction_ = {1, 0};
  }

  HyperbolicModel Model() const { return model_; }
  Point2 W() const { return w_; }
  // The point at the hyperbolic distance from W in the direction turned counter-clockwise by the angle; false
  // when it cannot be placed in the model.
  bool At(Real distance, Real angle, Point2& out) const {
    Point2 p = direction_;
    Rotate2(p, angle);
    p = p * DiskRadius(distance);
    if (!MoveFromOrigin(model_, w_, p, false)) return false;
    out = p;
    return true;
  }
  // New point k (0 the first) of the step.
  Point2 Slot(int k) const { return figure_.Plane(first_ + k); }
  // A replay leaves a vertex that would move by no more than rounding where it is, so that replaying or reopening
  // a figure keeps its coordinates bit for bit (they are recomputed from the vertices a run left behind).
  void Store(int k, Point2 p) const {
    const Point2 was = Slot(k);
    if (!firstRun_ && Distance2(was, p) <= kRounding * (1 + std::fabs(p.x) + std::fabs(p.y))) return;
    figure_.SetPosition(first_ + k, AsPosition(p));
  }

 private:
  PlaneFigure& figure_;
  HyperbolicModel model_;
  bool firstRun_;
  int first_ = 0;
  Point2 w_;
  Point2 direction_{1, 0};
};

// The triangle with W as its second vertex: the side a from W to the first vertex, the side c from W to the third,
// the angle between them at W.
short LayTriangle(const Anchor& anchor, Real a, Real angleAtW, Real c) {
  Point2 first;
  Point2 third;
  if (!anchor.At(a, 0, first) || !anchor.At(c, angleAtW, third)) return ERR_NO_FIGURE;
  anchor.Store(0, first);
  anchor.Store(2, third);
  return 0;
}

// The triangle of the three angles (radians): beta at W, gamma at the first vertex, alpha at the third.
short LayTriangleFromAngles(const Anchor& anchor, Real alpha, Real beta, Real gamma) {
  if (kAngleSumMargin + alpha + beta + gamma > PI) return ERR_NO_FIGURE;
  Real a = 0;
  Real c = 0;
  if (!SideOppositeAngle(alpha, beta, gamma, a) || !SideOppositeAngle(gamma, alpha, beta, c)) return ERR_NO_FIGURE;
  return LayTriangle(anchor, a, beta, c);
}

// p reflected in the line through `pivot` whose normal, seen with the pivot at the centre of the disk, is the unit
// vector n.
bool ReflectAbout(HyperbolicModel model, Point2 pivot, Point2 n, Point2& p) {
  if (!MoveToOrigin(model, pivot, p, false)) return false;
  p = p - n * (2 * Dot2(p, n));
  return MoveFromOrigin(model, pivot, p, false);
}

// The fourth vertex of the quadrilateral whose first three vertices (the sides a from W and c from W) are in their
// slots.
short LayFourthVertex(const Anchor& anchor, StepCode code) {
  const HyperbolicModel model = anchor.Model();
  const Point2 first = anchor.Slot(0);
  const Point2 w = anchor.W();
  const Point2 third = anchor.Slot(2);
  Point2 fourth = w;
  if (code == STEP_KITE_SAS) {
    // W reflected in the diagonal from the first vertex to the third: the sides run a, c, c, a.
    Point2 n = third;
    if (!MoveToOrigin(model, first, n, false) || !Normalize2(n)) return ERR_NO_FIGURE;
    if (!ReflectAbout(model, first, {-n.y, n.x}, fourth)) return ERR_NO_FIGURE;
  } else if (code == STEP_PARALLELOGRAM_SAS) {
    // W turned a half turn about the midpoint of the diagonal from the first vertex to the third: opposite sides
    // and opposite angles equal.
    Point2 middle;
    HyperbolicPointAtRatio(model, first, third, 0.5L, middle);
    HyperbolicRotate(model, middle, w, PI, fourth);
  } else {
    // The third vertex reflected in the perpendicular bisector of the base from W to the first vertex: legs c
    // with equal base angles. The legs must not meet before the top side.
    Point2 middle;
    HyperbolicPointAtRatio(model, w, first, 0.5L, middle);
    Point2 n = w;
    Point2 top = third;
    if (!MoveToOrigin(model, middle, n, false) || !Normalize2(n)) return ERR_NO_FIGURE;
    if (!MoveToOrigin(model, middle, top, false) || Dot2(top, n) < kTiny) return ERR_NO_FIGURE;
    fourth = third;
    if (!ReflectAbout(model, middle, n, fourth)) return ERR_NO_FIGURE;
  }
  if (!std::isfinite(fourth.x) || !std::isfinite(fourth.y)) return ERR_NO_FIGURE;
  anchor.Store(3, fourth);
  return 0;
}

// Steps 50 to 53 and 67: reals 0..2 the typed measures.
short HyperbolicTriangleFromData(StepRun& run) {
  ConstructionStep& step = run.step;
  Real* r = step.reals;
  const bool rightTriangle = step.code == STEP_TRIANGLE_HL;
  if (const short refused = ReadTriangleMeasures(run); refused != 0) return refused;
  if (rightTriangle && !RightTriangleLegHyperbolic(r[0], r[2], r[1])) return ERR_NO_FIGURE;
  if (step.code == STEP_TRIANGLE_SSS || rightTriangle) {
    const int mark = DegenerateSideMark(r[0], r[1], r[2]);
    if (mark < 0) return ERR_NO_FIGURE;
    step.operands[TRIANGLE_DEGENERATE_OPERAND] = static_cast<short>(mark);
  }
  if (step.code == STEP_TRIANGLE_ASA && Radians(r[0]) + Radians(r[2]) + kTiny > PI) return ERR_ANGLES_TOO_LARGE;

  const Anchor anchor(run);
  short status = 0;
  switch (step.code) {
    case STEP_TRIANGLE_AAA:
      status = LayTriangleFromAngles(anchor, Radians(r[0]), Radians(r[1]), Radians(r[2]));
      break;
    case STEP_TRIANGLE_ASA: {
      // The angles A and B at the ends of the side c: the third angle from the law of cosines for angles. The
      // triangle has B at W, A at the third vertex and the third angle at the first.
      const Real A = Radians(r[0]);
      const Real B = Radians(r[2]);
      const Real cosGamma = std::sin(A) * std::sin(B) * std::cosh(r[1]) - std::cos(A) * std::cos(B);
      if (!(cosGamma < 1 - kTiny)) return ERR_NO_FIGURE;  // the other two sides never meet
      status = LayTriangleFromAngles(anchor, A, B, std::acos(std::max(Real{-1}, cosGamma)));
      break;
    }
    case STEP_TRIANGLE_SAS:
      status = LayTriangle(anchor, r[0], Radians(r[1]), r[2]);
      break;
    default: {
      // Three sides: the angle at W between a and c, opposite b.
      const Real cosine = (std::cosh(r[0]) * std::cosh(r[2]) - std::cosh(r[1])) / (std::sinh(r[0]) * std::sinh(r[2]));
      status = LayTriangle(anchor, r[0], std::acos(std::clamp(cosine, Real{-1}, Real{1})), r[2]);
      break;
    }
  }
  if (status != 0) return status;
  return EndTriangleFromData(run);
}

// Steps 56, 58 and 63: the side a (piece 0) from W to the first vertex, the angle at W in degrees (piece 1, kept in
// radians in real 1) and the side c (piece 2) from W to the third vertex.
short HyperbolicQuadrilateralFromSas(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  ConstructionStep& step = run.step;
  Real* r = step.reals;
  if (const short refused = ReadQuadrilateralMeasures(run); refused != 0) return refused;
  const Anchor anchor(run);
  short status = LayTriangle(anchor, r[0], r[1], r[2]);
  if (status == 0) status = LayFourthVertex(anchor, step.code);
  if (status != 0) return status;
  figure.AddStepPolygon(4, step);
  run.RenderWithWord(QuadrilateralWord(step.code));
  return 0;
}

bool IsQuadrilateral(StepCode code) {
  return code == STEP_PARALLELOGRAM_SAS || code == STEP_KITE_SAS || code == STEP_ISOSCELES_TRAPEZOID_SAS;
}

}  // namespace

// The shared rows (their operands, history lines and reservations) with the hyperbolic executors.
StepFamily HyperbolicPolygonFromDataSteps() {
  static const std::vector<StepRow> rows = [] {
    const StepFamily shared = PolygonFromDataSteps();
    std::vector<StepRow> own(shared.rows, shared.rows + shared.count);
    for (StepRow& row : own) {
      row.execute = IsQuadrilateral(row.code) ? HyperbolicQuadrilateralFromSas : HyperbolicTriangleFromData;
    }
    return own;
  }();
  return {"hyperbolic polygons from data", rows.data(), rows.size()};
}
