// Circles of a triangle in the plane windows: the circumscribed circle (131), the inscribed circle (132), the three
// circles about the vertices that touch each other (133) and the two Soddy circles that touch three such circles
// (127) in both plane geometries; the escribed circle (134) and the nine-point circle (99) in the Euclidean plane.
#include <algorithm>
#include <cmath>
#include <string>

#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "figure/TriangleCircleSteps.h"
#include "kernel/CircleInversion2.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicTriangles.h"
#include "kernel/LinesCircles2.h"
#include "kernel/TriangleCircles2.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

// A new circle about the centre through the listed points (the last may be -1), in the pen of the three operands from pen, its radius
// measured in the figure's geometry.
void AppendCircle(StepRun& run, int centre, const short on[3], int pen) {
  BaseFigure& figure = run.Figure();
  FigureObjectTables& objects = figure.Objects();
  CircleRecord* circle = objects.circles.Append();
  InitCircleRecord(*circle, static_cast<short>(centre), on[0], 360, on[1], on[2]);
  figure.SetCurrentPen(run.Operand(pen), run.Operand(pen + 1), run.Operand(pen + 2));
  circle->pen = figure.CurrentPen();
  const int index = objects.circles.Last();
  objects.circleRadii[static_cast<std::size_t>(index)] = figure.PointDistance(centre, on[0]);
  figure.SetCircleFrame(index, centre, on[0]);
}

// The triangle of operands 0..2: its points, where they are, their labels and the group they share.
struct Vertices {
  short v[3] = {-1, -1, -1};
  Point2 at[3];
  std::string labels;
  short group = -1;
};

short ReadVertices(const BaseFigure& figure, const ConstructionStep& step, Vertices& t) {
  const short status = ReadStepTriangle(figure, step, t.v, t.labels, t.group);
  if (status != 0) return status;
  for (int i = 0; i < 3; ++i) t.at[i] = figure.Plane(t.v[i]);
  return 0;
}

// The executor of a step on the triangle of operands 0..2 that computes from its vertices read.
template <short (*Compute)(StepRun& run, BaseFigure& figure, const Vertices& t)>
short OfVertices(StepRun& run) {
  BaseFigure& figure = run.Figure();
  Vertices t;
  const short status = ReadVertices(figure, run.step, t);
  if (status != 0) return status;
  return Compute(run, figure, t);
}

// The circle through the vertices about their circumcentre (a new point in the triangle's group): none for
// collinear vertices (129), none in the hyperbolic plane when the perpendicular bisectors do not meet (2). Pen at
// operands 4..6.
short Circumcircle(StepRun& run, BaseFigure& figure, const Vertices& t) {
  const Position v[3] = {AsPosition(t.at[0]), AsPosition(t.at[1]), AsPosition(t.at[2])};
  Position centre;
  if (const short found = run.Geo().Circumcentre(v, centre); found != 0) return found;
  const int point = figure.AddPointAt(centre, t.group);
  AppendCircle(run, point, t.v, 4);
  SetStepTextPiece(run.step, 0, t.labels);
  return 0;
}

// The side segment of the figure that holds both points: the one of operands 3..5 (alive, as the row checked)
// that does, else any alive one; -1 when none does.
int SideThrough(const StepRun& run, short p, short q) {
  const BaseFigure& figure = run.Figure();
  for (int k = 3; k <= 5; ++k) {
    const short s = run.Operand(k);
    const SegmentRecord& seg = figure.Objects().segments[s];
    if (FindSegmentPoint(seg, p) >= 0 && FindSegmentPoint(seg, q) >= 0) return s;
  }
  return FindSegment(figure, p, q);
}


// A circle about `centre` through three new points (on[i] on the side from vertex i + shift to the next vertex,
// which the point joins), all in the triangle's group, in the pen of operands 6..8. The new points are numbered as
// the step's first run numbered them, the centre before the three or after them; the line names the first.
void AddCircleOnSides(StepRun& run, const Vertices& t, Point2 centre, const Point2 on[3], int shift,
                      bool centreFirst) {
  BaseFigure& figure = run.Figure();
  int middle = centreFirst ? figure.AddPointAt(AsPosition(centre), t.group) : -1;
  short points[3];
  for (int i = 0; i < 3; ++i) {
    const int point = figure.AddPointAt(AsPosition(on[i]), t.group);
    points[i] = static_cast<short>(point);
    InsertPointOnLine(figure, point, SideThrough(run, t.v[(i + shift) % 3], t.v[(i + shift + 1) % 3]));
  }
  if (!centreFirst) middle = figure.AddPointAt(AsPosition(centre), t.group);
  AppendCircle(run, middle, points, 6);
  SetStepTextPiece(run.step, 0, t.labels);
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, centreFirst ? static_cast<short>(middle) : points[0]);
  run.Render(tpl.View());
}

