#pragma once
// The one way the space window's builders make a new step. A builder fills the step and says what the step needs
// of the tables; this refuses a step the figure has no executor for (so a builder whose step is not computed yet
// never reports success) and a step the tables could not take, each before anything is built, then runs the step
// with the first run on. A step that fails is dropped with everything it left: the points its executor reserved
// and the round-surface ids it drew. So after a failure the tables, the id counter and the history are exactly as
// they were.
#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"

class SpaceFigure;

// What a new step needs of the tables; each shortage is refused with its own status.
struct StepNeeds {
  int points = 0;
  int faces = 0;
  int surfaces = 0;
  short pointsFull = ERR_DOMAIN_EXHAUSTED;
  short facesFull = ERR_DOMAIN_EXHAUSTED;
  short surfacesFull = ERR_DOMAIN_EXHAUSTED;
};

// The needs of a step: points, faces and round surfaces, the points refused with their own status.
inline StepNeeds Needs(int points, int faces, int surfaces, short pointsFull = ERR_DOMAIN_EXHAUSTED) {
  StepNeeds needs;
  needs.points = points;
  needs.faces = faces;
  needs.surfaces = surfaces;
  needs.pointsFull = pointsFull;
  return needs;
}

// ERR_NO_EXECUTOR when the figure does not compute the code; then the status of the first table short of room
// (points, faces, round surfaces); else 0.
short CheckCreatingStep(const SpaceFigure& figure, StepCode code, const StepNeeds& needs);
// The check, then the step run as new and committed on success. The status (0 committed).
short RunCreatingStep(SpaceFigure& figure, const ConstructionStep& step, const StepNeeds& needs);
