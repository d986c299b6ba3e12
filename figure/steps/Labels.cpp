// The relabelling steps, which the figure model computes itself: relabel (120: old label, point, new label) and
// swap labels (123: two points). A label moves with its point slot, so reserved placeholders take part too.
#include "figure/FigureModel.h"
#include "figure/RelabelSteps.h"
#include "figure/StepCodes.h"
#include "figure/StepFamilies.h"

namespace {

namespace op = operands;

short Relabel(StepRun& run) { return ExecuteRelabelStep(run.Model().Points(), run.step, run.line); }

short SwapLabels(StepRun& run) { return ExecuteSwapLabelsStep(run.Model().Points(), run.step, run.line); }

constexpr StepRow kRows[] = {
    {.code = STEP_RELABEL, .operands = Operands(op::Label(0), op::PointSlot(1), op::Label(2)),
     .reserves = MakesNothing(), .execute = Relabel},
    {.code = STEP_SWAP_LABELS, .operands = Operands(op::PointSlot(0), op::PointSlot(1)),
     .reserves = MakesNothing(), .execute = SwapLabels},
};

}  // namespace

StepFamily LabelSteps() { return MakeStepFamily("labels", kRows); }
