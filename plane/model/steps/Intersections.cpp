// Where lines and circles of the plane windows meet: line with line (103), line with circle (104) and circle with
// circle (105), in the Euclidean plane and in both models of the hyperbolic plane, and a line with a conic (100).
// A segment or ray meets only what lies on its drawn part and an arc only what lies on its arc, unless the figure
// lets lines grow to their meetings (AutoExtendLines). Every new point joins the point lists of the objects it lies
// on and takes the group its operands share. A step always claims the same number of point slots (one for two
// lines, two otherwise), reserving a dead one for each meeting it cannot make, so the points of later steps keep
// their numbers.
#include <array>
#include <cmath>

#include "figure/ObjectLookup.h"
#include "figure/PointLists.h"
#include "figure/StepCodes.h"
#include "kernel/ConicAxes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicLines.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/LinesCircles2.h"
#include "kernel/LineConic.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneIntersections.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

// A list that has no room for the new point: the step makes nothing and says why.
constexpr short kLineListFull = ERR_TOO_DENSE;        // "pregusto"
constexpr short kCircleListFull = ERR_CIRCLE_CROWDED;  // "kružnica pretrpana"

bool LineListTakes(const BaseFigure& figure, int segment, int points) {
  return figure.Objects().segments[segment].count + points <= OBJECT_POINT_LIST_MAX;
}
bool CircleListTakes(const BaseFigure& figure, int circle, int points) {
  return figure.Objects().circles[circle].count + points <= OBJECT_POINT_LIST_MAX;
}

// What every meeting of two objects reads alike: the four points that define them (operands 0..3), the two
// objects' records (operands 4 and 5) and the definition group their new points join.
struct PairOperands {
  std::array<Point2, 4> at;
  short first = -1;
  short second = -1;
  short group = -1;
};

PairOperands ReadPairOperands(const StepRun& run, const PlaneFigure& figure) {
  PairOperands pair;
  for (int k = 0; k < 4; ++k) pair.at[static_cast<std::size_t>(k)] = figure.Plane(run.Operand(k));
  pair.first = run.Operand(4);
  pair.second = run.Operand(5);
  pair.group = figure.Points().CommonDefinitionGroup(run.Operand(0), run.Operand(1), run.Operand(2), run.Operand(3));
  return pair;
}

// Two lines (operands 0, 1 and 2, 3; their records 4 and 5) meet in one new point, entered in both lists.
short LineLine(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const PairOperands pair = ReadPairOperands(run, figure);
  const short s1 = pair.first;
  const short s2 = pair.second;
  const auto& [a, b, c, d] = pair.at;
  Position meeting;
  const short status = run.Geo().MeetLines(AsPosition(a), AsPosition(b), AsPosition(c), AsPosition(d), meeting);
  if (status != 0) return status;
  const Point2 x = PlaneOf(meeting);
  if (!PointWithinSegmentPart(figure, s1, x) || !PointWithinSegmentPart(figure, s2, x)) return ERR_NO_INTERSECTION;
  if (!LineListTakes(figure, s1, 1) || !LineListTakes(figure, s2, 1)) return kLineListFull;
  const int point = figure.AddPointAt(meeting, pair.group);
  InsertPointOnLine(figure, point, s1);
  InsertPointOnLine(figure, point, s2);
  return 0;
}

// The two candidates of a meeting and what became of each: the point that stands for it (a new one, or one the
// figure had), -1 when it was not made.
struct Meeting {
  Point2 at[2];
  bool valid[2] = {false, false};
  short existing[2] = {-1, -1};
  short made[2] = {-1, -1};
  int NewPoints() const {
    int n = 0;
    for (int k = 0; k < 2; ++k) n += valid[k] && existing[k] < 0 ? 1 : 0;
    return n;
  }
};

// Makes the valid candidates that the figure has no point for, in order, reserving a slot for every other one,
// and renders the line with the labels of the points that stand for the meetings.
void MakeMeetings(StepRun& run, Meeting& m, short group, int segment, int circle1, int circle2) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  for (int k = 0; k < 2; ++k) {
    if (!m.valid[k] || m.existing[k] >= 0) {
      run.KeepPointSlot();
      m.made[k] = m.valid[k] ? m.existing[k] : short{-1};
    } else {
      const int point = figure.AddPointAt(AsPosition(m.at[k]), group);
      m.made[k] = static_cast<short>(point);
      if (segment >= 0) InsertPointOnLine(figure, point, segment);
      if (circle1 >= 0) AddPointToCircle(figure, point, circle1);
      if (circle2 >= 0) AddPointToCircle(figure, point, circle2);
    }
    tpl.SetArgument(HT_CODE_POINT_LABEL, k, m.made[k]);
  }
  run.Render(tpl.View());
}

