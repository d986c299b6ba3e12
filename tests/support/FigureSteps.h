#pragma once
// Construction steps for the tests: a code, its first operands and its text pieces.
#include <initializer_list>
#include <string>
#include <vector>

#include "figure/ConstructionStep.h"
#include "figure/FillPolygon.h"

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

// A filled polygon through the listed points.
inline FillPolygon MakePointFill(std::initializer_list<int16_t> points, int16_t colour, int16_t hatch = 0) {
  FillPolygon fill;
  std::size_t k = 0;
  for (int16_t point : points) {
    if (k + 1 < FILL_VERTEX_SLOTS) fill.points[k++] = point;
  }
  fill.points[k] = -1;
  fill.color = colour;
  fill.hatch = hatch;
  return fill;
}
