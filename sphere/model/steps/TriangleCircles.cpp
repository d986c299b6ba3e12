// The circles of a spherical triangle: the circumscribed circle (131), the inscribed circle (132), the escribed
// circle beyond the side opposite the first vertex (134), the three circles about the vertices that touch each
// other (133) and the two Soddy circles that touch three mutually touching circles (127). Every new point takes
// the group the vertices share; every circle is whole.
//
// The sides of operands 3..5 of 132 and 134 are AB, BC and CA; a touch point joins the side it lies on. A dead
// side is refused with ERR_NO_SUCH_LINE.
#include <algorithm>
#include <cmath>
#include <string>

#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "figure/TriangleCircleSteps.h"
#include "kernel/SphereArcs.h"
#include "kernel/SphereTangents.h"
#include "kernel/SphereTriangle.h"
#include "kernel/Vector3.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

// Two circles whose poles and radii differ by less than this are one circle.
constexpr Real kSameCircle = 1e-5L;
// Touching circles: the arc between their poles is the sum of their radii to this.
constexpr Real kTouching = 1e-9L;

// The triangle of operands 0..2: its points, where they are, their labels and the group they share.
struct Vertices {
  short v[3] = {-1, -1, -1};
  Point3 at[3];
  std::string labels;
  short group = -1;
};

short ReadVertices(const SphereFigure& figure, ConstructionStep& step, Vertices& t) {
  if (const short status = ReadStepTriangle(figure, step, t.v, t.labels, t.group); status != 0) return status;
  for (int i = 0; i < 3; ++i) t.at[i] = figure.Position(t.v[i]);
  SetStepTextPiece(step, 0, t.labels);
  return 0;
}

// The executor of a step on the triangle of operands 0..2 that computes from its vertices read.
template <short (*Compute)(StepRun& run, SphereFigure& figure, const Vertices& t)>
short OfVertices(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  Vertices t;
  if (const short status = ReadVertices(figure, run.step, t); status != 0) return status;
  return Compute(run, figure, t);
}

// The circle through the vertices about the circumcentre (a new point). Pen at operands 4..6.
short Circumcircle(StepRun& run, SphereFigure& figure, const Vertices& t) {
  Position centre;
  if (const short status = run.Geo().Circumcentre(t.at, centre); status != 0) return status;
  const int pole = figure.AddPointAt(centre, t.group);
  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  figure.AddSphereCircle(pole, t.v[0], 360, t.v[1], t.v[2]);
  return 0;
}

// Adds the pole found[0] and the touch points found[1..3] on BC, CA and AB, each into its side (operands 4, 5, 3),
// and the circle about the pole through them in the pen of operands 6..8.
void AddTouchingCircle(StepRun& run, const Vertices& t, const Point3 found[4]) {
  SphereFigure& figure = run.As<SphereFigure>();
  const int pole = figure.AddPointAt(found[0], t.group);
  constexpr int kSideOperand[3] = {4, 5, 3};
  int touch[3];
  for (int k = 0; k < 3; ++k) {
    touch[k] = figure.AddPointAt(found[1 + k], t.group);
    InsertPointOnLine(figure, touch[k], run.Operand(kSideOperand[k]));
  }
  figure.SetCurrentPen(run.Operand(6), run.Operand(7), run.Operand(8));
  figure.AddSphereCircle(pole, touch[0], 360, touch[1], touch[2]);
}

// The circle touching the three sides from inside.
short Incircle(StepRun& run, SphereFigure&, const Vertices& t) {
  // The geometry gives the touch points on AB, BC, CA.
  Position found[4];
  if (const short status = run.Geo().Incircle(t.at, found); status != 0) return status;
  const Point3 inOrder[4] = {found[0], found[2], found[3], found[1]};
  AddTouchingCircle(run, t, inOrder);
  return 0;
}

// The circle beyond BC that touches BC and the great circles of AB and CA, which become whole great circles.
short Excircle(StepRun& run, SphereFigure& figure, const Vertices& t) {
  Point3 found[4];
  if (!SphericalExcircle(t.at, found)) return ERR_CONTRADICTORY_DATA;
  for (const int k : {3, 5}) {
    SegmentRecord& side = figure.Objects().segments[run.Operand(k)];
    side.extendsAfterLast = 1;
    side.extendsBeforeFirst = 1;
  }
  AddTouchingCircle(run, t, found);
  return 0;
}

// Soddy operands: 7..9 the three given circles, 4..6 the pen, 10..12 what the first run counted
// (TriangleCircleSteps.h).
using triangle_circles::kSoddyExisting;
using triangle_circles::TouchingSidesRow;
using triangle_circles::kSoddyMade;
using triangle_circles::kSoddyPoints;

