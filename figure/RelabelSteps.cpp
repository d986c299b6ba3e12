/*
 * Runs the two steps that change point labels: each takes its operands from the step, lets
 * PointTables make the change and, once that has succeeded, writes the history line. A null
 * historyLine means that no line is wanted. A refused step leaves the line untouched.
 */
#include "figure/RelabelSteps.h"

#include "figure/LabelCode.h"
#include "figure/PointTables.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

void AppendWords(TextBuffer& line, const char* first, int a, const char* middle, int b) {
  // The line is replaced, not extended: whatever the caller had in it is lost.
  line.Clear();
  line.Append(first);
  line.Append(' ');
  AppendLabelName(line, a);
  line.Append(' ');
  line.Append(middle);
  line.Append(' ');
  AppendLabelName(line, b);
}

}  // namespace

short ExecuteRelabelStep(PointTables& points, const ConstructionStep& step, TextBuffer* historyLine) {
  const int oldCode = step.operands[0];
  const int point = step.operands[1];
  const int newCode = step.operands[2];
  // All three operands go to RelabelPoint unchecked; its answer alone decides between success and
  // ERR_NOT_FOUND.
  if (!points.RelabelPoint(oldCode, point, newCode)) return ERR_NOT_FOUND;
  if (historyLine) AppendWords(*historyLine, ResourceString(STR_MOVE_LABEL), oldCode, ResourceString(STR_LABEL_CODE), newCode);
  return 0;
}

short ExecuteSwapLabelsStep(PointTables& points, const ConstructionStep& step, TextBuffer* historyLine) {
  const int a = step.operands[0];
  const int b = step.operands[1];
  // The range is tested here because the label records are read before SwapPointLabels can refuse
  // a number. LastPoint itself is a valid point.
  if (a < 0 || a > points.LastPoint() || b < 0 || b > points.LastPoint()) return ERR_NOT_FOUND;
  // Both codes are taken before the swap, since afterwards the records would give them the other
  // way round.
  const int codeA = points.LabelRecord(a).code;
  const int codeB = points.LabelRecord(b).code;
  if (!points.SwapPointLabels(a, b)) return ERR_NOT_FOUND;
  if (historyLine) AppendWords(*historyLine, ResourceString(STR_SWAP_LABELS), codeA, ResourceString(STR_AND), codeB);
  return 0;
}
