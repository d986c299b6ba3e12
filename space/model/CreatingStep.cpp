/*
 * Checks a new step against the figure before running it, so that a refusal builds nothing. The
 * order of the checks decides which status is reported when several tables are short.
 */
#include "space/model/CreatingStep.h"

#include "space/model/SpaceFigure.h"

short CheckCreatingStep(const SpaceFigure& figure, StepCode code, const StepNeeds& needs) {
  if (figure.Steps().Find(code) == nullptr) return ERR_NO_EXECUTOR;
  if (!figure.HasRoomForPoints(needs.points)) return needs.pointsFull;
  if (!figure.HasRoomForFaces(needs.faces)) return needs.facesFull;
  if (!figure.HasRoomForRoundSurfaces(needs.surfaces)) return needs.surfacesFull;
  return 0;
}

short RunCreatingStep(SpaceFigure& figure, const ConstructionStep& step, const StepNeeds& needs) {
  if (const short refused = CheckCreatingStep(figure, step.code, needs); refused != 0) return refused;
  // Saved before the run, since executing may draw ids that a failure must give back.
  const short ids = figure.SurfaceIdCounter();
  const short status = figure.ExecuteCreatingStep(step);
  if (status > 0) figure.SetSurfaceIdCounter(ids);
  return status;
}
