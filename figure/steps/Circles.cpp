// Circles: by centre and point (91), the Apollonius circle of two points for a ratio (129) and the ring of n
// circles about a central circle (169).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "figure/StepFamilies.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

constexpr Real kTiny = 1e-16;
constexpr int kApolloniusPoints = 3;

// A full circle about centre through point, in the figure's current pen, with its radius (and on the sphere its
// frame) beside it.
CircleRecord& AddCircle(BaseFigure& figure, short centre, short point) {
  FigureObjectTables& objects = figure.Objects();
  CircleRecord* c = objects.circles.Append();
  InitCircleRecord(*c, centre, point, 360, -1, -1);
  c->pen = figure.CurrentPen();
  objects.circleRadii[static_cast<std::size_t>(objects.circles.Last())] = figure.PointDistance(centre, point);
  return *c;
}

// Operands: centre, point, pen at 3..5.
short CircleCentrePoint(StepRun& run) {
  BaseFigure& figure = run.Figure();
  FigureObjectTables& objects = figure.Objects();
  const short a = run.Operand(0);
  const short b = run.Operand(1);
  CircleRecord* c = objects.circles.Append();
  InitCircleRecord(*c, a, b, 360, -1, -1);
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  c->pen = figure.CurrentPen();
  const auto slot = static_cast<std::size_t>(objects.circles.Last());
  objects.circleRadii[slot] = figure.PointDistance(a, b);
  figure.SetCircleFrame(objects.circles.Last(), a, b);
  run.Render();
  return 0;
}

// The Apollonius circle of A and B (operands 0, 1) for the ratio k (text piece 0): its two points on line AB and
// its centre are added, then the circle about the centre through the inner point; pen at 3..5.
short ApolloniusCircle(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const short a = run.Operand(0);
  const short b = run.Operand(1);
  Real k = 0;
  if (!run.Number(0, k)) return ERR_NOT_EVALUATED;
  // A ratio of distances is never negative.
  if (k < 0) return ERR_NOT_POSITIVE;
  Position added[kApolloniusPoints];
  Real radius = 0;
  const short status = run.Geo().ApolloniusCircle(figure.PositionOf(a), figure.PositionOf(b), k, added, radius);
  if (status != 0) return status;
  // The outer point goes first: for a ratio near 1 it stands far away, so the circle passes through the inner.
  const int first = figure.Points().LastPoint() + 1;
  const short group = figure.Points().CommonDefinitionGroup(a, b);
  for (const Position& p : added) figure.AddPointAt(p, group);
  FigureObjectTables& objects = figure.Objects();
  CircleRecord* c = objects.circles.Append();
  InitCircleRecord(*c, static_cast<short>(first + 2), static_cast<short>(first + 1), 360, -1, -1);
  AddCirclePoint(*c, static_cast<short>(first));
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  c->pen = figure.CurrentPen();
  objects.circleRadii[static_cast<std::size_t>(objects.circles.Last())] = radius;
  run.Render();
  return 0;
}

