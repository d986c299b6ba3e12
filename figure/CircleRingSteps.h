#pragma once
// What the rings of circles (169) share in every geometry: the row's operands (0 the circles about the centre, 1
// the kind of ring, 2 and 3 the points and circles the step makes, pen at 4..6, the radii in text 0 and 1), what a
// ring reserves and its line.
#include "figure/BaseFigure.h"
#include "figure/StepExecutor.h"
#include "resources/StringIds.h"

namespace circle_rings {

namespace op = operands;

inline constexpr OperandSpec kOperands =
    Operands(op::Count(0, RING_MIN_CIRCLES, RING_MAX_CIRCLES), op::Count(1, 0, 2), op::Value(2), op::Value(3),
             op::Pen(4), op::Text(0), op::Text(1));
// The ring's points and circles, as operands 2 and 3 say.
inline constexpr Reservation kReservation = FromOperand(
    FromOperand(Reserves(0), RESERVED_POINTS, 2, 3 * RING_MAX_CIRCLES + 1), RESERVED_CIRCLES, 3, RING_MAX_CIRCLES + 1);

// The row's line with the labels of the six marked points, the kind's words and the number of circles.
inline void RenderLine(StepRun& run, const int marks[6], int kind, int n) {
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  for (int k = 0; k < 6; ++k) tpl.SetArgument(HT_CODE_POINT_LABEL, k, static_cast<short>(marks[k]));
  tpl.SetWord(0, STR_CIRCLE_RING_WORDS.At(kind));
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(n));
  run.Render(tpl.View());
}

}  // namespace circle_rings
