// Points on objects: at a typed place on a segment (101) or a circle (102), movable points on segments (201),
// circles (202), equidistant curves (207) and horocycles (209), and the point on a polygon (204). A movable
// point's position parameter is what the first run left in the next free point slot, so a replay and a drag
// find it there.
#include "figure/BaseFigure.h"
#include "figure/FaceRecord.h"
#include "figure/StepCodes.h"
#include "figure/StepFamilies.h"
#include "kernel/Constants.h"

namespace {

namespace op = operands;

// Operands A, B and the segment; text piece 0 the parameter t from A (0) to B (1).
short PointOnSegment(StepRun& run) {
  Real t = 0;
  if (!run.Number(0, t)) return ERR_NOT_EVALUATED;
  const short status = run.Figure().PlacePointOnSegment(run.Operand(0), run.Operand(1), run.Operand(2), t);
  if (status != 0) return ERR_NOT_EVALUATED;
  run.Render();
  return 0;
}

// Operands the circle's centre and first point and the circle; text piece 0 the angle in degrees.
short PointOnCircleAtAngle(StepRun& run) {
  Real angle = 0;
  if (!run.Number(0, angle)) return ERR_NOT_EVALUATED;
  const short status = run.Figure().PlacePointOnCircle(run.Operand(0), run.Operand(1), run.Operand(2), angle * PI / 180);
  if (status != 0) return status;
  run.Render();
  return 0;
}

// Operands A, B and the segment or circle (the circle's centre and first point); the position parameter in the
// next free slot.
short MovablePoint(StepRun& run, bool circle) {
  BaseFigure& figure = run.Figure();
  const short a = run.Operand(0);
  const short b = run.Operand(1);
  const short object = run.Operand(2);
  const Real t = figure.NextSlotParameter();
  const short status =
      circle ? figure.PlacePointOnCircle(a, b, object, t) : figure.PlacePointOnSegment(a, b, object, t);
  if (status != 0) return status;
  const int p = figure.Points().LastPoint();
  InitPointDefinition(figure.Points().Definition(p), -1, circle ? short{-1} : object, circle ? object : short{-1}, a,
                      b);
  figure.Points().Definition(p).parameter = t;
  run.Render();
  return 0;
}

short MovablePointOnSegment(StepRun& run) { return MovablePoint(run, false); }
short MovablePointOnCircle(StepRun& run) { return MovablePoint(run, true); }

// Operand 0 the curve. The curve's labels stand in a text piece (2 for an equidistant curve, 1 for a horocycle)
// only while the line is rendered.
short MovablePointOnHyperbolicCurve(StepRun& run, bool horocycle) {
  BaseFigure& figure = run.Figure();
  const short curve = run.Operand(0);
  const FigureObjectTables& objects = figure.Objects();
  const HyperbolicCurve& record = horocycle ? objects.horocycleCurves[static_cast<std::size_t>(curve)]
                                            : objects.hypercycleCurves[static_cast<std::size_t>(curve)];
  const Real t = figure.NextSlotParameter();
  Position place;
  const bool placed =
      horocycle ? run.Geo().OnHorocycle(record, t, place) : run.Geo().OnHypercycle(record, t, place);
  if (!placed) return ERR_NOT_INSERTED;
  // A point on a horocycle moves with the rigid group of the horocycle's first defining point.
  short group = -1;
  if (horocycle && figure.Points().PointExists(record.references[0])) {
    const short g = figure.Points().Definition(record.references[0]).group;
    if (g > 0) group = g;
  }
  const int p = figure.AddPointAt(place, group);
  if (p < 0) return ERR_NOT_INSERTED;
  PointDefinition& def = figure.Points().Definition(p);
  InitPointDefinition(def, group, static_cast<short>((horocycle ? 20000 : 10000) + curve), -1, -1, -1);
  def.parameter = t;
  if (run.line) {
    const int piece = horocycle ? 1 : 2;
    SetStepTextPiece(run.step, piece, horocycle ? figure.HorocycleLabelText(curve) : figure.HypercycleLabelText(curve));
    run.Render();
    SetStepTextPiece(run.step, piece, "");
  }
  return 0;
}

short MovablePointOnEquidistant(StepRun& run) { return MovablePointOnHyperbolicCurve(run, false); }
short MovablePointOnHorocycle(StepRun& run) { return MovablePointOnHyperbolicCurve(run, true); }

// Operands the vertices, up to 24, ended by -1; text piece 0 their labels, piece 1 the typed position (variant
// 1), else a movable point at the parameter in the next free slot.
short PointOnPolygon(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const ConstructionStep& step = run.step;
  const int n = run.ListLength();
  short vertices[POLYGON_POINT_MAX_VERTICES + 1];
  Position corners[POLYGON_POINT_MAX_VERTICES];
  for (int k = 0; k < n; ++k) {
    vertices[k] = step.operands[k];
    corners[k] = figure.PositionOf(vertices[k]);
  }
  Real position = 0;
  if (step.variant == 1) {
    if (!run.Number(1, position)) return ERR_NOT_EVALUATED;
  } else {
    const short status = run.Geo().CheckPolygonShape(corners, n);
    if (status != 0) return status;
    position = figure.NextSlotParameter();
  }
  FigureObjectTables& objects = figure.Objects();
  if (objects.polygons.Full()) return ERR_TABLE_FULL;
  PolygonRecord* polygon = objects.polygons.Append();
  InitFaceFromList(polygon->face, n, vertices);
  polygon->movable = step.variant == 1 ? 0 : 1;
  const short status = figure.PlacePointOnPolygon(objects.polygons.Last(), -1, position);
  if (status != 0) return status;
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  if (step.variant != 1) tpl.EndBefore(' ', 2);  // a movable point has no typed position
  run.Render(tpl.View());
  return 0;
}

constexpr Reservation kOnePoint = Reserves(1);

constexpr StepRow kRows[] = {
    {.code = STEP_POINT_ON_SEGMENT, .operands = Operands(op::Point(0), op::Point(1), op::Segment(2), op::Text(0)),
     .history = HT_POINT_ON_SEGMENT, .reserves = kOnePoint, .refused = ERR_NOT_EVALUATED, .execute = PointOnSegment},
    {.code = STEP_POINT_ON_CIRCLE_AT_ANGLE,
     .operands = Operands(op::Point(0), op::Point(1), op::Circle(2), op::Text(0)),
     .history = HT_POINT_ON_CIRCLE_AT_ANGLE, .reserves = kOnePoint, .refused = ERR_NOT_INSERTED,
     .execute = PointOnCircleAtAngle},
    {.code = STEP_MOVABLE_POINT_ON_SEGMENT, .operands = Operands(op::Point(0), op::Point(1), op::Segment(2)),
     .history = HT_MOVABLE_POINT_ON_SEGMENT, .reserves = kOnePoint, .execute = MovablePointOnSegment},
    {.code = STEP_MOVABLE_POINT_ON_CIRCLE, .operands = Operands(op::Point(0), op::Point(1), op::Circle(2)),
     .history = HT_MOVABLE_POINT_ON_CIRCLE, .reserves = kOnePoint, .execute = MovablePointOnCircle},
    {.code = STEP_POINT_ON_POLYGON,
     .operands = Operands(op::PointList(0, POLYGON_POINT_MAX_VERTICES), op::Text(0), op::Text(1).When(1)),
     .history = HT_POINT_ON_POLYGON, .reserves = kOnePoint, .execute = PointOnPolygon},
    {.code = STEP_MOVABLE_POINT_ON_EQUIDISTANT, .operands = Operands(op::Hypercycle(0), op::LineText(2)),
     .history = HT_MOVABLE_POINT_ON_EQUIDISTANT, .reserves = kOnePoint, .execute = MovablePointOnEquidistant},
    {.code = STEP_MOVABLE_POINT_ON_HOROCYCLE, .operands = Operands(op::Horocycle(0), op::LineText(1)),
     .history = HT_MOVABLE_POINT_ON_HOROCYCLE, .reserves = kOnePoint, .execute = MovablePointOnHorocycle},
};

}  // namespace

StepFamily PointOnObjectSteps() { return MakeStepFamily("points on objects", kRows); }