// The circle through the feet of the altitudes F0, F1, F2 (from each vertex onto the opposite side) about N, new
// points in this order in the triangle's group; each foot joins its side. N is the circumcentre of the sides'
// midpoints, which lie on the same circle and never fall together: in a right triangle two feet are the vertex
// of the right angle, and the circle is still made. Side segments at operands 3..5 (a dead one gives 105), pen at
// operands 6..8; collinear vertices give 129.
short NinePointCircle(StepRun& run, BaseFigure&, const Vertices& t) {
  const Point2* at = t.at;
  Point2 middle[3];
  for (int i = 0; i < 3; ++i) Midpoint2(middle[i], at[(i + 1) % 3], at[(i + 2) % 3]);
  Point2 centre;
  if (!Circumcentre2(middle[0], middle[1], middle[2], centre)) return ERR_COLLINEAR_POINTS;
  Point2 feet[3];
  for (int i = 0; i < 3; ++i) {
    Real along = 0;
    if (!FootOnLine(at[i], at[(i + 1) % 3], at[(i + 2) % 3], feet[i], along)) return ERR_COLLINEAR_POINTS;
  }
  // Foot i lies on the side from vertex i + 1 to i + 2; the centre is numbered after the feet.
  AddCircleOnSides(run, t, centre, feet, 1, false);
  return 0;
}

// Twice the signed area: below the plane's tolerance the vertices are taken as collinear.
bool Collinear(const Point2 at[3]) { return std::fabs(Cross2(at[1] - at[0], at[2] - at[0])) < EPS_ZERO; }

// The centre (a new point), then the three touch points T1 on AB, T2 on BC, T3 on CA (found[0..3]), the circle
// about the centre through them.
short AddTouchingCircle(StepRun& run, const Vertices& t, const Point2 found[4]) {
  AddCircleOnSides(run, t, found[0], found + 1, 0, true);
  return 0;
}

// The incentre and the touch points on AB, BC and CA. Collinear vertices in the Euclidean plane give 129 (the
// circle would have no size); a hyperbolic triangle whose bisectors give no centre gives 127.
short InscribedCircle(const BaseFigure& figure, const Point2 at[3], Point2 found[4]) {
  const Position v[3] = {AsPosition(at[0]), AsPosition(at[1]), AsPosition(at[2])};
  Position circle[4];
  const short status = figure.Geo().Incircle(v, circle);
  if (status != 0) return status;
  for (int k = 0; k < 4; ++k) found[k] = PlaneOf(circle[k]);
  return 0;
}

// The circle touching the three sides from inside. Side segments at operands 3..5 (a dead one gives 105), pen at
// operands 6..8.
short Incircle(StepRun& run, BaseFigure& figure, const Vertices& t) {
  Point2 found[4];
  const short made = InscribedCircle(figure, t.at, found);
  if (made != 0) return made;
  return AddTouchingCircle(run, t, found);
}

// Opens the side through a and b beyond b: past its last listed point when b comes after a, else before its first.
void ExtendBeyond(BaseFigure& figure, int side, short a, short b) {
  if (side < 0) return;
  SegmentRecord& seg = figure.Objects().segments[side];
  if (FindSegmentPoint(seg, b) > FindSegmentPoint(seg, a)) {
    seg.extendsAfterLast = 1;
  } else {
    seg.extendsBeforeFirst = 1;
  }
}

// The circle beyond the side opposite the first vertex, touching that side and the other two sides extended past
// it (which the step opens into rays). Touch points T1 on AB beyond B, T2 on BC, T3 on CA beyond C. Side segments
// at operands 3..5 (a dead one gives 105), pen at operands 6..8; collinear vertices give 129.
short Excircle(StepRun& run, BaseFigure& figure, const Vertices& t) {
  const short* v = t.v;
  const Point2* at = t.at;
  Point2 found[4];
  if (Collinear(at) || !Excircle2(at, found)) return ERR_COLLINEAR_POINTS;
  ExtendBeyond(figure, SideThrough(run, v[0], v[1]), v[0], v[1]);
  ExtendBeyond(figure, SideThrough(run, v[2], v[0]), v[0], v[2]);
  return AddTouchingCircle(run, t, found);
}

