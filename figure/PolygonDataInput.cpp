#include "figure/PolygonDataInput.h"

#include "base/StatusCodes.h"
#include "kernel/Constants.h"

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
  if (r[1] + kTiny > PI) return ERR_ANGLES_TOO_LARGE;
  return 0;
}

// Strings 194 "SKS paralelogram", 195 "SKS deltoid" and 200 "SKS jednakokračan trapez".
short QuadrilateralWord(StepCode code) {
  if (code == STEP_KITE_SAS) return 195;
  if (code == STEP_ISOSCELES_TRAPEZOID_SAS) return 200;
  return 194;
}