// The line of operands 0, 1 (record 4) with the circle about operand 2 through operand 3 (record 5). Operand 6,
// when not negative, is a point known to lie on both: the meeting at it is not made again.
short LineCircle(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const PairOperands pair = ReadPairOperands(run, figure);
  const short segment = pair.first;
  const short circle = pair.second;
  const auto& [a, b, centre, on] = pair.at;
  Meeting m;
  Position found[2];
  const short meeting =
      run.Geo().MeetLineCircle(AsPosition(a), AsPosition(b), AsPosition(centre), AsPosition(on), found);
  for (int k = 0; k < 2; ++k) m.at[k] = PlaneOf(found[k]);
  if (meeting == MEET_NONE) return ERR_NOT_FOUND;
  // A touching line meets the circle once.
  const int candidates = meeting % 32 < 3 ? 1 : 2;
  const short known = run.Operand(6);
  const bool knownExists = known >= 0 && figure.Points().PointExists(known);
  const Real tolerance = figure.CoincidenceTolerance();
  for (int k = 0; k < candidates; ++k) {
    m.valid[k] = PointOnCircleArc(figure, circle, m.at[k]) && PointWithinSegmentPart(figure, segment, m.at[k]);
    if (m.valid[k] && knownExists && Distance2(m.at[k], figure.Plane(known)) < tolerance) m.existing[k] = known;
  }
  if (!m.valid[0] && !m.valid[1]) return ERR_NOT_FOUND;
  const int added = m.NewPoints();
  if (!LineListTakes(figure, segment, added)) return kLineListFull;
  if (!CircleListTakes(figure, circle, added)) return kCircleListFull;
  MakeMeetings(run, m, pair.group, segment, circle, -1);
  return 0;
}

// The circle about operand 0 through 1 (record 4) with the circle about 2 through 3 (record 5). A meeting at a
// point both lists hold already is not made again; when they share two points there is nothing to make.
short CircleCircle(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const PairOperands pair = ReadPairOperands(run, figure);
  const short circle1 = pair.first;
  const short circle2 = pair.second;
  const CircleRecord& c1 = figure.Objects().circles[circle1];
  const CircleRecord& c2 = figure.Objects().circles[circle2];
  short common[2] = {-1, -1};
  const int shared = FindCommonPoints(c1.points, c1.count, c2.points, c2.count, common);
  if (shared >= 2) return ERR_NOT_FOUND;
  const auto& [o1, q1, o2, q2] = pair.at;
  Meeting m;
  Position found[2];
  const short meeting =
      run.Geo().MeetCircles(AsPosition(o1), AsPosition(q1), AsPosition(o2), AsPosition(q2), found);
  for (int k = 0; k < 2; ++k) m.at[k] = PlaneOf(found[k]);
  if (meeting == CIRCLES_APART) return ERR_NOT_FOUND;
  const int candidates = meeting < CIRCLES_CROSS ? 1 : 2;
  const Real tolerance = figure.CoincidenceTolerance();
  for (int k = 0; k < candidates; ++k) {
    m.valid[k] = true;
    if (shared >= 1) {
      const int near = figure.Points().FindPointNear(m.at[k].x, m.at[k].y, tolerance);
      if (near >= 0) m.existing[k] = static_cast<short>(near);
    }
  }
  const int added = m.NewPoints();
  if (!CircleListTakes(figure, circle1, added) || !CircleListTakes(figure, circle2, added)) return kCircleListFull;
  MakeMeetings(run, m, pair.group, -1, circle1, circle2);
  return 0;
}

// The kinds of conic a line meets (operand 7): an ellipse or hyperbola by its foci (operands 2, 3) and a point
// of it (4); by a focus (2), two points of its directrix (3, 4) and the eccentricity; by its foci and the
// eccentricity; through five points (2 to 6). The typed eccentricity is text piece 0.
enum ConicKind : short {
  kEllipseByPoint = 0,
  kFocusDirectrix = 1,
  kHyperbolaByPoint = 2,
  kFociEccentricity = 4,
  kFivePoints = 5,
};
constexpr int kConicKindOperand = 7;
constexpr int kConicLineOperand = 8;

// How many of operands 2.. the conic of a kind names.
int ConicPointCount(short kind) {
  if (kind == kFivePoints) return 5;
  return kind == kFociEccentricity ? 2 : 3;
}

