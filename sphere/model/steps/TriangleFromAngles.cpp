// The spherical triangle of three typed angles (50), in place of the shared row, which knows no triangle fixed by
// its angles alone. Text pieces 0..2 the angles A, B, C in degrees (read into reals 0..2), operands 3..5 the pen.
// Each angle must stay below a straight angle and their sum exceed one (else 6); the sides follow from the law of
// cosines for angles, cos a = (cos A + cos B cos C) / (sin B sin C), and angles whose cosine there leaves -1..1
// fix no triangle (6). The triangle of those sides is then laid as a triangle of side-angle-side is.
#include <cmath>

#include "base/Angles.h"
#include "figure/PolygonDataInput.h"
#include "figure/StepCodes.h"
#include "sphere/model/SphereFiguresFromData.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

constexpr Real kAngleSlack = 1e-13L;

// The side opposite the angle a of a triangle whose other angles are b and c (radians); false when there is none.
bool SideOpposite(Real a, Real b, Real c, Real& side) {
  const Real cosine = (std::cos(a) + std::cos(b) * std::cos(c)) / (std::sin(b) * std::sin(c));
  if (!(std::fabs(cosine) <= 1)) return false;
  side = std::acos(cosine);
  return true;
}

short TriangleFromAngles(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  ConstructionStep& step = run.step;
  if (const short refused = ReadTriangleMeasures(run); refused != 0) return refused;
  Real angles[3];
  for (int k = 0; k < 3; ++k) {
    if (step.reals[k] + kAngleSlack > 180) return ERR_CONTRADICTORY_DATA;
    angles[k] = step.reals[k] * RADIANS_PER_DEGREE;
  }
  if (angles[0] + angles[1] + angles[2] < PI + kAngleSlack) return ERR_CONTRADICTORY_DATA;
  Real sides[3];
  for (int k = 0; k < 3; ++k) {
    if (!SideOpposite(angles[k], angles[(k + 1) % 3], angles[(k + 2) % 3], sides[k])) return ERR_CONTRADICTORY_DATA;
  }
  // B between the sides BC (a) and BA (c), laid where the eye looks as the other triangles from data are.
  if (const short status = PlaceFigureFromSas(figure, run.FirstRun(), sides[0], angles[1], sides[2], false);
      status != 0) {
    return status;
  }
  figure.AddStepPolygon(3, step);
  run.RenderWithWord(TriangleCaseWord(step.code));
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_TRIANGLE_AAA,
     .operands = Operands(op::Text(0), op::Text(1), op::Text(2), op::Pen(3), op::Value(TRIANGLE_DEGENERATE_OPERAND)),
     .history = HT_TRIANGLE_FROM_DATA, .reserves = Reserves(3, 3), .execute = TriangleFromAngles},
};

}  // namespace

StepFamily SphericalTriangleFromAngleSteps() { return MakeStepFamily("sphere triangle from angles", kRows); }