// The alive circle about a pole within kSameCircle of pole with a radius within kSameCircle of radius; -1 when none.
int FindEqualCircle(const SphereFigure& figure, const Point3& pole, Real radius) {
  const FigureObjectTables& objects = figure.Objects();
  for (int c = 0; c <= objects.circles.Last(); ++c) {
    if (!figure.CircleAlive(c)) continue;
    const CircleRecord& circle = objects.circles[c];
    if (TaxicabDistance3(figure.Position(circle.centre), pole) < kSameCircle &&
        std::fabs(objects.circleRadii[static_cast<std::size_t>(c)] - radius) < kSameCircle) {
      return c;
    }
  }
  return -1;
}

// The given circles (operands 7..9 about the points of operands 0..2) and where they touch: touches[0] where 1 and
// 2 touch, touches[1] and touches[2] where 0 touches 1 and 2. A circle about another pole, or two that do not touch
// from outside, give 6.
short TouchesOfGivenCircles(const StepRun& run, Point3 poles[3], Real r[3], Point3 touches[3]) {
  const SphereFigure& figure = run.As<SphereFigure>();
  for (int k = 0; k < 3; ++k) {
    const short c = run.Operand(7 + k);
    if (figure.Objects().circles[c].centre != run.Operand(k)) return ERR_CONTRADICTORY_DATA;
    poles[k] = figure.Position(run.Operand(k));
    r[k] = figure.Objects().circleRadii[static_cast<std::size_t>(c)];
  }
  const int pairs[3][2] = {{1, 2}, {0, 1}, {0, 2}};
  for (int k = 0; k < 3; ++k) {
    const int i = pairs[k][0];
    const int j = pairs[k][1];
    const Real d = figure.PointDistance(run.Operand(i), run.Operand(j));
    if (d < kTouching || std::fabs(d - r[i] - r[j]) > kTouching) return ERR_CONTRADICTORY_DATA;
    touches[k] = run.Geo().Along(poles[i], poles[j], r[i] / d);
  }
  return 0;
}

// Which of the three given circles (poles and radii) the point lies on: the one it is nearest to.
int GivenCircleThrough(const Point3 poles[3], const Real radii[3], const Point3& p) {
  int best = 0;
  Real nearest = 0;
  for (int i = 0; i < 3; ++i) {
    const Real off = std::fabs(AngleBetweenUnit3(poles[i], p) - radii[i]);
    if (i == 0 || off < nearest) {
      best = i;
      nearest = off;
    }
  }
  return best;
}

// The Soddy circles of the three circles of operands 7..9 about the points of operands 0..2. On the first run both
// must exist (else 129); those already drawn are counted out into operands 10..12, and none left gives 9. A replay
// makes what the first run counted, leaving out the one that matches the circle that stood (the inner one when
// none matches). Each new circle's pole and its touch points are added, each touch point joining the given circle
// it lies on; ", " and the labels of its pole and first touch point are appended to text.
short AddSoddyCircles(StepRun& run, short group, std::string& text) {
  SphereFigure& figure = run.As<SphereFigure>();
  Point3 poles[3];
  Real radii[3];
  Point3 touches[3];
  if (const short status = TouchesOfGivenCircles(run, poles, radii, touches); status != 0) return status;
  Point3 circles[2][4];
  const short missing = SphericalSoddyCircles(poles, touches, circles[0], circles[1]);
  ConstructionStep& step = run.step;
  bool make[2] = {(missing & SODDY_NO_FIRST_POLE) == 0, (missing & SODDY_NO_SECOND_POLE) == 0};
  if (missing == SODDY_NOTHING) make[0] = make[1] = false;
  if (step.sequence < 0) {
    if (!make[0] || !make[1]) return ERR_COLLINEAR_POINTS;
    int standing[2];
    for (int k = 0; k < 2; ++k) {
      standing[k] = FindEqualCircle(figure, circles[k][0], AngleBetweenUnit3(circles[k][0], circles[k][1]));
    }
    if (const short status = triangle_circles::CountSoddyOnFirstRun(step, standing, make); status != 0) return status;
  } else {
    const short count = step.operands[kSoddyMade];
    if (count < 1 || count > 2) return ERR_NOTHING_TO_DO;
    if (count == 1) {
      const short standing = step.operands[kSoddyExisting];
      int skip = 0;
      if (figure.CircleAlive(standing)) {
        const Point3 pole = figure.Position(figure.Objects().circles[standing].centre);
        const Real radius = figure.Objects().circleRadii[static_cast<std::size_t>(standing)];
        for (int k = 0; k < 2; ++k) {
          if (TaxicabDistance3(circles[k][0], pole) < kSameCircle &&
              std::fabs(AngleBetweenUnit3(circles[k][0], circles[k][1]) - radius) < kSameCircle) {
            skip = k;
          }
        }
      }
      make[skip] = false;
    }
    const int wanted = count == 2 ? 2 : 1;
    if ((make[0] ? 1 : 0) + (make[1] ? 1 : 0) != wanted) return ERR_COLLINEAR_POINTS;
  }
  const int count = (make[0] ? 1 : 0) + (make[1] ? 1 : 0);
  if (const short room = run.Makes(4 * count, 0, count); room != 0) return room;
  PointTables& points = figure.Points();
  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  for (int k = 0; k < 2; ++k) {
    if (!make[k]) continue;
    const int pole = figure.AddPointAt(circles[k][0], group);
    int touch[3];
    for (int i = 0; i < 3; ++i) {
      touch[i] = figure.AddPointAt(circles[k][1 + i], group);
      AddPointToCircle(figure, touch[i], run.Operand(7 + GivenCircleThrough(poles, radii, circles[k][1 + i])));
    }
    figure.AddSphereCircle(pole, touch[0], 360, touch[1], touch[2]);
    text += ", " + points.PointLabelText(pole) + points.PointLabelText(touch[0]);
  }
  return 0;
}