// The line of operands 0, 1 (record 8) with the conic of the kind in operand 7. Each meeting on the drawn part of
// the line is a new point on it; every other one of the two keeps a dead slot.
short LineConic(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const short kind0 = run.Operand(kConicKindOperand);
  const short segment = run.Operand(kConicLineOperand);
  if (kind0 != kEllipseByPoint && kind0 != kFocusDirectrix && kind0 != kHyperbolaByPoint &&
      kind0 != kFociEccentricity && kind0 != kFivePoints) {
    return ERR_NOT_FOUND;
  }
  const int conicPoints = ConicPointCount(kind0);
  // A line of the hyperbolic plane drawn as an arc is no straight line of the model: its meetings with a conic are
  // not these.
  Position arcCentre;
  if (run.Geo().LineDrawnAsArc(figure.Objects().segmentCurves[static_cast<std::size_t>(segment)], arcCentre)) {
    return ERR_NO_INTERSECTION;
  }
  Point2 work[9];
  work[0] = figure.Plane(run.Operand(0));
  work[1] = figure.Plane(run.Operand(1));
  for (int k = 0; k < conicPoints; ++k) work[2 + k] = figure.Plane(run.Operand(2 + k));
  short kind = kind0;
  Real e = 0;
  if (kind == kFocusDirectrix || kind == kFociEccentricity) {
    if (!run.Number(0, e)) return ERR_UNINTELLIGIBLE;
  } else if (kind == kEllipseByPoint || kind == kHyperbolaByPoint) {
    const Real f = Distance2(work[2], work[3]);
    const Real d1 = Distance2(work[4], work[2]);
    const Real d2 = Distance2(work[4], work[3]);
    const Real m = kind == kEllipseByPoint ? d1 + d2 : std::fabs(d1 - d2);
    if (m < EPS_COINCIDE) return ERR_MISMATCH;
    e = f / m;
  }
  if (kind == kFociEccentricity) {
    if (std::fabs(1 - e) < EPS_COINCIDE) return ERR_MISMATCH;
    kind = e >= 1 ? kHyperbolaByPoint : kEllipseByPoint;
  } else if (kind == kFocusDirectrix) {
    // The kernel wants the directrix first and the focus after it.
    Point2 triple[3] = {work[3], work[4], work[2]};
    work[2] = triple[0];
    work[3] = triple[1];
    work[4] = triple[2];
    if (e + EPS_COINCIDE < 1 || e > 1 + EPS_COINCIDE) {
      kind = e < 1 ? kEllipseByPoint : kHyperbolaByPoint;
      if (!FocusDirectrixToFoci(triple, e)) return ERR_MISMATCH;
      work[2] = triple[0];
      work[3] = triple[1];
    }
  }
  const short found = kind0 == kFivePoints ? IntersectLineConic5(work) : IntersectLineConic(work, kind, e);
  Meeting m;
  m.at[0] = work[7];
  m.at[1] = work[8];
  for (int k = 0; k < found && k < 2; ++k) m.valid[k] = PointWithinSegmentPart(figure, segment, m.at[k]);
  // A touching line is one meeting, not two points in one place.
  if (m.valid[0] && m.valid[1] && TaxicabDistance2(m.at[0], m.at[1]) < EPS_COINCIDE) m.valid[1] = false;
  if (!m.valid[0] && !m.valid[1]) return ERR_NOT_FOUND;
  if (!LineListTakes(figure, segment, m.NewPoints())) return kLineListFull;
  const PointTables& points = figure.Points();
  const int groupPoints = kind0 == kFociEccentricity ? 4 : 5;
  short group = points.CommonDefinitionGroup(run.Operand(0), run.Operand(1), run.Operand(2), run.Operand(3),
                                             groupPoints == 5 ? run.Operand(4) : short{-1});
  if (kind0 == kFivePoints && points.CommonDefinitionGroup(run.Operand(5), run.Operand(6)) != group) group = -1;
  PatchedTemplate tpl(GetHistoryTemplate(kind0 == kFivePoints ? HT_LINE_CONIC5_INTERSECTION : run.row.history));
  if (kind0 == kFivePoints) tpl.SetArgument(HT_CODE_POINT_LABEL, 2, run.Operand(6));
  for (int k = 0; k < 2; ++k) {
    if (!m.valid[k]) {
      run.KeepPointSlot();
      tpl.SetArgument(HT_CODE_POINT_LABEL, k, -1);
      continue;
    }
    const int point = figure.AddPointAt(AsPosition(m.at[k]), group);
    InsertPointOnLine(figure, point, segment);
    tpl.SetArgument(HT_CODE_POINT_LABEL, k, static_cast<short>(point));
  }
  run.Render(tpl.View());
  return 0;
}

