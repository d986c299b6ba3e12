/*
 * Binds the step families a plane figure can replay, with the free point steps chosen by the
 * geometry, and finds the step behind a point by replaying the history.
 */
#include "plane/PlaneFigure.h"

#include "figure/StepDispatcher.h"
#include "plane/PlaneSteps.h"

PlaneFigure::PlaneFigure(FigureGeometry geometry) : BaseFigure(geometry) {
  BindSteps(PlaneCircleSteps());
  BindSteps(PlanePointSteps());
  BindSteps(IsHyperbolic(geometry) ? HyperbolicFreePointSteps() : EuclideanFreePointSteps());
}

int PlaneFigure::StepThatMadePoint(int point) {
  const StepList& done = History().DoneList();
  ClearFigureTables();
  int found = -1;
  // Stops at the first step after which the point exists, so later steps are not run until the
  // rebuild.
  for (std::size_t k = 0; k < done.size() && found < 0; ++k) {
    History().SetCurrentToDone(static_cast<int>(k));
    DispatchStep(*this, done[k].code, nullptr);
    if (Points().PointExists(point)) found = static_cast<int>(k);
  }
  RebuildFigure(nullptr);
  return found;
}
