// The tangents from a point P to a conic of the figure's lists (210), in the Euclidean plane. The step carries the
// conic's defining points and its eccentricity text, so it follows the points and outlives the list node. Every
// conic is first brought to one of two forms: an ellipse or hyperbola by its foci F1, F2 and a point V of it, or a
// parabola by two points D1, D2 of its directrix and its focus F. The tangents are then found by ruler and
// compass: the mirror image of the far focus (of the focus, for the parabola) in a tangent lies on a known circle
// (on the directrix). The step always takes two point and two segment slots, so that a drag that moves P inside
// the conic or onto it never renumbers what later steps made.
#include <cmath>
#include <utility>

#include "figure/HistoryNotation.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/Conic5.h"
#include "kernel/ConicAxes.h"
#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

constexpr int kPointCountOperand = 0;
constexpr int kKindOperand = 1;
constexpr int kFromOperand = 2;
constexpr int kFirstConicOperand = 3;
constexpr int kPenOperand = 8;
// List B's kind of a conic by directrix, focus and eccentricity.
constexpr short kFocusDirectrixKind = 1;
// P lies on an ellipse or hyperbola when its focal sum or difference is this close to the conic's.
constexpr Real kOnCentralConic = 1e-5L;
// P lies on a parabola when its distances to the focus and the directrix are this close.
constexpr Real kOnParabola = 1e-13L;
// The eccentricities of a parabola and of no conic at all.
constexpr Real kEccentricityTolerance = 1e-13L;

// The line of a conic named by its foci or its five points: P's two tangents and the conic's points in brackets.
constexpr auto kBracketedLine = CompileHistoryTemplate<
    "{op2}{last},{op2}{last-1} {word}({op3}{op4}{op5}{point}{point}) {pen 8}">();
// The line of the one tangent at a point of the conic (the step's second slots are dead).
constexpr auto kOnConicLine = CompileHistoryTemplate<"{op2}{point} {word} {op3}{op4}{op5} {pen 8}">();
constexpr auto kOnConicBracketedLine = CompileHistoryTemplate<
    "{op2}{point} {word}({op3}{op4}{op5}{point}{point}) {pen 8}">();

Point2 QuarterTurn(Point2 v) { return {-v.y, v.x}; }

// A conic in one of the two forms the construction works on.
struct FocalConic {
  bool parabola = false;
  bool ellipse = true;
  Point2 F1, F2, V;  // ellipse or hyperbola
  Point2 D1, D2, F;  // parabola
};

// The foci and a vertex of the conic with the foci F1, F2 and the eccentricity e (list A).
short ConicByFoci(Point2 F1, Point2 F2, Real e, FocalConic& out) {
  if (e < kEccentricityTolerance || std::fabs(e - 1) < kEccentricityTolerance) return ERR_CONTRADICTORY_DATA;
  Point2 M;
  Midpoint2(M, F1, F2);
  Point2 towardF2 = F2 - M;
  // Coinciding foci fix no conic by its eccentricity: every semi-axis would be 0.
  if (!SetLength2(towardF2, Distance2(F1, F2) / 2 / e)) return ERR_CONTRADICTORY_DATA;
  out.ellipse = e < 1;
  out.F1 = F1;
  out.F2 = F2;
  out.V = M + towardF2;
  return 0;
}

// The conic of list C through the five points: a parabola by its focus and directrix, or an ellipse or hyperbola
// by its foci (on the longer axis of an ellipse) and the vertex at the end of that axis.
short ConicThroughFive(const Point2 (&places)[5], FocalConic& out) {
  Conic5Node node;
  if (!ConicThroughFivePoints(places, node.coefficients)) return ERR_CONTRADICTORY_DATA;
  ClassifyConic(node);
  RotateConic5Points(node);
  const Point2* q = node.normalPoints;
  if (node.kind == CONIC_PARABOLA) {
    out.parabola = true;
    out.F = q[0];
    out.D1 = q[1];
    out.D2 = q[2];
    return 0;
  }
  if (node.kind != CONIC_ELLIPSE && node.kind != CONIC_HYPERBOLA) return ERR_CONTRADICTORY_DATA;
  out.ellipse = node.kind == CONIC_ELLIPSE;
  Point2 axis = q[1];
  Point2 other = q[2];
  if (out.ellipse && Dot2(other, other) > Dot2(axis, axis)) std::swap(axis, other);
  const Real a2 = Dot2(axis, axis);
  const Real b2 = Dot2(other, other);
  const Real c = std::sqrt(out.ellipse ? std::fabs(a2 - b2) : a2 + b2);
  Point2 focal = axis;
  if (!SetLength2(focal, c)) return ERR_CONTRADICTORY_DATA;
  out.F1 = q[0] + focal;
  out.F2 = q[0] - focal;
  out.V = q[0] + axis;
  return 0;
}

