/*
 * Turns the per-point label codes of a listed-vertices step into runs inside its operands and back
 * again. Packing and reading share one layout, so a change to either must be matched in the other;
 * the history pass fills unmarked records through the same packer.
 */
#include "space/model/ListedVertexLabels.h"

#include <algorithm>
#include <cstddef>

#include "figure/LabelCode.h"
#include "figure/StepCodes.h"

namespace {

constexpr int kFirstRunOperand = 1;

bool IsLabelStep(const ConstructionStep& step) {
  return step.code == STEP_RELABEL || step.code == STEP_SWAP_LABELS;
}

}  // namespace

int PackListedLabels(ConstructionStep& step, const std::vector<short>& labels) {
  // Operand 0 is left alone; the -1 in unused pairs is what stops the reader after the last run.
  for (int k = kFirstRunOperand; k < kFirstRunOperand + 2 * kListedLabelRuns; ++k) step.operands[k] = -1;
  step.variant = kListedLabelsCarried;
  const int count = static_cast<int>(labels.size());
  int covered = 0;
  for (int run = 0; run < kListedLabelRuns && covered < count; ++run) {
    const short first = labels[static_cast<std::size_t>(covered)];
    if (!IsLabelCode(first)) break;
    // Codes 5, 6, 7, 2 give the runs (5, 3) and (2, 1), and 4 is returned.
    int length = 1;
    while (covered + length < count && labels[static_cast<std::size_t>(covered + length)] == first + length) ++length;
    step.operands[kFirstRunOperand + 2 * run] = first;
    step.operands[kFirstRunOperand + 2 * run + 1] = static_cast<short>(length);
    covered += length;
  }
  return covered;
}

std::vector<short> ListedLabels(const ConstructionStep& step, int last) {
  std::vector<short> labels(static_cast<std::size_t>(std::max(last + 1, 0)), -1);
  if (step.variant != kListedLabelsCarried) return labels;
  std::size_t at = 0;
  for (int run = 0; run < kListedLabelRuns && at < labels.size(); ++run) {
    const int first = step.operands[kFirstRunOperand + 2 * run];
    const int length = step.operands[kFirstRunOperand + 2 * run + 1];
    if (!IsLabelCode(first) || length <= 0) break;
    // Both bounds are tested per point, so an overlong run can't write past the last point.
    for (int k = 0; k < length && at < labels.size() && IsLabelCode(first + k); ++k) {
      labels[at++] = static_cast<short>(first + k);
    }
  }
  return labels;
}

void CarryStoredListedLabels(StepList& history, const std::vector<short>& labels) {
  for (std::size_t s = 0; s < history.size(); ++s) {
    ConstructionStep& step = history[s];
    // Packing marks the step even when no run was written, so a repeated pass skips it.
    if (step.code != STEP_LISTED_VERTICES || step.variant == kListedLabelsCarried) continue;
    if (s + 1 < history.size() && IsLabelStep(history[s + 1])) continue;
    // Operand 0 is the last point's index: 3 takes the first four labels, a negative one takes
    // none.
    const std::size_t points = std::min<std::size_t>(labels.size(), static_cast<std::size_t>(std::max<int>(step.operands[0] + 1, 0)));
    PackListedLabels(step, std::vector<short>(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(points)));
  }
}