// The three circles about the vertices that touch each other where the incircle touches the sides: touch[0] on AB
// (circles 0 and 1 meet there), touch[1] on BC, touch[2] on CA.
short MutualTouchPoints(const BaseFigure& figure, const Point2 at[3], Point2 touch[3]) {
  Point2 found[4];
  const short status = InscribedCircle(figure, at, found);
  if (status != 0) return status;
  for (int i = 0; i < 3; ++i) touch[i] = found[1 + i];
  return 0;
}

// Soddy operands: 7..9 the three given circles, 4..6 the pen, 10..12 what the first run counted
// (TriangleCircleSteps.h).
using triangle_circles::kSoddyExisting;
using triangle_circles::TouchingSidesRow;
using triangle_circles::kSoddyMade;
using triangle_circles::kSoddyPoints;

// The Soddy circles a step makes: each its centre and its touch points with circles 1, 0 and 2, in the model.
struct SoddyPlan {
  Point2 circle[2][4];
  bool make[2] = {false, false};
};

// Where two touching circles i and j meet: on the line of their centres, |r| from the centre of the one that
// encloses the other (the one of negative radius), else ri from centre i towards j.
Point2 TouchOfPair(const BaseFigure& figure, Point2 ci, Real ri, Point2 cj, Real rj, Real dij) {
  Point2 from = ci, to = cj;
  Real r = ri;
  if (rj < 0) {
    from = cj;
    to = ci;
    r = rj;
  }
  return PlaneOf(figure.Geo().Along(AsPosition(from), AsPosition(to), std::fabs(r) / dij));
}

// The given circles' touch points 0-1 and 1-2 from the three existing circles of operands 7..9 about the points of
// operands 0..2: a circle about another centre, two enclosing circles or a pair that does not touch give 6.
short TouchPointsOfCircles(StepRun& run, const Point2 centre[3], Point2& t01, Point2& t12) {
  const BaseFigure& figure = run.Figure();
  Real r[3];
  for (int k = 0; k < 3; ++k) {
    const short c = run.Operand(7 + k);
    if (figure.Objects().circles[c].centre != run.Operand(k)) return ERR_CONTRADICTORY_DATA;
    r[k] = figure.Objects().circleRadii[static_cast<std::size_t>(c)];
  }
  Real d[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) d[i][j] = figure.PointDistance(run.Operand(i), run.Operand(j));
  }
  int enclosing = 0;
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    if (d[k][i] < r[k] + SAME_CIRCLE_TOLERANCE && d[k][j] < r[k] + SAME_CIRCLE_TOLERANCE) {
      r[k] = -r[k];
      ++enclosing;
    }
  }
  if (enclosing > 1) return ERR_CONTRADICTORY_DATA;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    if (std::fabs(std::fabs(r[i] + r[j]) - d[i][j]) > SAME_CIRCLE_TOLERANCE) return ERR_CONTRADICTORY_DATA;
  }
  if (d[0][1] < EPS_ZERO || d[1][2] < EPS_ZERO) return ERR_COINCIDENT_POINTS;
  t01 = TouchOfPair(figure, centre[0], r[0], centre[1], r[1], d[0][1]);
  t12 = TouchOfPair(figure, centre[1], r[1], centre[2], r[2], d[1][2]);
  return 0;
}

// A circle's radius in the figure's geometry.
Real RadiusIn(const BaseFigure& figure, Point2 centre, Point2 on) {
  return figure.Geo().Distance(AsPosition(centre), AsPosition(on));
}