// The conic the step names, in one of the two forms: 0, or the status of data that fix no conic.
short NormalForm(StepRun& run, FocalConic& out) {
  const BaseFigure& figure = run.Figure();
  const int count = run.Operand(kPointCountOperand);
  const auto at = [&](int k) { return figure.Plane(run.Operand(kFirstConicOperand + k)); };
  if (count == 2) {
    Real e = 0;
    if (!run.Number(0, e)) return ERR_UNINTELLIGIBLE;
    return ConicByFoci(at(0), at(1), e, out);
  }
  if (count == 5) {
    const Point2 places[5] = {at(0), at(1), at(2), at(3), at(4)};
    return ConicThroughFive(places, out);
  }
  if (run.Operand(kKindOperand) != kFocusDirectrixKind) {
    out.ellipse = run.Operand(kKindOperand) != 2;
    out.F1 = at(0);
    out.F2 = at(1);
    out.V = at(2);
    return 0;
  }
  Real e = 0;
  if (!run.Number(0, e)) return ERR_UNINTELLIGIBLE;
  if (e < 0) return ERR_CONTRADICTORY_DATA;
  if (e + kEccentricityTolerance < 1 || e > 1 + kEccentricityTolerance) {
    Point2 triple[3] = {at(0), at(1), at(2)};
    if (!FocusDirectrixToFoci(triple, e)) return ERR_NOTHING_TO_DO;
    out.ellipse = e < 1;
    out.F1 = triple[0];
    out.F2 = triple[1];
    out.V = triple[2];
    return 0;
  }
  out.parabola = true;
  out.D1 = at(0);
  out.D2 = at(1);
  out.F = at(2);
  return 0;
}

// What the construction found: two touch points, or the one point of the tangent at P.
struct Touch {
  int count = 0;
  Point2 at[2];
  bool onConic = false;
};

// The tangents to the parabola with the directrix D1 D2 and the focus F.
short ParabolaTangents(const FocalConic& c, Point2 P, Touch& touch) {
  Point2 H;
  Real t = 0;
  if (!FootOnLine(P, c.D1, c.D2, H, t)) return ERR_CONTRADICTORY_DATA;
  const Real delta = Distance2(P, c.F) - Distance2(P, H);
  if (std::fabs(delta) < kOnParabola) {
    touch.onConic = true;
    touch.count = 1;
    touch.at[0] = P + QuarterTurn(H - c.F);
    return 0;
  }
  if (delta < 0) return ERR_NOTHING_TO_DO;
  // Each tangent is the perpendicular bisector of F and a point Q of the directrix as far from P as F is; it
  // touches where it meets the perpendicular to the directrix at Q.
  Point2 Q[2];
  if (IntersectLineCircle2(c.D1, c.D2, P, Distance2(P, c.F), Q) == MEET_NONE) return ERR_NOTHING_TO_DO;
  const Point2 across = QuarterTurn(c.D2 - c.D1);
  for (const Point2& q : Q) {
    Point2 M;
    Midpoint2(M, c.F, q);
    Real s = 0, u = 0;
    Point2 T;
    if (IntersectLines(M, M + QuarterTurn(q - c.F), q, q + across, s, u, T) != 0) return ERR_NOTHING_TO_DO;
    touch.at[touch.count++] = T;
  }
  return 0;
}

// The tangents to the ellipse or hyperbola with the foci F1, F2 through V.
short CentralConicTangents(const FocalConic& c, Point2 P, Touch& touch) {
  const Real s = c.ellipse ? 1 : -1;
  const Real d1 = Distance2(P, c.F1);
  const Real d2 = Distance2(P, c.F2);
  const Real twoA = std::fabs(Distance2(c.V, c.F1) + s * Distance2(c.V, c.F2));
  // A hyperbola whose branches have closed up into lines, or an ellipse flattened onto its foci' segment.
  if (twoA < kEccentricityTolerance || (c.ellipse && twoA - Distance2(c.F1, c.F2) < kEccentricityTolerance &&
                                        Distance2(c.F1, c.F2) > 0)) {
    return ERR_CONTRADICTORY_DATA;
  }
  const Real f = std::fabs(d1 + s * d2) - twoA;
  if (std::fabs(f) < kOnCentralConic) {
    // The tangent at P halves the angle between the focal radii (the outer angle for an ellipse).
    Point2 w = P - c.F1;
    if (!SetLength2(w, d2)) return ERR_CONTRADICTORY_DATA;
    w = w + (P - c.F2);
    if (c.ellipse) w = QuarterTurn(w);
    if (Dot2(w, w) < EPS_ZERO) return ERR_CONTRADICTORY_DATA;
    touch.onConic = true;
    touch.count = 1;
    touch.at[0] = P + w;
    return 0;
  }
  if (f * s < 0) return ERR_NOTHING_TO_DO;
  // The mirror image of F2 in a tangent lies on the circle about F1 of radius 2a and on the circle about P
  // through F2; the tangent is the perpendicular bisector of F2 and that image and touches on the line from F1.
  Point2 W = c.F2 - c.F1;
  if (!SetLength2(W, twoA)) W = {twoA, 0};
  W = c.F1 + W;
  Point2 Q[2];
  const short meeting = IntersectCircles2(c.F1, W, P, c.F2, Q);
  if (meeting == CIRCLES_APART || meeting == CIRCLES_TOUCH) return ERR_NOTHING_TO_DO;
  for (const Point2& q : Q) {
    Point2 M;
    Midpoint2(M, c.F2, q);
    Real t = 0, u = 0;
    Point2 T;
    if (IntersectLines(M, M + QuarterTurn(q - c.F2), c.F1, q, t, u, T) != 0) return ERR_NOTHING_TO_DO;
    touch.at[touch.count++] = T;
  }
  return 0;
}

