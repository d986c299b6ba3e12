#include "figure/RelabelSteps.h"

#include "figure/LabelCode.h"
#include "figure/PointTables.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"

namespace {

void AppendWords(TextBuffer& line, const char* first, int a, const char* middle, int b) {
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
  if (!points.RelabelPoint(oldCode, point, newCode)) return STATUS_MISSING_POINT;
  if (historyLine) AppendWords(*historyLine, ResourceString(136), oldCode, ResourceString(137), newCode);
  return 0;
}

short ExecuteSwapLabelsStep(PointTables& points, const ConstructionStep& step, TextBuffer* historyLine) {
  const int a = step.operands[0];
  const int b = step.operands[1];
  if (a < 0 || a > points.LastPoint() || b < 0 || b > points.LastPoint()) return STATUS_MISSING_POINT;
  const int codeA = points.LabelRecord(a).code;
  const int codeB = points.LabelRecord(b).code;
  if (!points.SwapPointLabels(a, b)) return STATUS_MISSING_POINT;
  if (historyLine) AppendWords(*historyLine, ResourceString(139), codeA, ResourceString(140), codeB);
  return 0;
}
