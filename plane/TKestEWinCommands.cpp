// The plane window's own commands: the random whole figures, built as steps and run as creating commands, and the
// marks dialog.
#include "base/Random.h"
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "figwin/PointDrawingValueTexts.h"
#include "plane/PlaneFigure.h"
#include "plane/TKestEWin.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/AskInteger.h"

namespace {

constexpr int kPenOperand = 3;
constexpr int kCountOperand = 0;

}  // namespace

CommandTable<TKestEWin> TKestEWin::Commands() {
  static constexpr CommandEntry<TKestEWin> kTable[] = {
      {CM_RANDOM_CIRCLE, &TKestEWin::CmRandom<STEP_RANDOM_CIRCLE>, nullptr},
      {CM_RANDOM_TRIANGLE, &TKestEWin::CmRandom<STEP_RANDOM_TRIANGLE>, nullptr},
      {CM_RANDOM_RIGHT_TRIANGLE, &TKestEWin::CmRandom<STEP_RANDOM_RIGHT_TRIANGLE>, nullptr},
      {CM_RANDOM_ISOSCELES_TRIANGLE, &TKestEWin::CmRandom<STEP_RANDOM_ISOSCELES_TRIANGLE>, nullptr},
      {CM_RANDOM_KITE, &TKestEWin::CmRandom<STEP_RANDOM_KITE>, nullptr},
      {CM_RANDOM_RHOMBUS, &TKestEWin::CmRandom<STEP_RANDOM_RHOMBUS>, nullptr},
      {CM_RANDOM_INSCRIBED_POLYGON, &TKestEWin::CmRandomInscribedPolygon, nullptr},
      {CM_RANDOM_CONVEX_POLYGON, &TKestEWin::CmRandomConvexPolygon, nullptr},
      {CM_RANDOM_TRAPEZOID, &TKestEWin::CmRandom<STEP_RANDOM_TRAPEZOID>, &TKestEWin::CeEuclideanOnly},
      {CM_RANDOM_PARALLELOGRAM, &TKestEWin::CmRandom<STEP_RANDOM_PARALLELOGRAM>, &TKestEWin::CeEuclideanOnly},
      {CM_RANDOM_ISOSCELES_TRAPEZOID, &TKestEWin::CmRandom<STEP_RANDOM_ISOSCELES_TRAPEZOID>,
       &TKestEWin::CeEuclideanOnly},
      {CM_RANDOM_RECTANGLE, &TKestEWin::CmRandom<STEP_RANDOM_RECTANGLE>, &TKestEWin::CeEuclideanOnly},
      {CM_MARKS, &TKestEWin::CmMarks, &TKestEWin::CeMarks},
      {CM_RANDOMIZE, &TKestEWin::CmRandomize, &TKestEWin::CeRandomize},
      {CM_SNAP_TO_GRID, &TKestEWin::CmSnapToGrid, &TKestEWin::CeSnapToGrid},
  };
  return kTable;
}

void TKestEWin::CmRandomize() {
  Figure().RebuildWithNewRandomValues();
  FitViewToFigure(0);
  ValueTextLayer texts = MeasureTextLayer();
  StackTexts(texts);
  // The steps keep their new values: the document has changed.
  SetModified();
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

void TKestEWin::CeRandomize(CommandState& state) const {
  state.enabled = static_cast<const PlaneFigure&>(Figure()).HasRandomSteps();
}

void TKestEWin::CeEuclideanOnly(CommandState& state) const { state.enabled = !HyperbolicFlag(); }

void TKestEWin::CmRandomFigure(StepCode code) {
  if (code == STEP_RANDOM_CIRCLE && Figure().Objects().circles.Full()) {
    ErrorBox(ERR_DOMAIN_EXHAUSTED);
    return;
  }
  ConstructionStep step;
  NewConstructionStep(step, code);
  StoreStepPen(step, kPenOperand, Figure().CurrentPen());
  RunCreatingStep(step);
}

void TKestEWin::CmRandomPolygon(bool convex) {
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