// Ring of n circles around a central circle: operand 0 n, 1 the mode (0 open, 1 closed, 2 closed with the central
// radius that closes it), 2 and 3 the points and circles it makes (what a failed run reserves), pen at 4..6;
// text piece 0 the central radius, piece 1 the ring radius of the open ring.
short CircleRing(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const Geometry& geometry = run.Geo();
  ConstructionStep& step = run.step;
  const int n = step.operands[0];
  const int mode = step.operands[1];
  if (!geometry.MakesRings()) return ERR_NO_FIGURE;
  if (mode == 2 && run.FirstRun()) {
    Real closing = 0;
    bool fixed = false;
    const short status = geometry.ClosingRingRadius(n, closing, fixed);
    if (status != 0) return status;
    if (fixed) {
      char text[64];
      std::snprintf(text, sizeof text, "%.15Lg", closing);
      SetStepTextPiece(step, 0, text);
    }
  }
  Real big = 0;
  Real small = 0;
  if (!run.Number(0, big) || (mode == 0 && !run.Number(1, small))) return ERR_NOT_EVALUATED;
  if (big < kTiny || (mode == 0 && small < kTiny)) return ERR_NOT_POSITIVE;
  if (mode > 0) {
    const short status = geometry.CheckClosedRing(n, big);
    if (status != 0) return status;
  }
  const bool closed = mode > 0;
  const int count = closed ? 3 * n + 1 : 3 * n;
  const int first = figure.Points().LastPoint() + 1;
  if (run.FirstRun()) {
    figure.SetPosition(first, AsPosition(geometry.RandomRingCentre(figure.Random())));
    figure.SetRandomFigure(true);
  }
  std::vector<Point2> ring(static_cast<std::size_t>(3 * n + 1));
  const short status = geometry.LayRing(n, mode, big, small, PlaneOf(figure.PositionOf(first)), ring.data());
  if (status != 0) return status;
  for (int k = 0; k < count; ++k) figure.SetPosition(first + k, AsPosition(ring[static_cast<std::size_t>(k)]));
  figure.Points().AddLabelledPoints(count, figure.NextGroup(), false, 0, 0);
  figure.SetCurrentPen(step.operands[4], step.operands[5], step.operands[6]);
  CircleRecord& central = AddCircle(figure, static_cast<short>(first), static_cast<short>(first + 1));
  for (int i = 2; i <= n; ++i) AddCirclePoint(central, static_cast<short>(first + i));
  for (int i = 0; i < n; ++i) {
    const int c = first + n + 1 + i;
    const bool lastOpen = !closed && i == n - 1;
    CircleRecord& record = AddCircle(figure, static_cast<short>(c),
                                     static_cast<short>(lastOpen ? first + 1 + i : first + 2 * n + 1 + i));
    if (!lastOpen) AddCirclePoint(record, static_cast<short>(first + 1 + i));
    if (i > 0) AddCirclePoint(record, static_cast<short>(first + 2 * n + i));
    if (i == 0 && closed) AddCirclePoint(record, static_cast<short>(first + 3 * n));
  }
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  const short marks[6] = {static_cast<short>(first), static_cast<short>(first + 1), static_cast<short>(first + n + 1),
                          static_cast<short>(first + 2 * n + 1), static_cast<short>(first + 2 * n),
                          static_cast<short>(closed ? first + 3 * n : first + n)};
  for (int k = 0; k < 6; ++k) tpl.SetArgument(HT_CODE_POINT_LABEL, k, marks[k]);
  tpl.SetWord(0, STR_CIRCLE_RING_WORDS.At(mode));
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(n));
  run.Render(tpl.View());
  return 0;
}

constexpr Reservation kRingReservation = FromOperand(
    FromOperand(Reserves(0), RESERVED_POINTS, 2, 3 * RING_MAX_CIRCLES + 1), RESERVED_CIRCLES, 3, RING_MAX_CIRCLES + 1);

constexpr StepRow kRows[] = {
    {.code = STEP_CIRCLE_CENTRE_POINT, .operands = Operands(op::Point(0), op::Point(1), op::Pen(3)),
     .history = HT_CIRCLE_CENTRE_POINT, .reserves = Reserves(0, 0, 1), .execute = CircleCentrePoint},
    {.code = STEP_APOLLONIUS_CIRCLE, .operands = Operands(op::Point(0), op::Point(1), op::Text(0), op::Pen(3)),
     .history = HT_APOLLONIUS_CIRCLE, .reserves = Reserves(kApolloniusPoints, 0, 1), .execute = ApolloniusCircle},
    {.code = STEP_CIRCLE_RING,
     .operands = Operands(op::Count(0, RING_MIN_CIRCLES, RING_MAX_CIRCLES), op::Count(1, 0, 2), op::Value(2),
                          op::Value(3), op::Pen(4), op::Text(0), op::Text(1)),
     .history = HT_CIRCLE_RING, .reserves = kRingReservation, .refused = ERR_NO_FIGURE, .execute = CircleRing},
};

}  // namespace

StepFamily CircleSteps() { return MakeStepFamily("circles", kRows); }
