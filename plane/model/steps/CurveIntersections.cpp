// Where the curves of the hyperbolic plane meet each other and its lines and circles (steps 171 to 177). In the
// coordinates of the model every one of them is drawn as a Euclidean straight line or circle, so a meeting is the
// meeting of two straight lines, a line and a circle or two circles; a filter then keeps the points that lie in
// the hyperbolic plane and on the drawn parts of lines and arcs. Each step accounts for two point slots: every
// candidate that makes no point keeps a dead slot. Operands: the two curves, then a point known to lie on both
// (or -1), whose meeting is not made again.
#include <cmath>
#include <string>
#include <utility>

#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/LinesCircles2.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneIntersections.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

enum class Curve { Line, Circle, Equidistant, Horocycle };

// A curve as the model draws it: the straight line through a and b, or the circle about centre through on.
struct Shape {
  bool straight = false;
  Point2 a, b;
  Point2 centre, on;
};

bool Finite(Point2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The shape of curve `index` of its kind (the row checked the points it stands on); false when it cannot be
// formed.
bool ShapeOf(const PlaneFigure& figure, Curve kind, int index, Shape& shape) {
  const FigureObjectTables& objects = figure.Objects();
  const auto at = static_cast<std::size_t>(index);
  switch (kind) {
    case Curve::Line: {
      const SegmentRecord& seg = objects.segments[index];
      const short first = seg.points[1];
      const short last = SegmentLastPoint(seg);
      const HyperbolicCurve& curve = objects.segmentCurves[at];
      shape.straight = curve.flag != 0;
      shape.a = figure.Plane(first);
      shape.b = figure.Plane(last);
      shape.centre = curve.points[2];
      shape.on = shape.a;
      break;
    }
    case Curve::Circle: {
      const CircleRecord& circle = objects.circles[index];
      shape.on = figure.Plane(circle.points[0]);
      if (!HyperbolicCircleCentre(ModelOf(figure.Geometry()), figure.Plane(circle.centre), shape.on, shape.centre)) {
        return false;
      }
      break;
    }
    case Curve::Equidistant: {
      const HyperbolicCurve& curve = objects.hypercycleCurves[at];
      // Straight, it runs between the two places where it leaves the model.
      shape.straight = curve.flag != 0;
      shape.a = curve.points[0];
      shape.b = curve.points[1];
      shape.centre = curve.points[2];
      shape.on = figure.Plane(curve.references[1]);
      break;
    }
    case Curve::Horocycle: {
      const HyperbolicCurve& curve = objects.horocycleCurves[at];
      shape.on = curve.points[0];
      shape.centre = curve.points[1];
      break;
    }
  }
  return shape.straight ? Finite(shape.a) && Finite(shape.b) : Finite(shape.centre) && Finite(shape.on);
}

// How many points two shapes meet in (0, 1 for a touch, 2), written to out. Straight shapes are whole lines here:
// which part of them is drawn is for the filter to say.
int Meet(const Shape& p, const Shape& q, Point2 out[2]) {
  if (p.straight && q.straight) {
    Real t = 0;
    Real s = 0;
    if (IntersectLines(p.a, p.b, q.a, q.b, t, s, out[0]) != 0) return 0;
    out[1] = out[0];
    return 1;
  }
  if (p.straight || q.straight) {
    const Shape& line = p.straight ? p : q;
    const Shape& round = p.straight ? q : p;
    const short meeting = IntersectLineCircle2(line.a, line.b, round.centre, Distance2(round.centre, round.on), out);
    if (meeting == MEET_NONE) return 0;
    return meeting % 32 < 3 ? 1 : 2;
  }
  const short meeting = IntersectCircles2(p.centre, p.on, q.centre, q.on, out);
  if (meeting == CIRCLES_APART) return 0;
  return meeting == CIRCLES_TOUCH ? 1 : 2;
}

// Whether a meeting point belongs to the curve: on the drawn part of a line, on the arc of a circle. The curves
// of the hyperbolic plane are drawn wherever the plane is.
bool OnDrawnPart(const PlaneFigure& figure, Curve kind, int index, Point2 x) {
  if (kind == Curve::Line) return PointWithinSegmentPart(figure, index, x);
  if (kind == Curve::Circle) return PointOnCircleArc(figure, index, x);
  return true;
}

// The points of curve `index` whose shared group the new points take: a line's first and last point, a circle's
// centre and first point, an equidistant curve's own point and its base line's ends, and a horocycle's own point
// (or, with `byTangent`, the first point of the line it touches, where that line made it). -1 fills the rest.
void GroupPoints(const PlaneFigure& figure, Curve kind, int index, bool byTangent, short out[3]) {
  const FigureObjectTables& objects = figure.Objects();
  out[0] = out[1] = out[2] = -1;
  switch (kind) {
    case Curve::Line: {
      const SegmentRecord& seg = objects.segments[index];
      out[0] = seg.points[1];
      out[1] = SegmentLastPoint(seg);
      break;
    }
    case Curve::Circle:
      out[0] = objects.circles[index].centre;
      out[1] = objects.circles[index].points[0];
      break;
    case Curve::Equidistant: {
      const HyperbolicCurve& curve = objects.hypercycleCurves[static_cast<std::size_t>(index)];
      out[0] = curve.references[1];
      if (objects.segments.InTable(curve.references[0])) {
        const SegmentRecord& base = objects.segments[curve.references[0]];
        out[1] = base.points[1];
        out[2] = SegmentLastPoint(base);
      }
      break;
    }
    case Curve::Horocycle:
      out[0] = byTangent ? objects.horocycleCurves[static_cast<std::size_t>(index)].references[0]
                         : objects.horocycles[index].points[1];
      break;
  }
}

// The rigid group the points share, -1 when none (free points are in no group).
short GroupOf(const PointTables& points, const short p[3]) {
  return points.CommonDefinitionGroup(p[0], p[1] < 0 ? p[0] : p[1], p[2]);
}

// The group the new points of a meeting take: the one both curves' points share, else -1. A horocycle met by a
// line or an equidistant curve counts by the line it touches.
short MeetingGroup(const PlaneFigure& figure, Curve k0, int i0, Curve k1, int i1) {
  const bool byTangent = (k0 == Curve::Line || k0 == Curve::Equidistant) && k1 == Curve::Horocycle;
  short p0[3];
  short p1[3];
  GroupPoints(figure, k0, i0, false, p0);
  GroupPoints(figure, k1, i1, byTangent, p1);
  const short g0 = GroupOf(figure.Points(), p0);
  const short g1 = GroupOf(figure.Points(), p1);
  return g0 == g1 ? g0 : short{-1};
}

// Whether the curve's list of points can take `more` points.
bool ListTakes(const PlaneFigure& figure, Curve kind, int index, int more) {
  const FigureObjectTables& objects = figure.Objects();
  int count = 0;
  switch (kind) {
    case Curve::Line: count = objects.segments[index].count; break;
    case Curve::Circle: count = objects.circles[index].count; break;
    case Curve::Equidistant: count = objects.hypercycles[index].count; break;
    case Curve::Horocycle: count = objects.horocycles[index].count; break;
  }
  return count + more <= OBJECT_POINT_LIST_MAX;
}

void JoinList(PlaneFigure& figure, Curve kind, int index, int point) {
  switch (kind) {
    case Curve::Line: InsertPointOnLine(figure, point, index); break;
    case Curve::Circle: AddPointToCircle(figure, point, index); break;
    case Curve::Equidistant: AddPointToEquidistant(figure, point, index); break;
    case Curve::Horocycle: AddPointToHorocycle(figure, point, index); break;
  }
}

std::string Description(const PlaneFigure& figure, Curve kind, int index) {
  switch (kind) {
    case Curve::Line: return figure.SegmentLabelText(index);
    case Curve::Circle: return figure.CircleLabelText(index);
    case Curve::Equidistant: return figure.HypercycleLabelText(index);
    case Curve::Horocycle: return figure.HorocycleLabelText(index);
  }
  return {};
}

// How the known common point (operand 2) keeps a meeting from being made again: any point at the meeting, or
// only the known point itself.
enum class Known { AnyPointThere, ThatPoint };

short MeetCurves(StepRun& run, Curve k0, Curve k1, Known known) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const short c0 = run.Operand(0);
  const short c1 = run.Operand(1);
  Shape s0;
  Shape s1;
  if (!ShapeOf(figure, k0, c0, s0) || !ShapeOf(figure, k1, c1, s1)) return ERR_NOT_FOUND;
  Point2 at[2];
  const int candidates = Meet(s0, s1, at);
  if (candidates == 0) return ERR_NOT_FOUND;
  const bool halfPlane = ModelOf(figure.Geometry()) == HyperbolicModel::HalfPlane;
  const short given = run.Operand(2);
  const Real tolerance = figure.CoincidenceTolerance();
  short stands[2] = {-1, -1};  // the point that stands for each meeting: a new one or the known one
  bool make[2] = {false, false};
  int newPoints = 0;
  for (int k = 0; k < candidates; ++k) {
    if (OutsideHyperbolicModel(at[k], halfPlane)) continue;
    if (!OnDrawnPart(figure, k0, c0, at[k]) || !OnDrawnPart(figure, k1, c1, at[k])) continue;
    if (given >= 0) {
      const int there = figure.Points().FindPointNear(at[k].x, at[k].y, tolerance);
      if (there >= 0 && (known == Known::AnyPointThere || there == given)) {
        stands[k] = static_cast<short>(there);
        continue;
      }
    }
    make[k] = true;
    ++newPoints;
  }
  // A meeting that is not made is no failure; a full list of points refuses the step before anything is made.
  for (const auto& [kind, curve] : {std::pair{k0, c0}, std::pair{k1, c1}}) {
    if (!ListTakes(figure, kind, curve, newPoints)) return kind == Curve::Circle ? ERR_CIRCLE_CROWDED : ERR_TOO_DENSE;
  }
  const short group = MeetingGroup(figure, k0, c0, k1, c1);
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  for (int k = 0; k < 2; ++k) {
    if (make[k]) {
      const int point = figure.AddPointAt(AsPosition(at[k]), group);
      stands[k] = static_cast<short>(point);
      JoinList(figure, k0, c0, point);
      JoinList(figure, k1, c1, point);
    } else {
      run.KeepPointSlot();
    }
    tpl.SetArgument(HT_CODE_POINT_LABEL, k, stands[k]);
  }
  if (run.line) {
    // The line names the horocycle first when it meets an equidistant curve.
    const bool swap = k0 == Curve::Equidistant && k1 == Curve::Horocycle;
    SetStepTextPiece(run.step, swap ? 2 : 1, Description(figure, k0, c0));
    SetStepTextPiece(run.step, swap ? 1 : 2, Description(figure, k1, c1));
    run.Render(tpl.View());
    SetStepTextPiece(run.step, 1, "");
    SetStepTextPiece(run.step, 2, "");
  }
  return 0;
}

