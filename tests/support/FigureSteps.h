#pragma once
// Construction steps for the tests: a code, its first operands and its text pieces.
#include <string>
#include <vector>

#include "figure/ConstructionStep.h"

inline ConstructionStep MakeFigureStep(StepCode code, std::vector<short> operands,
                                       std::vector<std::string> texts = {}) {
  ConstructionStep step;
  NewConstructionStep(step, code);
  for (size_t k = 0; k < operands.size() && k < STEP_OPERAND_COUNT; ++k) step.operands[k] = operands[k];
  for (size_t k = 0; k < texts.size() && k < STEP_TEXT_PIECES; ++k) {
    SetStepTextPiece(step, static_cast<int>(k), texts[k]);
  }
  return step;
}
