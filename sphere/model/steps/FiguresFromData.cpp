// The triangles of side-angle-side (52) and of three sides (53) and the kite of two sides and the angle between
// them (58) on the sphere, in place of the shared rows: laid where the eye looks on the first run and kept where
// they are on a replay (SphereFiguresFromData.h). Text pieces 0..2 the measures (sides in radians, the angle in
// degrees), operands 3..5 the pen; the vertices become a rigid polygon.
#include "base/Angles.h"
#include "figure/PolygonDataInput.h"
#include "figure/StepCodes.h"
#include "sphere/model/SphereFiguresFromData.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

// The triangle F V G with V F = real 2, V G = real 0 and the angle real 1 (degrees) at V; three sides a, b, c:
// the angle between a and c by the law of cosines, then as side-angle-side (6 when the sides fix no triangle).
short TriangleFromData(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  ConstructionStep& step = run.step;
  if (const short refused = ReadTriangleMeasures(run); refused != 0) return refused;
  Real* r = step.reals;
  Real angle = r[1] * RADIANS_PER_DEGREE;
  if (step.code == STEP_TRIANGLE_SSS) {
    const int mark = DegenerateSideMark(r[0], r[1], r[2]);
    if (mark < 0 || !AngleBetweenSides(r[0], r[1], r[2], angle)) return ERR_CONTRADICTORY_DATA;
    step.operands[TRIANGLE_DEGENERATE_OPERAND] = static_cast<short>(mark);
  }
  if (const short status = PlaceFigureFromSas(figure, run.FirstRun(), r[0], angle, r[2], false); status != 0) {
    return status;
  }
  figure.AddStepPolygon(3, step);
  run.RenderWithWord(TriangleCaseWord(step.code));
  return 0;
}

// The kite F V G V': V F = V' F = real 2, V G = V' G = real 0, the angle real 1 at V (radians once read).
short KiteFromData(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  ConstructionStep& step = run.step;
  if (const short refused = ReadQuadrilateralMeasures(run); refused != 0) return refused;
  const Real* r = step.reals;
  if (const short status = PlaceFigureFromSas(figure, run.FirstRun(), r[0], r[1], r[2], true); status != 0) {
    return status;
  }
  figure.AddStepPolygon(4, step);
  run.RenderWithWord(QuadrilateralWord(step.code));
  return 0;
}

constexpr OperandSpec kTriangleOperands =
    Operands(op::Text(0), op::Text(1), op::Text(2), op::Pen(3), op::Value(TRIANGLE_DEGENERATE_OPERAND));

constexpr StepRow kRows[] = {
    {.code = STEP_TRIANGLE_SAS, .operands = kTriangleOperands, .history = HT_TRIANGLE_FROM_DATA,
     .reserves = Reserves(3, 3), .execute = TriangleFromData},
    {.code = STEP_TRIANGLE_SSS, .operands = kTriangleOperands, .history = HT_TRIANGLE_FROM_DATA,
     .reserves = Reserves(3, 3), .execute = TriangleFromData},
    {.code = STEP_KITE_SAS, .operands = Operands(op::Text(0), op::Text(1), op::Text(2), op::Pen(3)),
     .history = HT_QUADRILATERAL_FROM_SAS, .reserves = Reserves(4, 4), .execute = KiteFromData},
};

}  // namespace

StepFamily SphericalFigureFromDataSteps() { return MakeStepFamily("sphere figures from data", kRows); }