short LineEquidistant(StepRun& run) { return MeetCurves(run, Curve::Line, Curve::Equidistant, Known::AnyPointThere); }
short CircleEquidistant(StepRun& run) {
  return MeetCurves(run, Curve::Circle, Curve::Equidistant, Known::AnyPointThere);
}
short EquidistantEquidistant(StepRun& run) {
  return MeetCurves(run, Curve::Equidistant, Curve::Equidistant, Known::ThatPoint);
}
short HorocycleHorocycle(StepRun& run) {
  return MeetCurves(run, Curve::Horocycle, Curve::Horocycle, Known::ThatPoint);
}
short LineHorocycle(StepRun& run) { return MeetCurves(run, Curve::Line, Curve::Horocycle, Known::ThatPoint); }
short CircleHorocycle(StepRun& run) { return MeetCurves(run, Curve::Circle, Curve::Horocycle, Known::ThatPoint); }
short EquidistantHorocycle(StepRun& run) {
  return MeetCurves(run, Curve::Equidistant, Curve::Horocycle, Known::ThatPoint);
}

constexpr OperandSpec Pair(OperandSlot first, OperandSlot second) {
  return Operands(first, second, op::Value(2), op::LineText(1), op::LineText(2));
}

constexpr StepRow kRows[] = {
    {.code = STEP_LINE_EQUIDISTANT_INTERSECTION, .operands = Pair(op::SegmentWithEnds(0), op::Hypercycle(1)),
     .history = HT_LINE_EQUIDISTANT_INTERSECTION, .reserves = Reserves(2), .execute = LineEquidistant},
    {.code = STEP_CIRCLE_EQUIDISTANT_INTERSECTION, .operands = Pair(op::CircleWithPoints(0), op::Hypercycle(1)),
     .history = HT_CIRCLE_EQUIDISTANT_INTERSECTION, .reserves = Reserves(2), .execute = CircleEquidistant},
    {.code = STEP_EQUIDISTANT_EQUIDISTANT_INTERSECTION, .operands = Pair(op::Hypercycle(0), op::Hypercycle(1)),
     .history = HT_EQUIDISTANT_EQUIDISTANT_INTERSECTION, .reserves = Reserves(2), .execute = EquidistantEquidistant},
    {.code = STEP_HOROCYCLE_HOROCYCLE_INTERSECTION, .operands = Pair(op::Horocycle(0), op::Horocycle(1)),
     .history = HT_HOROCYCLE_HOROCYCLE_INTERSECTION, .reserves = Reserves(2), .execute = HorocycleHorocycle},
    {.code = STEP_LINE_HOROCYCLE_INTERSECTION, .operands = Pair(op::SegmentWithEnds(0), op::Horocycle(1)),
     .history = HT_LINE_HOROCYCLE_INTERSECTION, .reserves = Reserves(2), .execute = LineHorocycle},
    {.code = STEP_CIRCLE_HOROCYCLE_INTERSECTION, .operands = Pair(op::CircleWithPoints(0), op::Horocycle(1)),
     .history = HT_CIRCLE_HOROCYCLE_INTERSECTION, .reserves = Reserves(2), .execute = CircleHorocycle},
    {.code = STEP_HOROCYCLE_EQUIDISTANT_INTERSECTION, .operands = Pair(op::Hypercycle(0), op::Horocycle(1)),
     .history = HT_HOROCYCLE_EQUIDISTANT_INTERSECTION, .reserves = Reserves(2), .execute = EquidistantHorocycle},
};

}  // namespace

StepFamily HyperbolicCurveIntersectionSteps() { return MakeStepFamily("hyperbolic curve intersections", kRows); }
