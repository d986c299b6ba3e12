#pragma once
// What the executors of the Soddy circles (127) and of the tangent circles that make them too (133) share in every
// geometry: where the step keeps what its first run counted, the counting itself, what a step makes and its line.
// Operands 10 how many circles the step makes, 11 the points it reserves (4 a circle), 12 the circle that already
// stood when the step was first run; pen at 4..6.
#include <algorithm>
#include <string>

#include "figure/BaseFigure.h"
#include "figure/StepExecutor.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace soddy_steps {

inline constexpr int kMade = 10;
inline constexpr int kPoints = 11;
inline constexpr int kExisting = 12;

// On the first run, of the two Soddy circles those that stand already (standing[k] their circle, -1 for none) are
// counted out: make[k] says which the step makes, operands 10..12 keep the counts and the first circle that stood.
// ERR_NOTHING_TO_DO when both stand.
inline short CountOnFirstRun(ConstructionStep& step, const int standing[2], bool make[2]) {
  short count = 2;
  step.operands[kExisting] = -1;
  for (int k = 0; k < 2; ++k) {
    make[k] = standing[k] < 0;
    if (make[k]) continue;
    --count;
    if (step.operands[kExisting] < 0) step.operands[kExisting] = static_cast<short>(standing[k]);
  }
  step.operands[kMade] = count;
  step.operands[kPoints] = static_cast<short>(4 * count);
  return count == 0 ? ERR_NOTHING_TO_DO : short{0};
}

// What the Soddy circles of a step make: what the first run counted (operand 11 points, operand 10 circles), both
// circles before that.
inline void AddShare(const ConstructionStep& step, StepShare& share) {
  const bool counted = step.operands[kMade] >= 0;
  share.counts[RESERVED_POINTS] += counted ? std::clamp<int>(step.operands[kPoints], 0, 8) : 8;
  share.counts[RESERVED_CIRCLES] += counted ? std::clamp<int>(step.operands[kMade], 0, 2) : 2;
}

// A replay of the tangent circles whose Soddy circles cannot be made keeps the tangent circles and reserves what
// the Soddy circles would have made.
inline void KeepSoddySlots(const StepRun& run) {
  StepShare soddy;
  AddShare(run.step, soddy);
  run.KeepSlots(soddy.counts[RESERVED_POINTS], 0, soddy.counts[RESERVED_CIRCLES]);
}

// What the tangent circles make: their three points and circles, and with operand 3 above 0 their Soddy circles'.
inline StepShare TangentCirclesShare(const ConstructionStep& step) {
  StepShare share;
  share.counts[RESERVED_POINTS] = 3;
  share.counts[RESERVED_CIRCLES] = 3;
  if (step.operands[3] > 0) AddShare(step, share);
  return share;
}

// The word of the tangent circles, the text, a blank and the pen of operands 4..6, appended to the line.
inline void AppendLine(StepRun& run, const std::string& text) {
  if (run.line == nullptr) return;
  run.line->Append(ResourceStringOrEmpty(STR_TANGENT_CIRCLES_WORD));
  run.line->Append(text);
  run.line->Append(' ');
  AppendPenText(*run.line, 4, {&run.step, &run.Figure().Points(), nullptr});
}

}  // namespace soddy_steps
