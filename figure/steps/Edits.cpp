// Edits of existing objects: deletion of points (141), lines (142) and circles (143), of every segment (144), and
// the pen of a list of segments or circles (160).
#include <string>

#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "figure/StepFamilies.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

constexpr int kDeleteTriples = 13;
constexpr std::size_t kDeleteTextLength = 40;
constexpr int kAttributeFirstObject = 4;
constexpr int kAttributeMostObjects = STEP_OPERAND_COUNT - kAttributeFirstObject;

// Triples (end point, end point, object) up to the first negative end point; every object is checked before
// anything changes, so a step naming an object that does not exist deletes nothing. Text piece 0 becomes the
// labels of each pair followed by a blank, cut at 40 characters.
short DeleteObjects(StepRun& run, bool circles) {
  BaseFigure& figure = run.Figure();
  ConstructionStep& step = run.step;
  std::string labels;
  for (int k = 0; k < run.ListLength(); ++k) {
    const short object = step.operands[3 * k + 2];
    if (circles) {
      figure.Objects().circles[object].alive = 0;
    } else {
      figure.Objects().segments[object].alive = 0;
    }
    labels += figure.Points().PointLabelText(step.operands[3 * k]) +
              figure.Points().PointLabelText(step.operands[3 * k + 1]) + " ";
  }
  if (labels.size() > kDeleteTextLength) labels.resize(kDeleteTextLength);
  SetStepTextPiece(step, 0, labels);
  run.Render();
  return 0;
}

short DeleteLine(StepRun& run) { return DeleteObjects(run, false); }
short DeleteCircle(StepRun& run) { return DeleteObjects(run, true); }

short DeleteAllSegments(StepRun& run) {
  ObjectTable<SegmentRecord>& segments = run.Figure().Objects().segments;
  for (int i = 0; i <= segments.Last(); ++i) segments[i].alive = 0;
  run.Render();
  return 0;
}

// Operand 0 the number of objects, 1..3 the colour, style and width (each stored minus one), the objects from
// operand 4: segments for variant 1, else circles.
short SetAttributes(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const ConstructionStep& step = run.step;
  const bool segments = step.variant == 1;
  PenSpec pen;
  SetPenSpec(pen, static_cast<short>(step.operands[1] + 1), static_cast<short>(step.operands[3] + 1),
             static_cast<short>(step.operands[2] + 1));
  for (int k = 0; k < run.ListLength(); ++k) {
    const short object = step.operands[kAttributeFirstObject + k];
    if (segments) {
      figure.Objects().segments[object].pen = pen;
    } else {
      figure.Objects().circles[object].pen = pen;
    }
  }
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetWord(0, segments ? STR_LINE_WORD : STR_ARC);
  tpl.SetArgument(HT_CODE_COLOUR, 0, pen.color);
  tpl.SetArgument(HT_CODE_NUMBER, 0, pen.width);
  tpl.SetArgument(HT_CODE_LINE_STYLE, 0, pen.style);
  run.Render(tpl.View());
  return 0;
}

constexpr OperandSpec DeletionOperands(OperandKind object) {
  return Operands(op::Guarded(OperandKind::PointName, 0, 3, 0, kDeleteTriples),
                  op::Guarded(OperandKind::PointName, 1, 3, 0, kDeleteTriples),
                  op::Guarded(object, 2, 3, 0, kDeleteTriples), op::LineText(0));
}

// Operands 0.. the points to delete, up to the first negative one: each is marked dead, loses its label and
// leaves the point lists of every segment and circle. Whether the figure still needs it is the command's test.
// 2 when none of them exists (a deletion that removes nothing).
short DeletePoints(StepRun& run) {
  BaseFigure& figure = run.Figure();
  PointTables& points = figure.Points();
  FigureObjectTables& objects = figure.Objects();
  int deleted = 0;
  for (int k = 0; k < STEP_OPERAND_COUNT && run.Operand(k) >= 0; ++k) {
    const short p = run.Operand(k);
    if (!points.DeletePoint(p)) continue;
    for (int c = 0; c <= objects.circles.Last(); ++c) RemoveCirclePoint(objects.circles[c], p);
    for (int s = 0; s <= objects.segments.Last(); ++s) RemoveSegmentPoint(objects.segments[s], p);
    ++deleted;
  }
  if (deleted == 0) return ERR_NOT_FOUND;
  run.Render();
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_DELETE_POINT, .operands = Operands(op::Value(0), op::Text(0)), .history = HT_DELETE_POINT,
     .reserves = MakesNothing(), .execute = DeletePoints},
    {.code = STEP_DELETE_LINE, .operands = DeletionOperands(OperandKind::SegmentEntry), .history = HT_DELETE_LINE,
     .reserves = MakesNothing(), .execute = DeleteLine},
    {.code = STEP_DELETE_CIRCLE, .operands = DeletionOperands(OperandKind::CircleEntry),
     .history = HT_DELETE_CIRCLE, .reserves = MakesNothing(), .execute = DeleteCircle},
    {.code = STEP_DELETE_ALL_SEGMENTS, .operands = Operands(), .history = HT_DELETE_ALL_SEGMENTS,
     .reserves = MakesNothing(), .execute = DeleteAllSegments},
    {.code = STEP_SET_ATTRIBUTES,
     .operands = Operands(
         op::Counted(OperandKind::SegmentEntry, kAttributeFirstObject, 0, kAttributeMostObjects).When(1),
         op::Counted(OperandKind::CircleEntry, kAttributeFirstObject, 0, kAttributeMostObjects).Unless(1),
         op::Value(1), op::Value(2), op::Value(3), op::Text(0)),
     .history = HT_SET_ATTRIBUTES, .reserves = MakesNothing(), .execute = SetAttributes},
};

}  // namespace

StepFamily EditSteps() { return MakeStepFamily("edits", kRows); }
