/*
 * Forwards the plane executors' selection, label mode and history line to the shared image steps,
 * adding the plane figure's own image engine where points are selected.
 */
#include "plane/model/PlaneTransformSteps.h"

#include "figure/ImageSteps.h"
#include "plane/model/PlaneFigure.h"

namespace transform_steps {

bool ReusesPoints(const StepRun& run) { return image_steps::ReusesPoints(run); }

void Select(StepRun& run, int piece, bool variantRepeats) {
  image_steps::Select(run, run.As<PlaneFigure>().Images(), piece, variantRepeats);
}

void RenderLine(StepRun& run, const PlaneImages::Counts& start, int piece, HistoryTemplateId history) {
  image_steps::RenderLine(run, start, piece, history);
}

}  // namespace transform_steps
