// Segments (111), lines (116) and rays (117) through two points, and the extension of a segment beyond an end
// (112).
#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "figure/StepFamilies.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

// Operands A, B, pen at 3..5. A line extends beyond both ends, a ray beyond its second point.
short Segments(StepRun& run) {
  BaseFigure& figure = run.Figure();
  FigureObjectTables& objects = figure.Objects();
  const short a = run.Operand(0);
  const short b = run.Operand(1);
  const StepCode code = run.step.code;
  figure.SetCurrentPen(run.Operand(3), run.Operand(4), run.Operand(5));
  const PenSpec& pen = figure.CurrentPen();
  SegmentRecord* seg = objects.segments.Append();
  InitSegmentRecord(*seg, a, b, pen.color, pen.width, pen.style);
  if (code == STEP_LINES || code == STEP_RAYS) seg->extendsAfterLast = 1;
  if (code == STEP_LINES) seg->extendsBeforeFirst = 1;
  // Two points at one place give no hyperbolic line.
  if (const short status = figure.SetSegmentCurve(objects.segments.Last(), a, b); status != 0) {
    objects.segments.Drop(1);
    return status;
  }
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetWord(0, code == STEP_LINES ? STR_LINE_WORD : (code == STEP_RAYS ? STR_RAY_WORD : STR_SEGMENT_WORD));
  run.Render(tpl.View());
  return 0;
}

// Operand 0 above 0 toggles the extension beyond the last end, else beyond the first; operand 1 the segment. A
// great circle has no ends: both extensions go on or off together.
short ExtendSegment(StepRun& run) {
  SegmentRecord& seg = run.Figure().Objects().segments[run.Operand(1)];
  bool afterLast = run.Operand(0) > 0;
  bool on = false;
  if (!run.Geo().LinesHaveTwoEnds()) {
    seg.extendsAfterLast ^= 1;
    seg.extendsBeforeFirst ^= 1;
    on = seg.extendsAfterLast != 0;
    afterLast = true;
  } else if (afterLast) {
    seg.extendsAfterLast ^= 1;
    on = seg.extendsAfterLast != 0;
  } else {
    seg.extendsBeforeFirst ^= 1;
    on = seg.extendsBeforeFirst != 0;
  }
  const short first = seg.points[1];
  const short last = SegmentLastPoint(seg);
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetWord(0, on ? STR_EXTENDED_WORD : STR_DRAWN_BACK_WORD);
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, afterLast ? first : last);
  tpl.SetArgument(HT_CODE_POINT_LABEL, 1, afterLast ? last : first);
  run.Render(tpl.View());
  return 0;
}

constexpr OperandSpec kTwoPoints = Operands(op::Point(0), op::Point(1), op::Pen(3));

constexpr StepRow kRows[] = {
    {.code = STEP_SEGMENTS, .operands = kTwoPoints, .history = HT_SEGMENTS, .reserves = Reserves(0, 1),
     .execute = Segments},
    {.code = STEP_EXTEND_SEGMENT, .operands = Operands(op::Value(0), op::Segment(1)), .history = HT_EXTEND_SEGMENT,
     .reserves = MakesNothing(), .refused = ERR_NO_SUCH_LINE, .execute = ExtendSegment},
    {.code = STEP_LINES, .operands = kTwoPoints, .history = HT_SEGMENTS, .reserves = Reserves(0, 1),
     .execute = Segments},
    {.code = STEP_RAYS, .operands = kTwoPoints, .history = HT_SEGMENTS, .reserves = Reserves(0, 1),
     .execute = Segments},
};

}  // namespace

StepFamily LineSteps() { return MakeStepFamily("lines", kRows); }