// The two circles touching the three given ones (about the points of operands 0..2, touching at t01 and t12),
// and which of them the step makes. Coincident centres (or a circle of no size) give 127, three circles that give
// no Soddy circles 129; a hyperbolic Soddy circle that reaches past the model's boundary has no centre. On the first
// run (the step not yet in the history) both must have one (else 146), those that stand already as circles are
// counted out into operands 10..12, and nothing left to make gives 9; a replay makes what the first run counted,
// skipping the circle that matches the one that stood, and fails with 146 when that circle has no centre.
short PlanSoddy(StepRun& run, const Point2 centre[3], Point2 t01, Point2 t12, SoddyPlan& plan) {
  BaseFigure& figure = run.Figure();
  const Geometry& geometry = run.Geo();
  // The given circles as the model draws them: the Soddy circles are found among those.
  Point2 euclidean[3];
  const Point2 on[3] = {t01, t01, t12};
  for (int k = 0; k < 3; ++k) {
    Position drawn;
    if (!geometry.DrawnCircleCentre(AsPosition(centre[k]), AsPosition(on[k]), drawn)) return ERR_COINCIDENT_POINTS;
    euclidean[k] = PlaneOf(drawn);
  }
  for (int k = 0; k < 3; ++k) {
    if (Distance2(euclidean[k], euclidean[(k + 1) % 3]) < EPS_ZERO) return ERR_COINCIDENT_POINTS;
  }
  const Point2 touches[3] = {t01, t12, t12};
  const Real dists[3] = {0, 0, Distance2(euclidean[0], euclidean[1])};
  if (!SoddyCircles2(euclidean, touches, dists, plan.circle[0], plan.circle[1])) return ERR_COLLINEAR_POINTS;
  bool found[2] = {true, true};
  for (int k = 0; k < 2; ++k) {
    Point2* c = plan.circle[k];
    const Position through[3] = {AsPosition(c[1]), AsPosition(c[2]), AsPosition(c[3])};
    Position own = AsPosition(c[0]);
    found[k] = geometry.CentreOfDrawnCircle(through, own);
    c[0] = PlaneOf(own);
  }
  ConstructionStep& step = run.step;
  if (step.sequence < 0) {
    if (!found[0] || !found[1]) return ERR_TOO_FEW_CIRCLES;
    int standing[2];
    for (int k = 0; k < 2; ++k) standing[k] = FindCircleByCentreAndRadius(figure, plan.circle[k][0], plan.circle[k][1]);
    return triangle_circles::CountSoddyOnFirstRun(step, standing, plan.make);
  }
  const short count = step.operands[kSoddyMade];
  if (count <= 0 || count > 2) return ERR_NOTHING_TO_DO;
  plan.make[0] = plan.make[1] = true;
  if (count == 1) {
    // The circle that stood: the one whose radius is nearer to its radius; the inner one when it is gone.
    const short standing = step.operands[kSoddyExisting];
    int skip = 0;
    if (figure.CircleAlive(standing)) {
      const Real r = figure.Objects().circleRadii[static_cast<std::size_t>(standing)];
      const Real d0 = std::fabs(RadiusIn(figure, plan.circle[0][0], plan.circle[0][1]) - r);
      const Real d1 = std::fabs(RadiusIn(figure, plan.circle[1][0], plan.circle[1][1]) - r);
      skip = d1 < d0 ? 1 : 0;
    }
    plan.make[skip] = false;
  }
  for (int k = 0; k < 2; ++k) {
    if (plan.make[k] && !found[k]) return ERR_TOO_FEW_CIRCLES;
  }
  return 0;
}

int SoddyCount(const SoddyPlan& plan) { return (plan.make[0] ? 1 : 0) + (plan.make[1] ? 1 : 0); }

// Adds the planned circles: each centre and its touch points in the triangle's group, each touch point also into the
// given circle it touches (operands 8, 7 and 9), the circle in the pen of operands 4..6. Appends ", " and the labels
// of each circle's centre and first touch point to the text.
short AddSoddy(StepRun& run, const SoddyPlan& plan, short group, std::string& text) {
  BaseFigure& figure = run.Figure();
  PointTables& points = figure.Points();
  constexpr int kTouchedCircle[3] = {8, 7, 9};
  for (int k = 0; k < 2; ++k) {
    if (!plan.make[k]) continue;
    const int centre = figure.AddPointAt(AsPosition(plan.circle[k][0]), group);
    short touch[3];
    for (int i = 0; i < 3; ++i) {
      const int p = figure.AddPointAt(AsPosition(plan.circle[k][1 + i]), group);
      touch[i] = static_cast<short>(p);
      AddPointToCircle(figure, p, run.Operand(kTouchedCircle[i]));
    }
    AppendCircle(run, centre, touch, 4);
    text += ", " + points.PointLabelText(centre) + points.PointLabelText(touch[0]);
  }
  return 0;
}


