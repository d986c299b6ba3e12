// The random whole figures every window whose figure makes them offers: the step with the current pen, run as a
// creating command; a random polygon asks for its vertex count (5 to 7 proposed). The figure drawn anew with new
// random values.
#include "base/Random.h"
#include "base/StatusCodes.h"
#include "commands/TKest11Win.h"
#include "figure/StepCodes.h"
#include "figwin/PointDrawingValueTexts.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/AskInteger.h"

namespace {

constexpr int kPenOperand = 3;
constexpr int kCountOperand = 0;

}  // namespace

void TKest11Win::CmRandomFigure(StepCode code) {
  if (code == STEP_RANDOM_CIRCLE && Figure().Objects().circles.Full()) {
    ErrorBox(ERR_DOMAIN_EXHAUSTED);
    return;
  }
  ConstructionStep step;
  NewConstructionStep(step, code);
  StoreStepPen(step, kPenOperand, Figure().CurrentPen());
  RunCreatingStep(step);
}

void TKest11Win::CmRandomPolygon(bool convex) {
  const BaseFigure& figure = Figure();
  int32_t n = 5 + NextRandom() % 3;
  const int32_t most = SEGMENT_CAPACITY - 1 - figure.Objects().segments.Last();
  const int status = AskInteger(this, ResourceStringOrEmpty(STR_INPUT_CAPTION), ResourceStringOrEmpty(STR_SIDES_WORD),
                                3, most, n);
  if (status == ERR_CANNOT_SAVE) return;  // cancelled
  if (status != 0) {
    ErrorBox(status);
    return;
  }
  if (figure.Points().LastPoint() + n > LAST_POINT_SLOT) {
    ErrorBox(ERR_NOT_FOUND);
    return;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_RANDOM_POLYGON);
  step.operands[kCountOperand] = static_cast<short>(n);
  step.variant = convex ? 1 : 0;
  StoreStepPen(step, kPenOperand, figure.CurrentPen());
  RunCreatingStep(step);
}

void TKest11Win::CmRandomize() {
  Figure().RebuildWithNewRandomValues();
  FitViewToFigure(0);
  ValueTextLayer texts = MeasureTextLayer();
  StackTexts(texts);
  // The steps keep their new values: the document has changed.
  SetModified();
  InvalidateLayer(kFigureLayer);
  Invalidate();
}
