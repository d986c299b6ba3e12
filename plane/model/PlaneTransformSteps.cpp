#include "plane/model/PlaneTransformSteps.h"

#include "figure/HistoryTemplate.h"
#include "figure/TextBuffer.h"
#include "plane/model/PlaneFigure.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace transform_steps {

namespace {
constexpr std::size_t kHistoryLineLimit = 255;
}  // namespace

bool ReusesPoints(const StepRun& run) { return run.Operand(STEP_LABEL_MODE_OPERAND) < 0; }

short Refuse(StepRun& run, const PlaneImages::Counts& start, short status) {
  if (run.step.sequence >= 0) run.As<PlaneFigure>().Images().SyncStepObjectCounts(run.step, start);
  return status;
}

void Select(StepRun& run, int piece, bool variantRepeats) {
  PlaneImages& images = run.As<PlaneFigure>().Images();
  const bool previous = variantRepeats && run.step.variant != 0;
  images.SelectPoints(previous ? std::string{} : StepTextPiece(run.step, piece));
}

void RenderLine(StepRun& run, const PlaneImages::Counts& start, int piece, HistoryTemplateId history) {
  if (!run.line) return;
  const BaseFigure& figure = run.Figure();
  PatchedTemplate tpl(GetHistoryTemplate(history == HT_COUNT ? run.row.history : history));
  const int made = figure.Points().LastPoint() - start.points;
  tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(made < 0 ? 0 : made));
  ConstructionStep shown = run.step;
  if (piece >= 0 && shown.variant != 0) SetStepTextPiece(shown, piece, ResourceStringOrEmpty(STR_PREVIOUS_IMAGE));
  RenderHistoryTemplate(run.line, tpl.View(), kHistoryLineLimit, nullptr, 0, {&shown, &figure.Points(), nullptr});
}

}  // namespace transform_steps