// The two circles touching three mutually touching circles about the points of operands 0..2: with the variant
// byte the circles of operands 7..9, else the circles about the vertices that touch where the incircle touches the
// sides (the tangent circles' step). Counts and reservations in operands 10..12, pen 4..6.
short SoddyCircles(StepRun& run, BaseFigure& figure, const Vertices& t) {
  short status = 0;
  const Point2* at = t.at;
  const short group = t.group;
  Point2 t01, t12;
  if (run.step.variant != 0) {
    status = TouchPointsOfCircles(run, at, t01, t12);
  } else {
    Point2 touch[3];
    status = MutualTouchPoints(figure, at, touch);
    t01 = touch[0];
    t12 = touch[1];
  }
  if (status != 0) return status;
  SoddyPlan plan;
  status = PlanSoddy(run, at, t01, t12, plan);
  if (status != 0) return status;
  const int count = SoddyCount(plan);
  if (const short room = run.Makes(4 * count, 0, count); room != 0) return room;
  std::string text;
  status = AddSoddy(run, plan, group, text);
  if (status != 0) return status;
  triangle_circles::WriteSoddyLine(run, text, false);
  return 0;
}

// Three circles about the vertices, each through the two points where the incircle touches the sides at its
// vertex, so that they touch each other there; the touch points join the sides that exist. Operand 3 above 0 also
// makes the Soddy circles of the three. The new circles' numbers go to operands 7..9, the pen is at 4..6. A step
// that fails keeps its 3 points and 3 circles reserved and the Soddy circles' (4 points each) with them.
short TangentCircles(StepRun& run, BaseFigure& figure, const Vertices& t) {
  const bool soddy = run.Operand(3) > 0;
  const short* v = t.v;
  const Point2* at = t.at;
  const short group = t.group;
  Point2 touch[3];
  short status = MutualTouchPoints(figure, at, touch);
  if (status != 0) return status;
  SoddyPlan plan;
  if (soddy) {
    status = PlanSoddy(run, at, touch[0], touch[1], plan);
    // A replay keeps the tangent circles when their Soddy circles cannot be made, and reserves those.
    if (status != 0 && run.step.sequence < 0) return status;
    if (status != 0) plan = SoddyPlan{};
  }
  const int count = SoddyCount(plan);
  if (const short room = run.Makes(3 + 4 * count, 0, 3 + count); room != 0) return room;
  PointTables& points = figure.Points();
  short made[3];
  for (int i = 0; i < 3; ++i) {
    const int p = figure.AddPointAt(AsPosition(touch[i]), group);
    made[i] = static_cast<short>(p);
    const int side = FindSegment(figure, v[i], v[(i + 1) % 3]);
    if (side >= 0) InsertPointOnLine(figure, p, side);
  }
  std::string line = ResourceStringOrEmpty(STR_TANGENT_CIRCLES_WORD);
  for (int i = 0; i < 3; ++i) {
    const short through[3] = {made[i], made[(i + 2) % 3], -1};
    run.step.operands[7 + i] = static_cast<short>(figure.Objects().circles.Last() + 1);
    AppendCircle(run, v[i], through, 4);
    line += " " + points.PointLabelText(v[i]) + points.PointLabelText(made[i]);
  }
  if (run.line) run.line->Assign(line);
  if (!soddy) return 0;
  if (count == 0) {
    triangle_circles::KeepSoddySlots(run);
    return 0;
  }
  std::string text;
  status = AddSoddy(run, plan, group, text);
  if (status != 0) return status;
  triangle_circles::WriteSoddyLine(run, text, true);
  return 0;
}

constexpr StepRow kRows[] = {
    Bound(triangle_circles::kCircumcircleRow, OfVertices<Circumcircle>),
    TouchingSidesRow(STEP_INCIRCLE, HT_INCIRCLE, OfVertices<Incircle>),
    Bound(triangle_circles::kTangentCirclesRow, OfVertices<TangentCircles>),
    {.code = STEP_SODDY_CIRCLES,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Pen(4), op::Circle(7).When(1),
                          op::Circle(8).When(1), op::Circle(9).When(1)),
     .reserves = triangle_circles::kSoddyReservation, .execute = OfVertices<SoddyCircles>},
};

constexpr StepRow kEuclideanRows[] = {
    TouchingSidesRow(STEP_NINE_POINT_CIRCLE, HT_NINE_POINT_CIRCLE, OfVertices<NinePointCircle>),
    TouchingSidesRow(STEP_EXCIRCLE, HT_EXCIRCLE, OfVertices<Excircle>),
};

}  // namespace

StepFamily TriangleCircleSteps() { return MakeStepFamily("circles of a triangle", kRows); }
StepFamily EuclideanTriangleCircleSteps() { return MakeStepFamily("circles of a triangle (Euclidean)", kEuclideanRows); }
