#pragma once
// A figure for the tests of the shared executors: BaseFigure with free points made from the step's reals.
#include <cmath>
#include <string>
#include <vector>

#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"

// A headless figure whose free points (code 121) come from the step's reals; on the sphere they are unit
// points (reals 0..2 normalised).
inline short HeadlessFreePoint(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const ConstructionStep& step = run.step;
  if (figure.Geometry() == FigureGeometry::Spherical) {
    const Real n =
        std::sqrt(step.reals[0] * step.reals[0] + step.reals[1] * step.reals[1] + step.reals[2] * step.reals[2]);
    const Point3 p{step.reals[0] / n, step.reals[1] / n, step.reals[2] / n};
    return figure.Points().AddSpacePoint(p, 1, -1) < 0 ? 4 : 0;
  }
  return figure.Points().AddPlanePoint({step.reals[0], step.reals[1]}, 1, -1) < 0 ? 4 : 0;
}

inline constexpr StepRow kHeadlessFreePoint[] = {{.code = STEP_FREE_POINT, .execute = HeadlessFreePoint}};

class HeadlessFigure : public BaseFigure {
 public:
  explicit HeadlessFigure(FigureGeometry g = FigureGeometry::Euclidean) : BaseFigure(g) {
    BindSteps(MakeStepFamily("headless free points", kHeadlessFreePoint));
  }

  short Point(Real x, Real y, Real z = 0) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_FREE_POINT, -1, -1, -1, -1, -1, -1, x, y, z);
    return ExecuteNewStep(step);
  }

  short Run(StepCode code, std::vector<short> operands, std::vector<std::string> texts = {},
            unsigned char variant = 0) {
    return ExecuteNewStep(MakeStep(code, std::move(operands), std::move(texts), variant));
  }

  static ConstructionStep MakeStep(StepCode code, std::vector<short> operands, std::vector<std::string> texts = {},
                                   unsigned char variant = 0) {
    ConstructionStep step;
    NewConstructionStep(step, code);
    for (size_t k = 0; k < operands.size() && k < STEP_OPERAND_COUNT; ++k) step.operands[k] = operands[k];
    for (size_t k = 0; k < texts.size() && k < 3; ++k) SetStepTextPiece(step, static_cast<int>(k), texts[k]);
    step.variant = variant;
    return step;
  }

  // The history line of done step i.
  std::string LineOf(size_t i) {
    const std::string text = HistoryText();
    size_t start = 0;
    for (size_t k = 0; k < i; ++k) start = text.find("\r\n", start) + 2;
    const size_t colon = text.find(": ", start) + 2;
    return text.substr(colon, text.find("\r\n", colon) - colon);
  }
};
