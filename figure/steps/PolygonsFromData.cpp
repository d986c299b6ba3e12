// Triangles from three typed values (50 three angles, 51 angle-side-angle, 52 side-angle-side, 53 three sides,
// 67 hypotenuse and leg) and quadrilaterals from two sides and the angle between them (56 parallelogram, 58 kite,
// 63 isosceles trapezoid). Text pieces 0..2 hold the values (evaluated into reals 0..2 on every run), operands
// 3..5 the pen; the new vertices become a polygon of a new group.
#include "base/RandomSource.h"
#include "figure/BaseFigure.h"
#include "figure/PolygonDataInput.h"
#include "figure/PolygonPlacement.h"
#include "figure/StepCodes.h"
#include "figure/StepFamilies.h"
#include "kernel/Constants.h"

namespace {

namespace op = operands;

constexpr Real kTiny = 1e-16;
// The first run puts a quadrilateral's first vertex up to this share of the shown half width and height left
// of and below the centre of the view.
constexpr Real kQuadrilateralOffset = 0.4L;

bool EuclideanPlane(const BaseFigure& figure) {
  return figure.Geometry() == FigureGeometry::Euclidean && figure.Dimension() == 2;
}

// The n new vertices go into the next free slots: as laid out on the first run; on later runs turned and moved
// so that the first vertex and the direction of the first side are those the slots hold from the last run.
void StoreKeepingPlace(StepRun& run, Point2* vertices, int n) {
  BaseFigure& figure = run.Figure();
  const int first = figure.Points().LastPoint() + 1;
  if (!run.FirstRun()) KeepPlace(vertices, n, figure.Plane(first), figure.Plane(first), figure.Plane(first + 1));
  for (int k = 0; k < n; ++k) figure.SetPosition(first + k, AsPosition(vertices[k]));
}

// The Euclidean triangle of angle-side-angle (reals: angle A, side c, angle B, radians): the angle A at the third
// vertex, B at the second, the side c joining them.
short EuclideanAsaTriangle(StepRun& run) {
  const Real* r = run.step.reals;
  Point2 vertices[3];
  const short status = EuclideanTriangleFromAsa(r[0], r[1], r[2], vertices);
  if (status != 0) return status;
  StoreKeepingPlace(run, vertices, 3);
  return 0;
}

short TriangleFromData(StepRun& run) {
  BaseFigure& figure = run.Figure();
  const Geometry& geometry = run.Geo();
  ConstructionStep& step = run.step;
  Real* r = step.reals;
  const bool rightTriangle = step.code == STEP_TRIANGLE_HL;
  if (const short refused = ReadTriangleMeasures(run); refused != 0) return refused;
  StepCode as = step.code;
  if (rightTriangle) {
    if (!geometry.RightTriangleLeg(r[0], r[2], r[1])) return ERR_NO_FIGURE;
    as = STEP_TRIANGLE_SSS;
  }
  Position vertices[3];
  if (as == STEP_TRIANGLE_AAA) return ERR_NO_FIGURE;  // angles alone fix no plane triangle
  const bool euclidean = EuclideanPlane(figure);
  if (as == STEP_TRIANGLE_ASA) {
    const Real alpha = r[0] * PI / 180;
    const Real beta = r[2] * PI / 180;
    if (alpha + beta + kTiny > PI) return ERR_ANGLES_TOO_LARGE;
    if (euclidean) {
      r[0] = alpha;
      r[2] = beta;
    } else {
      const short status = geometry.TriangleFromAsa(alpha, r[1], beta, vertices);
      if (status != 0) return status;
    }
  }
  if (as == STEP_TRIANGLE_SAS) {
    const short status = geometry.ThirdSide(r[0], r[1] * PI / 180, r[2], r[1]);
    if (status != 0) return status;
    as = STEP_TRIANGLE_SSS;
  }
  if (as == STEP_TRIANGLE_SSS) {
    const int mark = DegenerateSideMark(r[0], r[1], r[2]);
    if (mark < 0) return ERR_NO_FIGURE;
    step.operands[TRIANGLE_DEGENERATE_OPERAND] = static_cast<short>(mark);
    const short status = geometry.TriangleFromSides(r[0], r[1], r[2], vertices);
    if (status != 0) return status;
  }
  if (euclidean && as == STEP_TRIANGLE_ASA) {
    const short status = EuclideanAsaTriangle(run);
    if (status != 0) return status;
  } else if (euclidean) {
    Point2 plane[3] = {PlaneOf(vertices[0]), PlaneOf(vertices[1]), PlaneOf(vertices[2])};
    StoreKeepingPlace(run, plane, 3);
  } else {
    const int first = figure.Points().LastPoint() + 1;
    for (int k = 0; k < 3; ++k) figure.SetPosition(first + k, vertices[k]);
  }
  return EndTriangleFromData(run);
}

QuadrilateralKind KindOf(StepCode code) {
  if (code == STEP_KITE_SAS) return QuadrilateralKind::Kite;
  if (code == STEP_ISOSCELES_TRAPEZOID_SAS) return QuadrilateralKind::IsoscelesTrapezoid;
  return QuadrilateralKind::Parallelogram;
}

// Two sides (pieces 0 and 2) and the angle between them in degrees (piece 1, kept in radians in real 1).
short QuadrilateralFromSas(StepRun& run) {
  BaseFigure& figure = run.Figure();
  ConstructionStep& step = run.step;
  Real* r = step.reals;
  short status = ReadQuadrilateralMeasures(run);
  // Reals 3 and 4 (the first run's offset of the Euclidean quadrilaterals) are cleared whatever the outcome.
  r[3] = 0;
  r[4] = 0;
  if (status != 0) return status;
  const int first = figure.Points().LastPoint() + 1;
  if (EuclideanPlane(figure)) {
    // The first run puts the first vertex at a random offset below and left of the view's centre with the first
    // side along the x axis; later runs keep the first vertex and the first side's direction.
    Point2 start;
    Point2 direction{1, 0};
    if (run.FirstRun()) {
      Point2 centre;
      Point2 half;
      figure.ShownArea(centre, half);
      r[3] = figure.Random().RandomReal(0, 1) * kQuadrilateralOffset * half.x;
      r[4] = figure.Random().RandomReal(0, 1) * kQuadrilateralOffset * half.y;
      start = {centre.x - r[3], centre.y - r[4]};
    } else {
      start = figure.Plane(first);
      direction = figure.Plane(first + 1) - start;
    }
    Point2 corners[4];
    if (!EuclideanQuadrilateralFromSas(KindOf(step.code), r[0], r[1], r[2], start, direction, corners)) {
      return ERR_NO_FIGURE;
    }
    for (int k = 0; k < 4; ++k) figure.SetPosition(first + k, AsPosition(corners[k]));
  } else {
    Position corners[4];
    status = run.Geo().QuadrilateralFromSas(KindOf(step.code), r[0], r[1], r[2], corners);
    if (status != 0) return status;
    for (int k = 0; k < 4; ++k) figure.SetPosition(first + k, corners[k]);
  }
  figure.AddStepPolygon(4, step);
  run.RenderWithWord(QuadrilateralWord(step.code));
  return 0;
}

constexpr OperandSpec kTriangleOperands =
    Operands(op::Text(0), op::Text(1), op::Text(2), op::Pen(3), op::Value(TRIANGLE_DEGENERATE_OPERAND));
constexpr Reservation kTriangle = Reserves(3, 3);
constexpr Reservation kQuadrilateral = Reserves(4, 4);

constexpr StepRow kRows[] = {
    {.code = STEP_TRIANGLE_AAA, .operands = kTriangleOperands, .history = HT_TRIANGLE_FROM_DATA,
     .reserves = kTriangle, .execute = TriangleFromData},
    {.code = STEP_TRIANGLE_ASA, .operands = kTriangleOperands, .history = HT_TRIANGLE_FROM_DATA,
     .reserves = kTriangle, .execute = TriangleFromData},
    {.code = STEP_TRIANGLE_SAS, .operands = kTriangleOperands, .history = HT_TRIANGLE_FROM_DATA,
     .reserves = kTriangle, .execute = TriangleFromData},
    {.code = STEP_TRIANGLE_SSS, .operands = kTriangleOperands, .history = HT_TRIANGLE_FROM_DATA,
     .reserves = kTriangle, .execute = TriangleFromData},
    {.code = STEP_TRIANGLE_HL,
     .operands = Operands(op::Text(0), op::Text(2), op::Pen(3), op::Value(TRIANGLE_DEGENERATE_OPERAND)),
     .history = HT_TRIANGLE_HL, .reserves = kTriangle, .execute = TriangleFromData},
    {.code = STEP_PARALLELOGRAM_SAS, .operands = Operands(op::Text(0), op::Text(1), op::Text(2), op::Pen(3)),
     .history = HT_QUADRILATERAL_FROM_SAS, .reserves = kQuadrilateral, .execute = QuadrilateralFromSas},
    {.code = STEP_KITE_SAS, .operands = Operands(op::Text(0), op::Text(1), op::Text(2), op::Pen(3)),
     .history = HT_QUADRILATERAL_FROM_SAS, .reserves = kQuadrilateral, .execute = QuadrilateralFromSas},
    {.code = STEP_ISOSCELES_TRAPEZOID_SAS, .operands = Operands(op::Text(0), op::Text(1), op::Text(2), op::Pen(3)),
     .history = HT_QUADRILATERAL_FROM_SAS, .reserves = kQuadrilateral, .execute = QuadrilateralFromSas},
};

}  // namespace

StepFamily PolygonFromDataSteps() { return MakeStepFamily("polygons from data", kRows); }