// Operand 0 the number of the conic's points (2 list A, 3 list B, 5 list C), 1 the list node's kind, 2 P, 3..7 the
// conic's points, 8..10 the pen of the new segments, text piece 0 the eccentricity text. From outside the conic:
// two touch points T1, T2 and the segments P T1, P T2; from a point on it: one point and the whole tangent line,
// with the second point and segment slots dead. P inside the conic (or no tangent to be found) gives 9, a conic
// that the data do not fix 6 (a text that is no number 1).
short ConicTangentsFromPoint(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const int count = run.Operand(kPointCountOperand);
  if (count != 2 && count != 3 && count != 5) return ERR_NOT_FOUND;
  FocalConic conic;
  short status = NormalForm(run, conic);
  if (status != 0) return status;
  const short p = run.Operand(kFromOperand);
  const Point2 P = figure.Plane(p);
  Touch touch;
  status = conic.parabola ? ParabolaTangents(conic, P, touch) : CentralConicTangents(conic, P, touch);
  if (status != 0) return status;

  const short* of = run.step.operands + kFirstConicOperand;
  short group = figure.Points().CommonDefinitionGroup(p, of[0], of[1], count > 2 ? of[2] : short{-1});
  if (count == 5 && figure.Points().CommonDefinitionGroup(of[3], of[4]) != group) group = -1;
  figure.SetCurrentPen(run.Operand(kPenOperand), run.Operand(kPenOperand + 1), run.Operand(kPenOperand + 2));
  const PenSpec pen = figure.CurrentPen();
  int made = -1;
  for (int k = 0; k < touch.count; ++k) {
    made = figure.Points().AddPlanePoint(touch.at[k], group, -1);
    if (made < 0) return ERR_OUT_OF_LABELS;
    SegmentRecord* segment = figure.Objects().segments.Append();
    InitSegmentRecord(*segment, p, static_cast<short>(made), pen.color, pen.width, pen.style);
    if (touch.onConic) {
      segment->extendsBeforeFirst = 1;
      segment->extendsAfterLast = 1;
    }
  }
  // The slots of the second tangent stay taken.
  if (touch.onConic) run.KeepSlots(1, 1);
  if (run.line == nullptr) return 0;
  const bool bracketed = count != 3;
  PatchedTemplate line(touch.onConic ? (bracketed ? kOnConicBracketedLine.View() : kOnConicLine.View())
                                     : (bracketed ? kBracketedLine.View() : GetHistoryTemplate(run.row.history)));
  line.SetWord(0, STR_TANGENT_TO);
  int patched = 0;
  if (touch.onConic) line.SetArgument(HT_CODE_POINT_LABEL, patched++, static_cast<short>(made));
  if (bracketed) {
    line.SetArgument(HT_CODE_POINT_LABEL, patched++, count == 5 ? of[3] : short{-1});
    line.SetArgument(HT_CODE_POINT_LABEL, patched, count == 5 ? of[4] : short{-1});
  }
  run.Render(line.View());
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_CONIC_TANGENTS_FROM_POINT,
     .operands = Operands(op::Count(kPointCountOperand, 2, 5), op::Count(kKindOperand, 0, 4),
                          op::Point(kFromOperand),
                          op::Counted(OperandKind::Point, kFirstConicOperand, kPointCountOperand, 5),
                          op::Pen(kPenOperand), op::Text(0)),
     .history = HT_CONIC_TANGENTS_FROM_POINT,
     .reserves = Reserves(2, 2).FullStatus(ERR_OUT_OF_LABELS, ERR_TOO_MANY_LINES), .execute = ConicTangentsFromPoint},
};

}  // namespace

StepFamily EuclideanConicTangentSteps() { return MakeStepFamily("tangents to conics", kRows); }
