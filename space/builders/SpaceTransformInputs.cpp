// The reflection typed into the mirror dialog of the space window.
#include <cctype>
#include <string>

#include "figure/StepCodes.h"
#include "space/CreatingStep.h"
#include "space/SpaceFigure.h"
#include "space/SpaceSteps.h"

short SpaceFigure::InputReflection(const InputArgs& args) {
  std::string mirror = args.text[0];
  short plane[4];
  if (Points().ParseExistingPoints(mirror, plane, 3) != 3) return ERR_NOT_FOUND;
  std::string vertices;
  // Raises case but keeps spaces and separators, so the stored vertex list is otherwise as typed.
  for (const char c : args.text[1]) vertices += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ConstructionStep step;
  NewConstructionStep(step, STEP_REFLECTION_3D, plane[0], plane[1], plane[2]);
  SetStepTextPiece(step, 1, vertices);
  step.operands[TRANSFORM_SNAP_OPERAND] = static_cast<short>(History().KeepLabels() ? -1 : 1);
  // The default needs ask for no table room, so what this check can usefully refuse beforehand is
  // a step without an executor.
  return RunCreatingStep(*this, step, StepNeeds{});
}