constexpr OperandSpec kLineLine =
    Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Segment(4), op::Segment(5));
constexpr OperandSpec kLineCircle =
    Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Segment(4), op::Circle(5), op::Value(6));
constexpr OperandSpec kCircleCircle =
    Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Circle(4), op::Circle(5));

// The conic's points after its first two depend on its kind: operand 4 for the kinds by a point and by a focus
// and directrix, operands 4 to 6 for the conic through five points.
constexpr OperandSlot ConicPoint(int operand, int fromKind, int toKind) {
  return op::Point(operand).If(kConicKindOperand, fromKind, toKind);
}
constexpr OperandSpec kLineConic =
    Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Segment(kConicLineOperand),
             op::Count(kConicKindOperand, kEllipseByPoint, kFivePoints), ConicPoint(4, kEllipseByPoint,
             kHyperbolaByPoint), ConicPoint(4, kFivePoints, kFivePoints), ConicPoint(5, kFivePoints, kFivePoints),
             ConicPoint(6, kFivePoints, kFivePoints), op::Text(0));

constexpr StepRow kRows[] = {
    {.code = STEP_LINE_CONIC_INTERSECTION, .operands = kLineConic, .history = HT_LINE_CONIC_INTERSECTION,
     .reserves = Reserves(2), .execute = LineConic},
    {.code = STEP_LINE_LINE_INTERSECTION, .operands = kLineLine, .history = HT_LINE_LINE_INTERSECTION,
     .reserves = Reserves(1), .refused = ERR_NO_SUCH_SEGMENT, .execute = LineLine},
    {.code = STEP_LINE_CIRCLE_INTERSECTION, .operands = kLineCircle, .history = HT_LINE_CIRCLE_INTERSECTION,
     .reserves = Reserves(2), .execute = LineCircle},
    {.code = STEP_CIRCLE_CIRCLE_INTERSECTION, .operands = kCircleCircle, .history = HT_CIRCLE_CIRCLE_INTERSECTION,
     .reserves = Reserves(2), .execute = CircleCircle},
};

}  // namespace

bool PointWithinSegmentPart(const PlaneFigure& figure, int segment, Point2 x) {
  const SegmentRecord& seg = figure.Objects().segments[segment];
  const bool openAtStart = seg.extendsBeforeFirst != 0;
  const bool openAtEnd = seg.extendsAfterLast != 0;
  if (figure.AutoExtendLines() || (openAtStart && openAtEnd)) return true;
  const Point2 first = figure.Plane(seg.points[1]);
  const Point2 last = figure.Plane(SegmentLastPoint(seg));
  const HyperbolicCurve& curve = figure.Objects().segmentCurves[static_cast<std::size_t>(segment)];
  Position arcCentre;
  if (figure.Geo().LineDrawnAsArc(curve, arcCentre)) {
    // An arc about the centre of its carrying circle: x lies between the ends as seen from that centre.
    const Point2 k = PlaneOf(arcCentre);
    const Point2 from = (openAtStart ? curve.points[0] : first) - k;
    const Point2 to = (openAtEnd ? curve.points[1] : last) - k;
    const Point2 at = x - k;
    return Cross2(from, at) * Cross2(to, at) <= 0;
  }
  const Point2 d = last - first;
  const Point2 u = x - first;
  const Point2 w = x - last;
  if (openAtEnd) return Dot2(d, u) >= 0 || TaxicabDistance2(x, first) < EPS_COINCIDE;
  if (openAtStart) return Dot2(d, w) <= 0 || TaxicabDistance2(x, last) < EPS_COINCIDE;
  return Dot2(u, w) < EPS_COINCIDE;
}

bool PointOnCircleArc(const PlaneFigure& figure, int circle, Point2 x) {
  const CircleRecord& c = figure.Objects().circles[circle];
  if (c.full != 0) return true;
  const Point2 centre = figure.Plane(c.centre);
  const Point2 first = figure.Plane(c.points[0]);
  Real o = figure.Geo().VertexAngle(AsPosition(first), AsPosition(centre), AsPosition(x));
  o = o * 180 / PI;
  const Real t = c.arcAngle;
  if (t <= 0 && o > 0) o -= 360;
  if (t > 0 && o < 0) o += 360;
  return std::fabs(o) < std::fabs(t);
}

StepFamily PlaneIntersectionSteps() { return MakeStepFamily("plane intersections", kRows); }
