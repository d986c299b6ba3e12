#pragma once
// The executors of the two relabelling steps, which the figure model computes itself.
//   relabel (120): operands old LabelCode, point number, new LabelCode; line "premjesti oznaku A kod P".
//   swap labels (123): operands point a, point b; line "zamijeni oznake A i B" (the labels before the swap).
// Operands are checked before use: a value that is no label or no point of the figure gives ERR_NOT_FOUND (2)
// and changes nothing.
#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"

class PointTables;
class TextBuffer;

short ExecuteRelabelStep(PointTables& points, const ConstructionStep& step, TextBuffer* historyLine);
short ExecuteSwapLabelsStep(PointTables& points, const ConstructionStep& step, TextBuffer* historyLine);
