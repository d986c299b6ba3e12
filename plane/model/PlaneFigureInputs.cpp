// The plane figure's inputs from typed texts.
#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"
#include "figure/PointTables.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"

// Gives up before building anything once the last point slot is taken; otherwise both texts go
// into the step, each cut to STEP_TEXT_PIECE_LENGTH, and the step's own status is returned.
short PlaneFigure::InputPointXY(const InputArgs& args) {
  if (Points().LastPoint() >= LAST_POINT_SLOT) return ERR_OUT_OF_LABELS;
  ConstructionStep step;
  NewConstructionStep(step, STEP_POINT_FROM_COORDINATES);
  SetStepTextPiece(step, 0, args.text[0].substr(0, STEP_TEXT_PIECE_LENGTH));
  SetStepTextPiece(step, 1, args.text[1].substr(0, STEP_TEXT_PIECE_LENGTH));
  return ExecuteCreatingStep(step);
}
