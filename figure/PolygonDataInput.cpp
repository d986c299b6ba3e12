/*
 * Turns the typed text of a polygon step into checked numbers and later picks the word for its
 * history line. The readers fill the step's reals in place and return 0 or a refusing status, so
 * reals may already be changed when a step is refused.
 */
#include "figure/PolygonDataInput.h"

#include "base/StatusCodes.h"
#include "figure/BaseFigure.h"
#include "kernel/Constants.h"
#include "resources/StringIds.h"

namespace {

constexpr Real kTiny = 1e-16L;

}  // namespace

short ReadTriangleMeasures(StepRun& run) {
  const StepCode code = run.step.code;
  Real* r = run.step.reals;
  const bool rightTriangle = code == STEP_TRIANGLE_HL;
  for (int k = 0; k < 3; ++k) {
    if (rightTriangle && k == 1) continue;
    if (!run.Number(k, r[k])) return ERR_NOT_EVALUATED;
  }
  // Real 1 of the right triangle was skipped above and still holds its earlier value, so it must
  // not be tested.
  const bool checkMiddle = code != STEP_TRIANGLE_SAS && !rightTriangle;
  if (r[0] < kTiny || r[2] < kTiny || (checkMiddle && r[1] < kTiny)) return ERR_NOT_POSITIVE;
  return 0;
}

short ReadQuadrilateralMeasures(StepRun& run) {
  Real* r = run.step.reals;
  for (int k = 0; k < 3; ++k) {
    if (!run.Number(k, r[k])) return ERR_NOT_EVALUATED;
  }
  if (r[0] < kTiny || r[1] < kTiny || r[2] < kTiny) return ERR_NOT_POSITIVE;
  r[1] = r[1] * PI / 180;
  // A typed 90 has become PI / 2 here; 180 reaches PI and is refused.
  if (r[1] + kTiny > PI) return ERR_ANGLES_TOO_LARGE;
  return 0;
}

StringId TriangleCaseWord(StepCode code) {
  if (code < STEP_TRIANGLE_AAA || code > STEP_TRIANGLE_SSS) return HISTORY_NO_WORD;
  return STR_TRIANGLE_CASE_WORDS.At(code - STEP_TRIANGLE_AAA);
}

short EndTriangleFromData(StepRun& run) {
  const ConstructionStep& step = run.step;
  run.Figure().AddStepPolygon(3, step);
  if (step.code == STEP_TRIANGLE_HL) {
    run.Render();
  } else {
    run.RenderWithWord(TriangleCaseWord(step.code));
  }
  return 0;
}

StringId QuadrilateralWord(StepCode code) {
  if (code == STEP_KITE_SAS) return STR_SAS_KITE;
  if (code == STEP_ISOSCELES_TRAPEZOID_SAS) return STR_SAS_ISOSCELES_TRAPEZOID;
  return STR_SAS_PARALLELOGRAM;
}
