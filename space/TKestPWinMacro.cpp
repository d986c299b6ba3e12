// Macros in space figures: the round surfaces that a macro step makes get fresh ids in the target, and the surface
// map learns them, so that later steps naming those surfaces name the target's.
#include <vector>

#include "figure/StepCodes.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceSteps.h"
#include "space/TKestPWin.h"

namespace {

// The operand in which a step keeps the id of the first round surface it makes.
int FirstSurfaceIdOperand(StepCode code) {
  return code == STEP_CUT_BY_PLANE || code == STEP_CUT_BY_EQUATION ? CUT_SURFACE_ID_OPERAND
                                                                   : TRANSFORM_SURFACE_ID_OPERAND;
}

// The ids of round surfaces after..last of the figure, in table order.
std::vector<short> SurfaceIdsAfter(const SpaceFigure& figure, int after) {
  std::vector<short> ids;
  for (int s = after + 1; s <= figure.LastRoundSurface(); ++s) {
    ids.push_back(static_cast<short>(RoundSurfaceId(figure.RoundSurfaceAt(s))));
  }
  return ids;
}

}  // namespace

short TKestPWin::RunMacroStep(TMacWin& target, ConstructionStep& step, std::size_t index) {
  auto* space = dynamic_cast<TKestPWin*>(&target);
  if (space == nullptr) return TMacWin::RunMacroStep(target, step, index);
  // The surfaces the step made in the macro figure: those behind the ones that stood before it.
  SpaceFigure& macro = Space();
  const int macroBefore = macro.LastRoundSurface();
  macro.RebuildFirstSteps(index + 1);
  const std::vector<short> macroIds = SurfaceIdsAfter(macro, macroBefore);
  // A step that names no surface id yet draws new ones from the target's counter.
  if (!macroIds.empty()) step.operands[FirstSurfaceIdOperand(step.code)] = -1;
  SpaceFigure& goal = space->Space();
  const int targetBefore = goal.LastRoundSurface();
  const short status = goal.ExecuteNewStep(step);
  if (status != 0) return status;
  const std::vector<short> targetIds = SurfaceIdsAfter(goal, targetBefore);
  MacroMapping& map = CurrentMapping();
  for (std::size_t k = 0; k < macroIds.size() && k < targetIds.size(); ++k) map.SetSurface(macroIds[k], targetIds[k]);
  return 0;
}
