#pragma once
// What the executors of a triangle's circles share in every geometry: the operands of the circles that touch the
// sides (132, 134), and for the Soddy circles (127) and the tangent circles that make them too (133) where the
// step keeps what its first run counted, the counting itself, what a step makes and its line. Soddy operands: 10
// how many circles the step makes, 11 the points it reserves (4 a circle), 12 the circle that already stood when
// the step was first run; pen at 4..6.
#include <algorithm>
#include <string>

#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace triangle_circles {

namespace op = operands;

// The vertices and the pen at operands 4..6: the circumscribed circle.
inline constexpr OperandSpec kVertices =
    Operands(op::Point(0), op::Point(1), op::Point(2), op::LineText(0), op::Pen(4));
// A circle that touches the sides: the vertices, then the side segments AB, BC, CA at operands 3..5 (a dead one is
// refused with 105), pen at operands 6..8.
inline constexpr OperandSpec kTouchingSides =
    Operands(op::Point(0), op::Point(1), op::Point(2), op::Segment(3).Refusing(ERR_NO_SUCH_LINE),
             op::Segment(4).Refusing(ERR_NO_SUCH_LINE), op::Segment(5).Refusing(ERR_NO_SUCH_LINE), op::LineText(0),
             op::Pen(6));

// The tangent circles: the vertices, operand 3 above 0 when the Soddy circles follow on the same step, pen at 4..6
// and the numbers of the three circles the step makes at 7..9.
inline constexpr OperandSpec kTangentCircles = Operands(op::Point(0), op::Point(1), op::Point(2), op::Value(3),
                                                        op::Pen(4), op::Value(7), op::Value(8), op::Value(9));

inline constexpr int kSoddyMade = 10;
inline constexpr int kSoddyPoints = 11;
inline constexpr int kSoddyExisting = 12;

// What the Soddy circles reserve: what their first run counted (operand 11 points, operand 10 circles).
inline constexpr Reservation kSoddyReservation =
    FromOperand(FromOperand(Reserves(0), RESERVED_POINTS, kSoddyPoints, 8), RESERVED_CIRCLES, kSoddyMade, 2);

// On the first run, of the two Soddy circles those that stand already (standing[k] their circle, -1 for none) are
// counted out: make[k] says which the step makes, operands 10..12 keep the counts and the first circle that stood.
// ERR_NOTHING_TO_DO when both stand.
inline short CountSoddyOnFirstRun(ConstructionStep& step, const int standing[2], bool make[2]) {
  short count = 2;
  step.operands[kSoddyExisting] = -1;
  for (int k = 0; k < 2; ++k) {
    make[k] = standing[k] < 0;
    if (make[k]) continue;
    --count;
    if (step.operands[kSoddyExisting] < 0) step.operands[kSoddyExisting] = static_cast<short>(standing[k]);
  }
  step.operands[kSoddyMade] = count;
  step.operands[kSoddyPoints] = static_cast<short>(4 * count);
  return count == 0 ? ERR_NOTHING_TO_DO : short{0};
}

// What the Soddy circles of a step make: what the first run counted (operand 11 points, operand 10 circles), both
// circles before that.
inline void AddSoddyShare(const ConstructionStep& step, StepShare& share) {
  const bool counted = step.operands[kSoddyMade] >= 0;
  share.counts[RESERVED_POINTS] += counted ? std::clamp<int>(step.operands[kSoddyPoints], 0, 8) : 8;
  share.counts[RESERVED_CIRCLES] += counted ? std::clamp<int>(step.operands[kSoddyMade], 0, 2) : 2;
}

// A replay of the tangent circles whose Soddy circles cannot be made keeps the tangent circles and reserves what
// the Soddy circles would have made.
inline void KeepSoddySlots(const StepRun& run) {
  StepShare soddy;
  AddSoddyShare(run.step, soddy);
  run.KeepSlots(soddy.counts[RESERVED_POINTS], 0, soddy.counts[RESERVED_CIRCLES]);
}

// What the tangent circles make: their three points and circles, and with operand 3 above 0 their Soddy circles'.
inline StepShare TangentCirclesShare(const ConstructionStep& step) {
  StepShare share;
  share.counts[RESERVED_POINTS] = 3;
  share.counts[RESERVED_CIRCLES] = 3;
  if (step.operands[3] > 0) AddSoddyShare(step, share);
  return share;
}

// The Soddy circles' line: the word of the tangent circles, the text, a blank and the pen of operands 4..6. It is
// the whole line of the Soddy step, and follows "; " on the line of the tangent circles that make them.
inline void WriteSoddyLine(StepRun& run, const std::string& text, bool afterTangentCircles) {
  if (run.line == nullptr) return;
  if (afterTangentCircles) {
    run.line->Append("; ");
  } else {
    run.line->Clear();
  }
  run.line->Append(ResourceStringOrEmpty(STR_TANGENT_CIRCLES_WORD));
  run.line->Append(text);
  run.line->Append(' ');
  AppendPenText(*run.line, 4, {&run.step, &run.Figure().Points(), nullptr});
}

// The rows every geometry shares: the circumscribed circle, and the tangent circles, whose share depends on their
// Soddy circles.
inline constexpr StepRow kCircumcircleRow{
    .code = STEP_CIRCUMCIRCLE, .operands = kVertices, .history = HT_CIRCUMCIRCLE, .reserves = Reserves(1, 0, 1)};
inline constexpr StepRow kTangentCirclesRow{
    .code = STEP_TANGENT_CIRCLES, .operands = kTangentCircles, .reserves = ReservesBy(TangentCirclesShare)};

// The row of a circle that touches the sides, or passes through points on them (the nine-point circle): four
// points and the circle, the geometry's line.
constexpr StepRow TouchingSidesRow(StepCode code, HistoryTemplateId history, StepFunction execute) {
  return {.code = code, .operands = kTouchingSides, .history = history, .reserves = Reserves(4, 0, 1),
          .execute = execute};
}

}  // namespace triangle_circles