short SoddyCircles(StepRun& run) {
  std::string text;
  const short group = run.Figure().Points().CommonDefinitionGroup(run.Operand(0), run.Operand(1), run.Operand(2));
  if (const short status = AddSoddyCircles(run, group, text); status != 0) return status;
  triangle_circles::WriteSoddyLine(run, text, false);
  return 0;
}

// Three circles about the vertices, each through the points where the incircle touches the two sides at its
// vertex, so that they touch each other there; each touch point joins the side it lies on when a segment joins
// its two vertices. The new circles' numbers go to operands 7..9, the pen is at 4..6. With operand 3 above 0 the
// Soddy circles of the three follow on the same step.
short TangentCircles(StepRun& run, SphereFigure& figure, const Vertices& t) {
  Position found[4];
  if (const short status = run.Geo().Incircle(t.at, found); status != 0) return status;
  // touch[k] on the side opposite vertex k: found[1..3] lie on AB, BC, CA.
  int touch[3];
  for (int k = 0; k < 3; ++k) {
    touch[k] = figure.AddPointAt(found[1 + (k + 1) % 3], t.group);
    const int side = FindSegment(figure, t.v[(k + 1) % 3], t.v[(k + 2) % 3]);
    if (side >= 0) InsertPointOnLine(figure, touch[k], side);
  }
  PointTables& points = figure.Points();
  std::string line = ResourceStringOrEmpty(STR_TANGENT_CIRCLES_WORD);
  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  for (int i = 0; i < 3; ++i) {
    // At vertex i the sides towards the next and the previous vertex, opposite those vertices.
    const int first = touch[(i + 2) % 3];
    const int second = touch[(i + 1) % 3];
    run.step.operands[7 + i] = static_cast<short>(figure.AddSphereCircle(t.v[i], first, 360, second));
    line += " " + points.PointLabelText(t.v[i]) + points.PointLabelText(first);
  }
  if (run.line) run.line->Assign(line);
  if (run.Operand(3) <= 0) return 0;
  std::string text;
  if (const short status = AddSoddyCircles(run, t.group, text); status != 0) {
    // A replay keeps the tangent circles when their Soddy circles cannot be made, and reserves those.
    if (run.step.sequence < 0) return status;
    triangle_circles::KeepSoddySlots(run);
    return 0;
  }
  triangle_circles::WriteSoddyLine(run, text, true);
  return 0;
}

constexpr StepRow kRows[] = {
    Bound(triangle_circles::kCircumcircleRow, OfVertices<Circumcircle>),
    TouchingSidesRow(STEP_INCIRCLE, HT_INCIRCLE_NO_PEN, OfVertices<Incircle>),
    TouchingSidesRow(STEP_EXCIRCLE, HT_EXCIRCLE_NO_PEN, OfVertices<Excircle>),
    Bound(triangle_circles::kTangentCirclesRow, OfVertices<TangentCircles>),
    {.code = STEP_SODDY_CIRCLES,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Pen(4), op::Circle(7), op::Circle(8),
                          op::Circle(9)),
     .reserves = triangle_circles::kSoddyReservation, .execute = SoddyCircles},
};

}  // namespace

StepFamily SphericalTriangleCircleSteps() { return MakeStepFamily("sphere triangle circles", kRows); }
